#include "ui/widgets/FieldValidator.h"

#include <QList>

#include <algorithm>

namespace velmora {

QValidator::State TFieldValidator::validate(QString& input, int& position) const
{
    // Several pasted lines become one: each line break, CR LF included,
    // turns into one blank. Characters without a byte are left out. The
    // cursor keeps its place among the characters that stay.
    QString cleaned;
    cleaned.reserve(input.size());
    QList<char32_t> refused;
    int newPosition = position;
    int i = 0;
    while (i < input.size()) {
        const bool pair = input.at(i).isHighSurrogate() && i + 1 < input.size() && input.at(i + 1).isLowSurrogate();
        const int width = pair ? 2 : 1;
        const char32_t c = pair ? QChar::surrogateToUcs4(input.at(i), input.at(i + 1)) : input.at(i).unicode();
        const bool crlf = c == U'\r' && i + 1 < input.size() && input.at(i + 1) == u'\n';
        const bool noByte = !FromUnicode(c, page_);
        if (c == U'\0' || crlf || noByte) {
            if (noByte && !refused.contains(c))
                refused.append(c);
            if (i < position)
                newPosition -= std::min(width, position - i);
        } else {
            cleaned += (c == U'\r' || c == U'\n') ? QString(QChar(u' ')) : input.mid(i, width);
        }
        i += width;
    }
    if (tabsRefused_ && cleaned.contains(u'\t'))
        return Invalid;
    input = cleaned;
    position = newPosition;
    if (onRefused_)
        onRefused_(QString::fromUcs4(refused.constData(), refused.size()));
    return Acceptable;
}

} // namespace velmora
