/*
 * Declares the concrete desktop that callers reach through the virtual calls of TDesktop.
 */
#pragma once
// The real dialogs, message boxes and browser of the desktop.

#include "ui/Desktop.h"

namespace velmora {

// Holds no data of its own, so one instance can serve every window.
class TSystemDesktop : public TDesktop {
public:
    // An empty optional stands for a cancelled dialog, so test it before using the name.
    std::optional<QString> OpenFile(const QString& title, const QString& filter, const QString& initialFolder,
                                    const QString& initialName) override;
    std::optional<QString> SaveFile(const QString& title, const QString& filter, const QString& initialFolder,
                                    const QString& initialName) override;
    std::optional<QString> ChooseFolder(const QString& title, const QString& startFolder) override;
    void MessageBox(const QString& text, const QString& title, TMessageIcon icon) override;
    void OpenUrl(const QString& url) override;
};

} // namespace velmora
