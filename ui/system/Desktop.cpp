/*
 * Hands out the installed desktop, or else one system desktop built on the first call.
 */
#include "ui/system/Desktop.h"

#include "ui/system/SystemDesktop.h"

namespace velmora {
namespace {

TDesktop* installed = nullptr;

} // namespace

TDesktop& Desktop()
{
    static TSystemDesktop system;
    return installed ? *installed : system;
}

void SetDesktop(TDesktop* desktop)
{
    installed = desktop;
}

} // namespace velmora
