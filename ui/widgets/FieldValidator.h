#pragma once
// Keeps the entry fields to what a destination line can hold: one line of
// Windows-1252 characters. Line breaks in pasted text become blanks, NUL is
// dropped, and a character without a Windows-1252 byte refuses the edit. A
// tab refuses it too while the entry is a list row, whose columns tabs
// separate.

#include <QValidator>

namespace velmora {

class TFieldValidator : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int& position) const override;

    void SetTabsRefused(bool refused) { tabsRefused_ = refused; }

private:
    bool tabsRefused_ = false;
};

} // namespace velmora
