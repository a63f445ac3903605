/*
 * Tells header lines apart and converts a pair of matrix lines between raw text and shown text
 * plus marker flags. MarkerFlagsOf and WithoutMarkerCodes both need the raw lines, because
 * stripping loses what the flags are read from. ComposeMatrixLines joins the two results again.
 */
#include "HofFormat.h"

#include "TextOps.h"

namespace velmora {

THeaderKind HeaderKindOf(std::string_view line)
{
    if (line == kHeaderDestination)
        return THeaderKind::Destination;
    if (line == kHeaderNoBoarding)
        return THeaderKind::DestinationNoBoarding;
    if (line == kHeaderBusStop)
        return THeaderKind::BusStop;
    return THeaderKind::None;
}

std::string_view SymbolCode(TSymbol symbol)
{
    switch (symbol) {
    case TSymbol::Tram: return kCodeTram;
    case TSymbol::Airport: return kCodeAirport;
    case TSymbol::Coffee: return kCodeCoffee;
    case TSymbol::None: break;
    }
    // Empty for None, so ComposeMatrixLines can append the result without a check.
    return {};
}

TMatrixFlags MarkerFlagsOf(std::string_view line1, std::string_view line2)
{
    TMatrixFlags flags;
    flags.boldLine1 = Contains(line1, kCodeBold);
    flags.boldLine2 = Contains(line2, kCodeBold);
    flags.inverted = Contains(line1, kCodeInverted) || Contains(line2, kCodeInverted);
    for (const std::string_view line : {line1, line2}) {
        for (const TSymbol symbol : {TSymbol::Tram, TSymbol::Airport, TSymbol::Coffee}) {
            if (Contains(line, SymbolCode(symbol)))
                flags.symbol = symbol;
        }
    }
    return flags;
}

std::string WithoutMarkerCodes(std::string_view line)
{
    std::string text(line);
    // Most lines hold no code at all: no asterisk, nothing to remove.
    if (text.find('*') == std::string::npos)
        return text;
    // The order counts: "**BI" turns into "*I" and then into nothing, but "**IB" ends as "*B",
    // whose turn has passed.
    for (const std::string_view code : kMarkerCodesInOrder)
        text = ReplaceAll(text, code, "");
    return text;
}

std::pair<std::string, std::string> ComposeMatrixLines(std::string_view text1, std::string_view text2,
                                                       const TMatrixFlags& flags)
{
    std::string line1(text1);
    if (flags.boldLine1)
        line1 += kCodeBold;
    if (flags.inverted)
        line1 += kCodeInverted;
    std::string line2(text2);
    if (flags.boldLine2)
        line2 += kCodeBold;
    line2 += SymbolCode(flags.symbol);
    return {std::move(line1), std::move(line2)};
}

} // namespace velmora
