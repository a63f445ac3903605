#include "ui/system/QtGerman.h"

#include <QCoreApplication>
#include <QTranslator>

// The translation lives in a static library: its registration must be pulled
// in by name, outside any namespace.
static void InitTranslations()
{
    Q_INIT_RESOURCE(translations);
}

namespace velmora {

bool InstallQtGermanTexts()
{
    InitTranslations();
    // Lives as long as the application, which it is installed in.
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(QStringLiteral(":/translations/qtbase_de.qm"))) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}

} // namespace velmora
