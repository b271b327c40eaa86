#pragma once

#include <stdexcept>
#include <string>

namespace core {

// Every error a handler can end with; its message is what the error box shows.
class Error : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// A control's text that does not denote a number. The message names the whole text:
// "'abc' is not a valid floating point value".
class ConversionError : public Error
{
public:
    using Error::Error;
};

// An arithmetic fault, raised where it happens so that whatever ran before stays done.
// Underflow is no fault: a tiny result simply becomes zero or a denormal.
class FloatingPointError : public Error
{
public:
    enum class Kind { InvalidOperation, DivisionByZero, Overflow };

    explicit FloatingPointError(Kind kind);
    Kind kind() const { return m_kind; }

private:
    Kind m_kind;
};

// An output that could not be made: a file that cannot be created or written, a memo that is
// full. The message says which: "Cannot create file FIGURAMA.TXT".
class OutputError : public Error
{
public:
    using Error::Error;
};

[[noreturn]] void throwInvalidOperation();
[[noreturn]] void throwDivisionByZero();
[[noreturn]] void throwOverflow();

} // namespace core
