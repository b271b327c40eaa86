#include "standard_streams.h"

#include <cstdio>
#include <ext/stdio_sync_filebuf.h>

namespace ui {

namespace {

using StdioBuffer = __gnu_cxx::stdio_sync_filebuf<char>;

// As std::cerr: every output goes out at once.
struct ErrorStream : std::ostream
{
    explicit ErrorStream(std::streambuf *buffer) : std::ostream(buffer) { setf(unitbuf); }
};

// As std::cin: reading first flushes the output.
struct InputStream : std::istream
{
    explicit InputStream(std::streambuf *buffer) : std::istream(buffer) { tie(&standardOutput()); }
};

} // namespace

std::ostream &standardOutput()
{
    static StdioBuffer buffer(stdout);
    static std::ostream stream(&buffer);
    return stream;
}

std::ostream &standardError()
{
    static StdioBuffer buffer(stderr);
    static ErrorStream stream(&buffer);
    return stream;
}

std::istream &standardInput()
{
    static StdioBuffer buffer(stdin);
    static InputStream stream(&buffer);
    return stream;
}

} // namespace ui
