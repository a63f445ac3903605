#pragma once
// Stands in for the dialogs, message boxes and browser: records every
// request and answers dialogs from a queue (an empty queue cancels), so no
// test ever waits on a modal window.

#include "ui/system/Desktop.h"

#include <QStringList>

#include <deque>
#include <optional>
#include <vector>

namespace velmora::uitest {

struct TDialogRequest {
    QString kind; // "open", "save" or "folder"
    QString title;
    QString filter;
    QString folder;
    QString name;
};

struct TMessage {
    QString text;
    QString title;
    TMessageIcon icon;
};

class TFakeDesktop : public TDesktop {
public:
    std::optional<QString> OpenFile(const QString& title, const QString& filter, const QString& initialFolder,
                                    const QString& initialName) override;
    std::optional<QString> SaveFile(const QString& title, const QString& filter, const QString& initialFolder,
                                    const QString& initialName) override;
    std::optional<QString> ChooseFolder(const QString& title, const QString& startFolder) override;
    void MessageBox(const QString& text, const QString& title, TMessageIcon icon) override;
    TUnsavedAnswer AskUnsaved(const QString& text) override;
    // Answered from the queue of Answer, as the file dialogs are.
    std::optional<QString> AskText(const QString& title, const QString& label, const QString& initial) override;
    bool OpenUrl(const QString& url) override;

    // The next dialog answers with this; nullopt cancels.
    void Answer(std::optional<QString> answer) { answers.push_back(std::move(answer)); }
    // The next question about unsaved changes answers with this. A question
    // nobody expected fails the test and cancels.
    void AnswerUnsaved(TUnsavedAnswer answer) { unsavedAnswers.push_back(answer); }

    std::vector<TDialogRequest> dialogs;
    std::vector<TMessage> messages;
    QStringList unsavedQuestions;
    // Each text question: its title, label and the text it offered.
    std::vector<TDialogRequest> textQuestions;
    QStringList urls;
    // What OpenUrl answers: false stands for a system without a browser.
    bool browserOpens = true;

private:
    std::optional<QString> NextAnswer();
    std::deque<std::optional<QString>> answers;
    std::deque<TUnsavedAnswer> unsavedAnswers;
};

} // namespace velmora::uitest
