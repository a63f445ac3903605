/*
 * Stores the arguments of each call and returns at once with a scripted reply. Requests for a
 * file, folder or text share one answer queue, so a test must queue answers in the order the calls
 * will come. Questions about unsaved changes draw on a separate queue.
 */
#include "FakeDesktop.h"

#include <QTest>

namespace velmora::uitest {

std::optional<QString> TFakeDesktop::NextAnswer()
{
    // Calling front() on an empty deque is undefined, so this check has to come first.
    if (answers.empty())
        return std::nullopt;
    // Swapped out rather than copied or moved: gcc 12 at -O2 takes the
    // construction from an optional for a read of an unset QString.
    std::optional<QString> answer;
    answer.swap(answers.front());
    answers.pop_front();
    return answer;
}

std::optional<QString> TFakeDesktop::OpenFile(const QString& title, const QString& filter, const QString& initialFolder,
                                              const QString& initialName)
{
    dialogs.push_back({QStringLiteral("open"), title, filter, initialFolder, initialName});
    return NextAnswer();
}

std::optional<QString> TFakeDesktop::SaveFile(const QString& title, const QString& filter, const QString& initialFolder,
                                              const QString& initialName)
{
    dialogs.push_back({QStringLiteral("save"), title, filter, initialFolder, initialName});
    return NextAnswer();
}

std::optional<QString> TFakeDesktop::ChooseFolder(const QString& title, const QString& startFolder)
{
    dialogs.push_back({QStringLiteral("folder"), title, QString(), startFolder, QString()});
    return NextAnswer();
}

void TFakeDesktop::MessageBox(const QString& text, const QString& title, TMessageIcon icon)
{
    messages.push_back({text, title, icon});
}

TUnsavedAnswer TFakeDesktop::AskUnsaved(const QString& text)
{
    unsavedQuestions << text;
    // Unlike an unanswered dialog, an unanswered question here is a test failure. A value still
    // has to be returned after qFail, as it marks the failure without ending this function.
    if (unsavedAnswers.empty()) {
        QTest::qFail(qPrintable(QStringLiteral("an unexpected question: ") + text), __FILE__, __LINE__);
        return TUnsavedAnswer::Cancel;
    }
    const TUnsavedAnswer answer = unsavedAnswers.front();
    unsavedAnswers.pop_front();
    return answer;
}

std::optional<QString> TFakeDesktop::AskText(const QString& title, const QString& label, const QString& initial)
{
    // The label is stored in the filter slot and the offered text in name.
    textQuestions.push_back({QStringLiteral("text"), title, label, QString(), initial});
    return NextAnswer();
}

bool TFakeDesktop::OpenUrl(const QString& url)
{
    urls.append(url);
    return browserOpens;
}

} // namespace velmora::uitest
