#pragma once
// In place of the system's dialogs: the open dialog answers with one file,
// every other dialog is cancelled, and message boxes are only counted, since
// any message during a measurement means the measured path failed.

#include "ui/system/Desktop.h"

namespace velmora::uibench {

class TBenchDesktop : public TDesktop {
public:
    std::optional<QString> OpenFile(const QString& title, const QString& filter, const QString& initialFolder,
                                    const QString& initialName) override;
    std::optional<QString> SaveFile(const QString& title, const QString& filter, const QString& initialFolder,
                                    const QString& initialName) override;
    std::optional<QString> ChooseFolder(const QString& title, const QString& startFolder) override;
    void MessageBox(const QString& text, const QString& title, TMessageIcon icon) override;
    // Unsaved work is given up: a benchmark keeps nothing.
    TUnsavedAnswer AskUnsaved(const QString&) override { return TUnsavedAnswer::Discard; }
    std::optional<QString> AskText(const QString&, const QString&, const QString&) override { return std::nullopt; }
    bool OpenUrl(const QString& url) override;

    QString openAnswer;
    int messages = 0;
    QString lastMessage;
};

} // namespace velmora::uibench
