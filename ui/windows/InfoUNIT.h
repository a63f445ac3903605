#pragma once
// The info window: title, authorship, the notice on passing the program on,
// where to find help and support, and the version.

#include "ui/windows/SecondaryWindow.h"

namespace velmora {

class TFrmInfo : public TSecondaryWindow {
    Q_OBJECT
public:
    explicit TFrmInfo(TWindowLinks& links);

    // --- Handlers ---
    void Button6Click(); // close and give the main window back
    void Button2Click(); // over to the settings window
    void Button3Click(); // help
    void Label13Click(); // the developer's homepage
};

} // namespace velmora
