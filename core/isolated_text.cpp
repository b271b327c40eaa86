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

std::string escapedControls(std::string_view text)
{
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string shown;
    shown.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        const bool c0 = (c < 0x20 && c != '\n' && c != '\t') || c == 0x7F;
        // U+0080 to U+009F are 0xC2 0x80 to 0xC2 0x9F.
        const bool c1 = c == 0xC2 && i + 1 < text.size()
                && static_cast<unsigned char>(text[i + 1]) >= 0x80
                && static_cast<unsigned char>(text[i + 1]) <= 0x9F;
        if (c0) {
            shown += "\\x";
        } else if (c1) {
            shown += "\\u00";
            ++i;
        } else {
            shown += text[i];
            continue;
        }
        const auto code = static_cast<unsigned char>(text[i]);
        shown += kDigits[code >> 4];
        shown += kDigits[code & 0xF];
    }
    return shown;
}

} // namespace core
