#pragma once
// Byte-exact text operations on which the editing logic relies.

#include <cstdint>
#include <string>
#include <string_view>

namespace velmora {

// Every occurrence of pattern replaced, left to right, never overlapping;
// the replacement is not searched again. An empty pattern changes nothing.
std::string ReplaceAll(std::string_view source, std::string_view pattern, std::string_view replacement);

// True when pattern occurs in text; false when either is empty. Case-sensitive.
bool Contains(std::string_view text, std::string_view pattern);

std::string IntToDecimal(std::int32_t value);

// Accepts what IntToDecimal writes (an optional "-" and decimal digits);
// anything else, the empty text included, fails with EConvertError.
std::int32_t DecimalToInt(const std::string& text);

} // namespace velmora
