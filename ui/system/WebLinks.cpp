/*
 * Looks up the fixed address of a TWebLink in a table and hands it to the desktop, falling back on
 * a message box.
 */
#include "ui/system/WebLinks.h"

#include "ui/system/Desktop.h"

namespace velmora {
namespace {

// Shared by the last two table entries, so both change together.
constexpr const char* kDeveloperHome = "https://www.velmora-editor.de/";

// In the order of TWebLink.
constexpr const char* kAddresses[kWebLinkCount] = {
    "https://www.velmora-editor.de/redirectService/redirectID=1.php",
    "https://www.quarnel.de/",
    "https://forum.quarnel.de/",
    "https://www.omsi-webdisk.de/forum/",
    kDeveloperHome,
    kDeveloperHome,
};

} // namespace

QString WebAddress(TWebLink link)
{
    // The enum value is the index: TeamForum is 2 and picks the third entry. A new link needs its
    // enumerator, its address at the same position and a higher kWebLinkCount.
    return QString::fromLatin1(kAddresses[static_cast<int>(link)]);
}

void OpenWebLink(TWebLink link)
{
    const QString address = WebAddress(link);
    if (!Desktop().OpenUrl(address))
        Desktop().MessageBox(QStringLiteral("Die Seite lässt sich nicht öffnen: kein Browser nimmt die Adresse an.\n\n"
                                            "Die Adresse zum Kopieren:\n%1")
                                 .arg(address),
                             QStringLiteral("Velmora"), TMessageIcon::Warning);
}

} // namespace velmora
