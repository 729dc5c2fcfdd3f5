#pragma once

#include <cstdint>
#include <string_view>

namespace settings {

// The number at the start of a box's text: blanks skipped, an optional sign,
// digits with an optional decimal point and exponent; reading stops at the
// first character that does not fit. Empty or non-numeric text gives 0.
double ReadBoxNumber(std::string_view text);

// Nearest integer, a half going to the even neighbour (12.5 -> 12, 13.5 -> 14),
// held within 32 bits.
int32_t RoundHalfEven(double v);

}  // namespace settings
