#include "isolated_text.h"

namespace core {

namespace {

// The UTF-8 forms of the direction controls.
constexpr std::string_view kFirstStrongIsolate = "\xE2\x81\xA8"; // U+2068
constexpr std::string_view kPopIsolate = "\xE2\x81\xA9"; // U+2069

bool isIsolateOpening(std::string_view c)
{
    return c == "\xE2\x81\xA6" || c == "\xE2\x81\xA7" || c == kFirstStrongIsolate;
}

bool steersDirection(std::string_view c)
{
    if (c == "\xD8\x9C") // U+061C ARABIC LETTER MARK
        return true;
    if (c.size() != 3 || c[0] != '\xE2')
        return false;
    const auto second = static_cast<unsigned char>(c[1]);
    const auto third = static_cast<unsigned char>(c[2]);
    return (second == 0x80 && (third == 0x8E || third == 0x8F || (third >= 0xAA && third <= 0xAE)))
            || (second == 0x81 && third >= 0xA6 && third <= 0xA9);
}

// The byte length of the UTF-8 character that starts at text[at]; 1 for a stray byte.
std::size_t characterLength(std::string_view text, std::size_t at)
{
    std::size_t end = at + 1;
    while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
        ++end;
    return end - at;
}

} // namespace

std::string isolatedText(std::string_view text)
{
    bool steering = false;
    for (std::size_t at = 0; at < text.size() && !steering; at += characterLength(text, at))
        steering = steersDirection(text.substr(at, characterLength(text, at)));
    if (!steering)
        return std::string(text);

    std::string isolated(kFirstStrongIsolate);
    int open = 0;
    for (std::size_t at = 0; at < text.size(); at += characterLength(text, at)) {
        const std::string_view c = text.substr(at, characterLength(text, at));
        if (isIsolateOpening(c)) {
            ++open;
        } else if (c == kPopIsolate) {
            // A close without an opening would end the isolate that holds the text.
            if (open == 0)
                continue;
            --open;
        }
        isolated += c;
    }
    for (; open > 0; --open)
        isolated += kPopIsolate;
    // Closing the isolate also ends every embedding and override opened inside it.
    return isolated += kPopIsolate;
}

} // namespace core
