#pragma once
// What the program knows of a destination file: header lines, the layout of
// a destination block, marker codes and symbol characters.

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

namespace velmora {

inline constexpr std::string_view kHeaderDestination = "[addterminus]";
inline constexpr std::string_view kHeaderNoBoarding = "[addterminus_allexit]";
inline constexpr std::string_view kHeaderBusStop = "[addbusstop]";

// The list form: "[addterminus_list]" opens a list, "[end]" closes it, and
// every line between holds one destination as tab-separated columns.
inline constexpr std::string_view kHeaderDestinationList = "[addterminus_list]";
inline constexpr std::string_view kListEnd = "[end]";
// Column 0 of a list row: empty, or this mark for a destination without boarding.
inline constexpr std::string_view kListNoBoardingMark = "{ALLEX}";
inline constexpr char kListColumnSeparator = '\t';
// The key line before the number of strings a destination carries.
inline constexpr std::string_view kStringCountKey = "stringcount_terminus";

inline constexpr std::string_view kCodeBold = "*B";
inline constexpr std::string_view kCodeInverted = "*I";
inline constexpr std::string_view kCodeTram = "*T";
inline constexpr std::string_view kCodeAirport = "*F";
inline constexpr std::string_view kCodeCoffee = "*P";

// Symbol characters: ordinary text that the display shows as a pictogram.
inline constexpr char kSymbolTradeFair = '\xB5'; // "µ" in Windows-1252
inline constexpr char kSymbolSBahn = '[';
inline constexpr char kSymbolUBahn = ']';

enum class THeaderKind { None, Destination, DestinationNoBoarding, BusStop };

// The line without its trailing tabs and blanks: list headers, "[end]" and
// the string count are compared in this form. Inline: a scan calls it for
// every keyword line.
inline std::string_view WithoutTrailingBlanks(std::string_view line)
{
    std::size_t size = line.size();
    while (size > 0 && (line[size - 1] == ' ' || line[size - 1] == '\t'))
        --size;
    return size == 0 ? std::string_view() : line.substr(0, size);
}

// Exact comparison: same bytes, same case, nothing before or after.
THeaderKind HeaderKindOf(std::string_view line);
inline bool IsDestinationHeader(THeaderKind kind)
{
    return kind == THeaderKind::Destination || kind == THeaderKind::DestinationNoBoarding;
}

// Line offsets within a destination block, counted from its header.
enum class TField : std::int32_t {
    Header = 0,
    Code = 1,
    Name = 2,
    Ibis1 = 3,
    Matrix1 = 4,
    Matrix2 = 5,
    Ibis2 = 8,
};
inline constexpr std::int32_t kBlockLastOffset = 8;
// A list row keeps in column k what line k of a block holds, so TField is
// also the column of a field. Strings (IBIS 1, the matrix lines, IBIS 2, ...)
// are counted from column 3 / line 3 on.
inline constexpr std::int32_t kFirstStringOffset = 3;
inline std::int32_t StringPosition(TField field)
{
    return static_cast<std::int32_t>(field) - kFirstStringOffset;
}
// The offsets a write-back replaces besides the header.
inline constexpr std::int32_t kWrittenOffsets[] = {1, 2, 3, 4, 5, 8};

inline std::int32_t FieldPosition(std::int32_t header, TField field)
{
    return header + static_cast<std::int32_t>(field);
}

enum class TSymbol { None, Tram, Airport, Coffee };

struct TMatrixFlags {
    bool boldLine1 = false;
    bool boldLine2 = false;
    bool inverted = false;
    TSymbol symbol = TSymbol::None;
    bool operator==(const TMatrixFlags&) const = default;
};

std::string_view SymbolCode(TSymbol symbol); // "*T", "*F", "*P" or empty

// The marker codes in the order they are read and removed.
inline constexpr std::string_view kMarkerCodesInOrder[] = {kCodeBold, kCodeInverted, kCodeTram, kCodeAirport,
                                                           kCodeCoffee};

// The flags the two matrix lines as read carry, as a selection sets them:
// "*B" per line, "*I" in either, and of the pictograms the last one set
// wins (line 1 before line 2, "*T" before "*F" before "*P" in a line).
TMatrixFlags MarkerFlagsOf(std::string_view line1, std::string_view line2);
// The line without its marker codes: each code removed in turn, so that a
// code formed only by an earlier removal is removed as well.
std::string WithoutMarkerCodes(std::string_view line);

// The two matrix lines before they are composed: the shown texts and the
// marker state.
struct TMatrixContent {
    std::string text1;
    std::string text2;
    TMatrixFlags flags;
};

// The written form: text 1 + "*B"? + "*I"?, and text 2 + "*B"? + symbol code.
std::pair<std::string, std::string> ComposeMatrixLines(std::string_view text1, std::string_view text2,
                                                       const TMatrixFlags& flags);
inline std::pair<std::string, std::string> ComposeMatrixLines(const TMatrixContent& content)
{
    return ComposeMatrixLines(content.text1, content.text2, content.flags);
}

} // namespace velmora
