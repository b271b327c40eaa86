#pragma once

#include <stdexcept>
#include <string>

namespace core {

// A control's text that does not denote a number. The message names the whole text:
// "'abc' is not a valid floating point value".
class ConversionError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// An arithmetic fault, raised where it happens so that whatever ran before stays done.
// Underflow is no fault: a tiny result simply becomes zero or a denormal.
class FloatingPointError : public std::runtime_error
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
class OutputError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

[[noreturn]] void throwInvalidOperation();
[[noreturn]] void throwDivisionByZero();
[[noreturn]] void throwOverflow();

} // namespace core
