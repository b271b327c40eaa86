// libFuzzer target for the two parsers: the first byte of an input picks the decimal separator,
// the rest is the text. Any difference from the reference, or any sanitizer report, stops the
// run with the input saved. Run with make fuzz.

#include "core/number_text.h"

#include "parse_check.h"
#include "parse_reference.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    static const char *const kSeparators[] = { ".", ",", "\xd9\xab" };
    core::setDecimalSeparator(kSeparators[data[0] % 3]);
    const std::string text(reinterpret_cast<const char *>(data + 1), size - 1);
    for (const std::string &mismatch :
         { reference::numberMismatch(text), reference::integerMismatch(text) }) {
        if (!mismatch.empty()) {
            std::fprintf(stderr, "\"%s\" with separator \"%s\": %s\n",
                         reference::escaped(text).c_str(),
                         reference::escaped(core::decimalSeparator()).c_str(), mismatch.c_str());
            std::abort();
        }
    }
    return 0;
}
