/*
 * Searches and replaces byte strings and turns 32-bit integers into decimal text and back, failing
 * on text that is not wholly a number in range.
 */
#include "TextOps.h"

#include "Cp1252.h"
#include "Errors.h"

#include <charconv>

namespace velmora {

std::string ReplaceAll(std::string_view source, std::string_view pattern, std::string_view replacement)
{
    // An empty pattern would be found at from without moving it on, so the loop below would not
    // end.
    if (pattern.empty())
        return std::string(source);
    std::string result;
    result.reserve(source.size());
    std::size_t from = 0;
    for (;;) {
        const std::size_t hit = source.find(pattern, from);
        if (hit == std::string_view::npos) {
            result.append(source.substr(from));
            return result;
        }
        result.append(source.substr(from, hit - from));
        result.append(replacement);
        from = hit + pattern.size();
    }
}

bool Contains(std::string_view text, std::string_view pattern)
{
    // find reports an empty pattern at position 0, which would count as a hit without this test.
    if (text.empty() || pattern.empty())
        return false;
    return text.find(pattern) != std::string_view::npos;
}

std::string IntToDecimal(std::int32_t value)
{
    return std::to_string(value);
}

std::int32_t DecimalToInt(const std::string& text)
{
    // from_chars alone would accept "12abc" as 12 and "-" as nothing: check
    // that the whole text was used and that at least one digit was there.
    std::int32_t value = 0;
    const char* first = text.data();
    const char* last = text.data() + text.size();
    const auto [end, error] = std::from_chars(first, last, value, 10);
    // error also catches a number too large for 32 bits, such as "2147483648".
    if (text.empty() || error != std::errc() || end != last)
        throw EConvertError(Cp1252ToUtf8(text));
    return value;
}

} // namespace velmora
