#include "standard_streams.h"

#include "core/isolated_text.h"

#include <cerrno>
#include <cstdio>
#include <ext/stdio_sync_filebuf.h>

namespace ui {

namespace {

using StdioBuffer = __gnu_cxx::stdio_sync_filebuf<char>;

// A buffer on one of C's streams that keeps the reason of the first read or write that failed.
class KeepingBuffer : public StdioBuffer
{
public:
    using StdioBuffer::StdioBuffer;
    // 0, or the errno value the failure left; -1 when it left none.
    int failure() const { return m_failure; }

protected:
    void keepFailure()
    {
        if (m_failure == 0)
            m_failure = errno != 0 ? errno : -1;
    }

private:
    int m_failure = 0;
};

class OutputBuffer : public KeepingBuffer
{
public:
    using KeepingBuffer::KeepingBuffer;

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
};

// A read that fails ends the input as its end would; C's error flag tells the two apart.
class InputBuffer : public KeepingBuffer
{
public:
    using KeepingBuffer::KeepingBuffer;

protected:
    int_type underflow() override
    {
        errno = 0;
        return keptFailure(StdioBuffer::underflow());
    }
    int_type uflow() override
    {
        errno = 0;
        return keptFailure(StdioBuffer::uflow());
    }

private:
    int_type keptFailure(int_type result)
    {
        if (traits_type::eq_int_type(result, traits_type::eof()) && std::ferror(file()))
            keepFailure();
        return result;
    }
};

OutputBuffer &outputBuffer()
{
    static OutputBuffer buffer(stdout);
    return buffer;
}

InputBuffer &inputBuffer()
{
    static InputBuffer buffer(stdin);
    return buffer;
}

// The messages' buffer: what it is given may hold a user's text, and a terminal shows it, never
// obeys it.
class MessageBuffer : public StdioBuffer
{
public:
    using StdioBuffer::StdioBuffer;

protected:
    std::streamsize xsputn(const char *text, std::streamsize length) override
    {
        const std::string shown =
                core::escapedControls(std::string_view(text, static_cast<std::size_t>(length)));
        const auto size = static_cast<std::streamsize>(shown.size());
        return StdioBuffer::xsputn(shown.data(), size) == size ? length : 0;
    }
    int_type overflow(int_type c) override
    {
        if (traits_type::eq_int_type(c, traits_type::eof()))
            return StdioBuffer::overflow(c);
        const char one = traits_type::to_char_type(c);
        return xsputn(&one, 1) == 1 ? c : traits_type::eof();
    }
};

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
    static MessageBuffer buffer(stderr);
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
