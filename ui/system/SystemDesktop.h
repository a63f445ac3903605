#pragma once
// The real dialogs, message boxes and browser of the desktop.

#include "ui/system/Desktop.h"

class QFileDialog;

namespace velmora {

// Sets up the folder chooser: folders only, with the start folder selected in
// its parent folder (a root folder is opened itself); an empty start leaves
// the dialog at its default place.
void SetUpFolderChooser(QFileDialog& dialog, const QString& title, const QString& startFolder);

class TSystemDesktop : public TDesktop {
public:
    std::optional<QString> OpenFile(const QString& title, const QString& filter, const QString& initialFolder,
                                    const QString& initialName) override;
    std::optional<QString> SaveFile(const QString& title, const QString& filter, const QString& initialFolder,
                                    const QString& initialName) override;
    std::optional<QString> ChooseFolder(const QString& title, const QString& startFolder) override;
    void MessageBox(const QString& text, const QString& title, TMessageIcon icon) override;
    TUnsavedAnswer AskUnsaved(const QString& text) override;
    std::optional<QString> AskText(const QString& title, const QString& label, const QString& initial) override;
    bool OpenUrl(const QString& url) override;
};

} // namespace velmora
