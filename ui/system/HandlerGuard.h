#pragma once
// The general error report: every handler runs under this guard, so a
// failure ends the action that met it, is shown in an error box, and never
// crosses the event loop. The program then goes on with the next event.

#include <QString>

#include <functional>

namespace velmora {

// The text the error box shows: the message with a full stop appended,
// unless it is empty or its last character is not above ".".
QString ErrorReportText(const QString& message);

// Shows the error box, titled with the application title.
void ReportError(const QString& message);

// Runs the handler; any exception it throws ends in ReportError.
void RunGuarded(const std::function<void()>& handler);

// A slot that runs the handler under the guard.
template <class F> auto Guarded(F handler)
{
    return [handler = std::move(handler)]() { RunGuarded(handler); };
}

} // namespace velmora
