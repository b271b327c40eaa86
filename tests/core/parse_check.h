#pragma once

#include <string>

// The production parsers checked against the reference on one text, with the decimal separator
// now set: what differs, in words, or an empty text when everything agrees. Both the throwing
// and the non-throwing forms are compared, errors by their kind and message, values bit for bit.
namespace reference {

std::string numberMismatch(const std::string &text);
std::string integerMismatch(const std::string &text);

} // namespace reference
