#pragma once
// The note that says which typed or pasted characters a field left out: it
// stands right under the field, above whatever lies there, until the next
// keystroke.

#include <QLabel>

namespace velmora {

class TRefusalNote : public QLabel {
public:
    explicit TRefusalNote(QWidget* window);
    void ShowUnder(QWidget* field, const QString& text);
};

} // namespace velmora
