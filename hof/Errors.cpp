#include "Errors.h"

#include "Cp1252.h"

namespace velmora {

EStringListError::EStringListError(int position)
    : EVelmoraError("List index out of bounds (" + std::to_string(position) + ")")
{
}

EConvertError::EConvertError(const std::string& text)
    : EVelmoraError("'" + Cp1252ToUtf8(text) + "' is not a valid integer value")
{
}

} // namespace velmora
