#pragma once
// Everything modal or outside the program: file and folder dialogs, message
// boxes and the browser. The windows ask through Desktop(), so tests can put
// a recording fake in place of the real dialogs.

#include <QString>

#include <optional>

namespace velmora {

enum class TMessageIcon { Information, Warning, Critical };

// What the user chose when unsaved changes were about to be given up.
enum class TUnsavedAnswer { Save, Discard, Cancel };

class TDesktop {
public:
    virtual ~TDesktop() = default;
    // The chosen file, or nothing when the dialog was cancelled.
    virtual std::optional<QString> OpenFile(const QString& title, const QString& filter, const QString& initialFolder,
                                            const QString& initialName) = 0;
    virtual std::optional<QString> SaveFile(const QString& title, const QString& filter, const QString& initialFolder,
                                            const QString& initialName) = 0;
    // The chosen folder, or nothing when the chooser was cancelled.
    virtual std::optional<QString> ChooseFolder(const QString& title, const QString& startFolder) = 0;
    // Modal, one OK button; its text can be selected and copied.
    virtual void MessageBox(const QString& text, const QString& title, TMessageIcon icon) = 0;
    // Modal, titled "Velmora": "Speichern" (Enter), "Verwerfen" and
    // "Abbrechen" (Esc), each with its underlined letter.
    virtual TUnsavedAnswer AskUnsaved(const QString& text) = 0;
    // Modal: asks for one line of text, with "OK" (Enter) and "Abbrechen"
    // (Esc); the text, or nothing when it was cancelled.
    virtual std::optional<QString> AskText(const QString& title, const QString& label, const QString& initial) = 0;
    // Hands the address to the user's browser; false when no program took it.
    virtual bool OpenUrl(const QString& url) = 0;
};

// The desktop in use: the system's unless one was installed.
TDesktop& Desktop();
// Installs a desktop (not owned); nullptr goes back to the system's.
void SetDesktop(TDesktop* desktop);

// Puts a desktop in place for its lifetime, so that no way out of a scope
// leaves a destroyed one installed.
class TDesktopReplacement {
public:
    explicit TDesktopReplacement(TDesktop& desktop) { SetDesktop(&desktop); }
    ~TDesktopReplacement() { SetDesktop(nullptr); }
    TDesktopReplacement(const TDesktopReplacement&) = delete;
    TDesktopReplacement& operator=(const TDesktopReplacement&) = delete;
};

} // namespace velmora
