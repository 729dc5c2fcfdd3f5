// Any text as a values box: the number read must be the one the C library's
// own reading gives for the same text with its blanks taken out.
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "settings/box_number.h"

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// strtod reads hexadecimal numbers, "inf" and "nan" and skips any white space
// in front, which a box does not: the reference reading stops where such a form
// would begin.
std::string ReferenceText(std::string_view text) {
    std::string out;
    for (char c : text) {
        if (IsBlank(c)) continue;
        if (c == '\0') break;
        out += c;
    }
    if (!out.empty() && std::isspace(static_cast<unsigned char>(out[0]))) return "0";
    size_t start = (!out.empty() && (out[0] == '+' || out[0] == '-')) ? 1 : 0;
    if (out.size() > start &&
        (out[start] == 'i' || out[start] == 'I' || out[start] == 'n' || out[start] == 'N'))
        return "0";
    const size_t x = out.find_first_of("xX");
    if (x != std::string::npos) out.resize(x);
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const double read = settings::ReadBoxNumber(text);
    if (std::isnan(read)) std::abort();
    // The blanks only count between the parts of the number, so taking them all
    // out first must read the same.
    const std::string reference = ReferenceText(text);
    const double expected = std::strtod(reference.c_str(), nullptr);
    const bool bothTiny = std::fabs(read) < 1e-300 && std::fabs(expected) < 1e-300;
    if (!bothTiny && read != expected) std::abort();
    (void)settings::RoundHalfEven(read);
    return 0;
}
