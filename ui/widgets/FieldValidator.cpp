#include "ui/widgets/FieldValidator.h"

#include "ui/widgets/FieldText.h"

namespace velmora {

QValidator::State TFieldValidator::validate(QString& input, int& position) const
{
    // Several pasted lines become one: each line break, CR LF included,
    // turns into one blank.
    QString cleaned;
    cleaned.reserve(input.size());
    int newPosition = position;
    for (int i = 0; i < input.size(); ++i) {
        const QChar c = input.at(i);
        const bool crlf = c == u'\r' && i + 1 < input.size() && input.at(i + 1) == u'\n';
        if (c == u'\0' || crlf) {
            if (i < position)
                --newPosition;
            continue;
        }
        cleaned += (c == u'\r' || c == u'\n') ? QChar(u' ') : c;
    }
    if (!FieldFromQString(cleaned) || (tabsRefused_ && cleaned.contains(u'\t')))
        return Invalid;
    input = cleaned;
    position = newPosition;
    return Acceptable;
}

} // namespace velmora
