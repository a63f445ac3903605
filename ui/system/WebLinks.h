#pragma once
// Every web page the program opens. Each link opens the same address every
// time; none depends on the program's state.

#include <QString>

namespace velmora {

enum class TWebLink {
    Help,          // the "Hilfe" buttons of all windows
    TeamSite,      // main window: Image9, Label3
    TeamForum,     // main window: Image13, Label5
    SimForum,      // main window: Image6, Label4
    DeveloperMain, // main window: the credit line Label6
    DeveloperInfo, // info window: "auf meiner Homepage"
};
inline constexpr int kWebLinkCount = 6;

QString WebAddress(TWebLink link);

// Hands the address to the user's browser. Where no program takes it (no
// browser set up), a message gives the address to copy instead.
void OpenWebLink(TWebLink link);

} // namespace velmora
