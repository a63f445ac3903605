/*
 * Turns exceptions that leave a handler into an error box: RunGuarded catches them and passes
 * their text to ReportError, which punctuates it through ErrorReportText.
 */
#include "ui/system/HandlerGuard.h"

#include "ui/system/Desktop.h"

#include <exception>

namespace velmora {

QString ErrorReportText(const QString& message)
{
    // "!" and ")" sort below ".", so "Halt!" stays as it is, while "Datei 7" becomes "Datei 7.".
    if (message.isEmpty() || message.back().unicode() <= u'.')
        return message;
    return message + u'.';
}

void ReportError(const QString& message)
{
    Desktop().MessageBox(ErrorReportText(message), QStringLiteral("Velmora"), TMessageIcon::Critical);
}

void RunGuarded(const std::function<void()>& handler)
{
    try {
        handler();
    } catch (const std::exception& failure) {
        ReportError(QString::fromUtf8(failure.what()));
    } catch (...) {
        ReportError(QStringLiteral("Unbekannter Fehler"));
    }
}

} // namespace velmora
