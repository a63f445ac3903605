#pragma once
// The two UTF-8 steps every code page conversion shares.

#include <cstddef>
#include <string>
#include <string_view>

namespace velmora {

void AppendUtf8(std::string& out, char32_t character);
// The length of the well-formed UTF-8 sequence that starts at i, with its
// character in c; 0 when none starts there.
std::size_t Utf8SequenceAt(std::string_view text, std::size_t i, char32_t& c);
// "U+20AC": a character for a message.
std::string HexOf(char32_t character);

} // namespace velmora
