#include "settings/box_number.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <system_error>

namespace settings {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The power of ten of the first nonzero digit of a number in the C form
// ("123.4e5" gives 7, "0.00123" gives -3). Only the sign matters to the caller,
// so the exponent is held far from overflow.
long long DecimalExponent(std::string_view number) {
    size_t i = 0;
    if (i < number.size() && (number[i] == '+' || number[i] == '-')) ++i;
    long long leadPosition = 0;  // of the first nonzero digit, 0 = units
    bool found = false;
    long long integerDigits = 0;
    for (; i < number.size() && IsDigit(number[i]); ++i) {
        if (!found && number[i] != '0') found = true;
        if (found) ++integerDigits;
    }
    if (found) {
        leadPosition = integerDigits - 1;
    } else if (i < number.size() && number[i] == '.') {
        long long zeros = 0;
        for (++i; i < number.size() && number[i] == '0'; ++i) ++zeros;
        leadPosition = -(zeros + 1);
    }
    while (i < number.size() && number[i] != 'e' && number[i] != 'E') ++i;
    long long exponent = 0;
    if (i < number.size()) {
        ++i;
        bool minus = false;
        if (i < number.size() && (number[i] == '+' || number[i] == '-')) minus = number[i++] == '-';
        constexpr long long kFar = 1LL << 40;
        for (; i < number.size() && IsDigit(number[i]); ++i)
            exponent = std::min(kFar, exponent * 10 + (number[i] - '0'));
        if (minus) exponent = -exponent;
    }
    return leadPosition + exponent;
}

}  // namespace

double ReadBoxNumber(std::string_view text) {
    // Blanks count for nothing anywhere in the number, so " 1 2" reads as 12.
    std::string number;
    size_t i = 0;
    auto skipBlanks = [&] {
        while (i < text.size() && IsBlank(text[i])) ++i;
    };
    skipBlanks();
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        number += text[i++];
        skipBlanks();
    }
    bool digits = false;
    while (i < text.size() && IsDigit(text[i])) {
        number += text[i++];
        digits = true;
        skipBlanks();
    }
    if (i < text.size() && text[i] == '.') {
        number += text[i++];
        skipBlanks();
        while (i < text.size() && IsDigit(text[i])) {
            number += text[i++];
            digits = true;
            skipBlanks();
        }
    }
    if (!digits) return 0.0;
    // An exponent counts only when digits follow it; "1e" is just 1.
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        size_t j = i + 1;
        std::string exponent = "e";
        auto skip = [&] {
            while (j < text.size() && IsBlank(text[j])) ++j;
        };
        skip();
        if (j < text.size() && (text[j] == '+' || text[j] == '-')) {
            exponent += text[j++];
            skip();
        }
        bool expDigits = false;
        while (j < text.size() && IsDigit(text[j])) {
            exponent += text[j++];
            expDigits = true;
            skip();
        }
        if (expDigits) number += exponent;
    }
    // Read in the C form whatever the player's locale: a decimal comma
    // elsewhere must not turn 13.5 into 13.
    const bool negative = !number.empty() && number[0] == '-';
    const char* first = number.data() + ((number[0] == '+' || negative) ? 1 : 0);
    const char* last = number.data() + number.size();
    double value = 0.0;
    const auto [end, error] = std::from_chars(first, last, value);
    (void)end;
    if (error == std::errc::result_out_of_range) {
        // Saturate as strtod would, by the number's real size: huge, or vanishing.
        value = DecimalExponent(number) < 0 ? 0.0 : HUGE_VAL;
    }
    return negative ? -value : value;
}

int32_t RoundHalfEven(double v) {
    if (std::isnan(v)) return 0;
    constexpr double lo = std::numeric_limits<int32_t>::min();
    constexpr double hi = std::numeric_limits<int32_t>::max();
    if (v <= lo) return std::numeric_limits<int32_t>::min();
    if (v >= hi) return std::numeric_limits<int32_t>::max();
    double whole = std::floor(v);
    double fraction = v - whole;
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(whole, 2.0) != 0.0)) whole += 1.0;
    return static_cast<int32_t>(whole);
}

}  // namespace settings
