#pragma once
// Keeps the entry fields to what a destination line can hold: one line of
// characters of the file's code page. Line breaks in pasted text become
// blanks and NUL is dropped. A character the code page has no byte for is
// left out, the rest of the edit is kept, and the refusal handler learns
// which characters went; it hears an empty text after an edit that lost
// none. A tab refuses the whole edit while the entry is a list row, whose
// columns tabs separate.

#include "hof/CodePage.h"

#include <QValidator>

#include <functional>

namespace velmora {

class TFieldValidator : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int& position) const override;

    void SetTabsRefused(bool refused) { tabsRefused_ = refused; }
    void SetCodePage(TCodePage page) { page_ = page; }
    void SetRefusalHandler(std::function<void(const QString& refused)> handler) { onRefused_ = std::move(handler); }

private:
    bool tabsRefused_ = false;
    TCodePage page_ = TCodePage::Western1252;
    std::function<void(const QString&)> onRefused_;
};

} // namespace velmora
