#include "standard_streams.h"

#include <cerrno>
#include <cstdio>
#include <ext/stdio_sync_filebuf.h>

namespace ui {

namespace {

using StdioBuffer = __gnu_cxx::stdio_sync_filebuf<char>;

// Keeps the reason of the first write or flush that failed.
class OutputBuffer : public StdioBuffer
{
public:
    using StdioBuffer::StdioBuffer;
    int failure() const { return m_failure; }

protected:
    std::streamsize xsputn(const char *text, std::streamsize length) override
    {
        errno = 0;
        const std::streamsize written = StdioBuffer::xsputn(text, length);
        if (written < length)
            keepFailure();
        return written;
    }
    int_type overflow(int_type c) override
    {
        errno = 0;
        const int_type result = StdioBuffer::overflow(c);
        if (traits_type::eq_int_type(result, traits_type::eof())
            && !traits_type::eq_int_type(c, traits_type::eof()))
            keepFailure();
        return result;
    }
    int sync() override
    {
        errno = 0;
        const int result = StdioBuffer::sync();
        if (result != 0)
            keepFailure();
        return result;
    }

private:
    void keepFailure()
    {
        if (m_failure == 0)
            m_failure = errno != 0 ? errno : -1;
    }

    int m_failure = 0;
};

OutputBuffer &outputBuffer()
{
    static OutputBuffer buffer(stdout);
    return buffer;
}

// Keeps the reason of a read that failed, which ends the input as its end would.
class InputBuffer : public StdioBuffer
{
public:
    using StdioBuffer::StdioBuffer;
    int failure() const { return m_failure; }

protected:
    int_type underflow() override { return keepFailure(StdioBuffer::underflow()); }
    int_type uflow() override { return keepFailure(StdioBuffer::uflow()); }

private:
    int_type keepFailure(int_type result)
    {
        if (traits_type::eq_int_type(result, traits_type::eof()) && m_failure == 0
            && std::ferror(file()))
            m_failure = errno != 0 ? errno : EIO;
        return result;
    }

    int m_failure = 0;
};

InputBuffer &inputBuffer()
{
    static InputBuffer buffer(stdin);
    return buffer;
}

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
    static std::ostream stream(&outputBuffer());
    return stream;
}

int flushStandardOutput()
{
    standardOutput().flush();
    const int failure = outputBuffer().failure();
    return failure == 0 && std::ferror(stdout) ? -1 : failure;
}

std::ostream &standardError()
{
    static StdioBuffer buffer(stderr);
    static ErrorStream stream(&buffer);
    return stream;
}

std::istream &standardInput()
{
    static InputStream stream(&inputBuffer());
    return stream;
}

int standardInputFailure()
{
    return inputBuffer().failure();
}

} // namespace ui
