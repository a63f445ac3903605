#include "Errors.h"

#include "GermanTexts.h"

#include <utility>

namespace velmora {

EStringListError::EStringListError(int position)
    : EVelmoraError("List index out of bounds (" + std::to_string(position) + ")")
{
}

namespace {

// Built by appending: "'" + a temporary string trips a false -Wrestrict
// warning of GCC 12 at -O3.
std::string ConvertMessage(const std::string& text)
{
    std::string message = "'";
    message += text;
    message += "' is not a valid integer value";
    return message;
}

} // namespace

EConvertError::EConvertError(const std::string& text) : EVelmoraError(ConvertMessage(text)) {}

EFileRefused::EFileRefused(TLoadRefusal refusal)
    : EFOpenError(texts::WhyNotLoaded(refusal), refusal.code), refusal_(std::move(refusal))
{
}

} // namespace velmora
