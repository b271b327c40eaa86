/*
 * Gives each kind of arithmetic fault its fixed message when the exception is built, and offers
 * one throwing function per kind so that callers need not construct it.
 */
#include "errors.h"

namespace core {

namespace {

const char *messageOf(FloatingPointError::Kind kind)
{
    switch (kind) {
    case FloatingPointError::Kind::InvalidOperation:
        return "Invalid floating point operation";
    case FloatingPointError::Kind::DivisionByZero:
        return "Floating point division by zero";
    case FloatingPointError::Kind::Overflow:
        return "Floating point overflow";
    }
    // Reached only by a value outside the three enumerators; without it, such a value would run
    // off the end.
    return "Invalid floating point operation";
}

} // namespace

FloatingPointError::FloatingPointError(Kind kind) : Error(messageOf(kind)), m_kind(kind) { }

void throwInvalidOperation()
{
    throw FloatingPointError(FloatingPointError::Kind::InvalidOperation);
}

void throwDivisionByZero()
{
    throw FloatingPointError(FloatingPointError::Kind::DivisionByZero);
}

void throwOverflow()
{
    throw FloatingPointError(FloatingPointError::Kind::Overflow);
}

} // namespace core
