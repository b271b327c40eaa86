#include "ui/command_line.h"

#include <csignal>

int main(int argc, char **argv)
{
    // A write past a file-size limit then fails ("File too large") and is reported, as any other.
    std::signal(SIGXFSZ, SIG_IGN);
    return ui::runProgram(argc, argv);
}
