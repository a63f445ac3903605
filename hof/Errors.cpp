#include "Errors.h"

namespace velmora {

EStringListError::EStringListError(int position)
    : EVelmoraError("List index out of bounds (" + std::to_string(position) + ")")
{
}

EConvertError::EConvertError(const std::string& text) : EVelmoraError("'" + text + "' is not a valid integer value") {}

} // namespace velmora
