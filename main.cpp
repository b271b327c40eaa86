#include "ui/start_up.h"

int main(int argc, char **argv)
{
    return ui::runFigurama(argc, argv);
}
