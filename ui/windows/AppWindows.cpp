#include "ui/windows/AppWindows.h"

#include "ui/windows/EinstellungenUNIT.h"
#include "ui/windows/InfoUNIT.h"
#include "ui/windows/IntroUNIT.h"
#include "ui/windows/MainUNIT.h"

#include <QtGlobal>

// The pictures live in a static library: their registration must be pulled in
// by name, outside any namespace.
static void InitAssets()
{
    Q_INIT_RESOURCE(assets);
}

namespace velmora {

void CreateAppWindows()
{
    InitAssets();
    FrmIntro = new TFrmIntro;
    FrmMain = new TFrmMain;
    FrmEinstellungen = new TFrmEinstellungen;
    FrmInfo = new TFrmInfo;
}

void DestroyAppWindows()
{
    delete FrmInfo;
    FrmInfo = nullptr;
    delete FrmEinstellungen;
    FrmEinstellungen = nullptr;
    delete FrmMain;
    FrmMain = nullptr;
    delete FrmIntro;
    FrmIntro = nullptr;
}

} // namespace velmora
