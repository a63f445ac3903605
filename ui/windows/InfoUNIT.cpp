/*
 * Lays out the info window at fixed positions and wires its buttons and its one link. The
 * constructor does all the building: a table of lines becomes labels, the link is fitted into the
 * gap left in the last support line, and the buttons get their tab order. The handlers only pass
 * the request on, to the window links or to the web link opener.
 */
#include "ui/windows/InfoUNIT.h"

#include "ui/widgets/LayoutScale.h"
#include "ui/widgets/ClickLabel.h"
#include "ui/widgets/Controls.h"
#include "ui/system/HandlerGuard.h"
#include "ui/widgets/Style.h"
#include "ui/system/WebLinks.h"
#include "ui/windows/WindowLinks.h"

#include <QPushButton>

namespace velmora {

TFrmInfo::TFrmInfo(TWindowLinks& links) : TSecondaryWindow(links, QStringLiteral("FrmInfo"), 571, 696)
{
    const QFont textFont = ArialFont(13);

    MakeLabel(this, QStringLiteral("Label1"), QStringLiteral("Info und Copyright"), ArialFont(48, true), 24, 24, 426,
              56);
    MakePicture(this, QStringLiteral("Image3"), QStringLiteral(":/assets/bar.png"), 0, 100, 391, 25, true);
    MakePicture(this, QStringLiteral("Image2"), QStringLiteral(":/assets/arc_white.png"), 384, 90, 233, 155, false);

    SetTextColour(
        MakeLabel(this, QStringLiteral("Label8"), QStringLiteral("Velmora"), ArialFont(16, true), 24, 216, 194, 19),
        kAccentColour);

    struct TLine {
        const char* name;
        QString text;
        int x, y, width;
    };
    // The last support line is cut in three so that only its middle part is a link: Label12 ends
    // at 36 + 178 = 214, Label13 fills 218 to 344 and Label14 starts at 348. Changing one of these
    // texts or widths means moving its neighbours too.
    const TLine lines[] = {
        {"Label2", QStringLiteral("Das komplette Programm, inklusive Quellcode und Skripte, wurde"), 36, 252, 405},
        {"Label3", QStringLiteral("von Jonas Kerber geschrieben."), 36, 276, 177},
        {"Label4", QStringLiteral("Das Programm darf nur unverändert und kostenlos weitergegeben"), 36, 306, 404},
        {"Label5", QStringLiteral("werden. Ein Hochladen auf anderen Seiten ist nur mit"), 36, 330, 370},
        {"Label6", QStringLiteral("meiner Erlaubnis gestattet, ein Verkauf ist ausdrücklich"), 36, 354, 379},
        {"Label7", QStringLiteral("nicht erlaubt."), 36, 378, 187},
        {"Label9", QStringLiteral("Hilfe zu dem Programm kann über den \"Hilfe\"-Button in jedem Fenster"), 36, 420,
         404},
        {"Label10", QStringLiteral("aufgerufen werden."), 36, 444, 108},
        {"Label11", QStringLiteral("Support wird über den entsprechend zugehöhrigen Thread im OMSI-Forum,"), 36, 486,
         432},
        {"Label12", QStringLiteral("sowie über meine Kontaktseite"), 36, 510, 178},
        {"Label14", QStringLiteral("geleistet."), 348, 510, 53},
        {"Label16", QStringLiteral("Version: " VELMORA_VERSION), 36, 576, 80},
    };
    for (const TLine& line : lines)
        MakeLabel(this, QString::fromLatin1(line.name), line.text, textFont, line.x, line.y, line.width, 16);

    QFont linkFont = textFont;
    linkFont.setUnderline(true);
    TClickLabel* label13 =
        MakeLabel(this, QStringLiteral("Label13"), QStringLiteral("auf meiner Homepage"), linkFont, 218, 510, 126, 16);
    // Its text stays within its box, a space's width before "geleistet.".
    FitTextWidth(label13, 126);
    // Set again after the fitting, so the clickable box is the full 126 by 16 whatever the fitting
    // did to it. A rectangle set directly has to go through Px, while the Make functions take the
    // plain layout numbers.
    label13->setGeometry(Px(QRect(218, 510, 126, 16)));
    SetTextColour(label13, kAccentColour);
    label13->setCursor(Qt::PointingHandCursor);
    connect(label13, &TClickLabel::clicked, this, Guarded([this] { Label13Click(); }));

    SetTextColour(MakeLabel(this, QStringLiteral("Label15"), QStringLiteral("Versionsinfomationen"),
                            ArialFont(13, true), 24, 546, 137, 16),
                  kGreyColour);

    // The indexes below rely on the buttons coming back in the order of this list; one inserted in
    // front would shift them and swap the handlers.
    const std::vector<QPushButton*> panel = MakeButtonPanel(
        this, 126, 222,
        {{"Button2", QStringLiteral("Einstellungen"), 12, 121}, {"Button3", QStringLiteral("Hilfe"), 138, 73}});
    QPushButton* button2 = panel[0];
    QPushButton* button3 = panel[1];
    // There is no update search yet.
    QPushButton* button5 =
        MakeButton(this, QStringLiteral("Button5"), QStringLiteral("Jetzt nach Updates suchen"), 54, 606, 181, 31);
    button5->setEnabled(false);
    QPushButton* button6 = MakeButton(this, QStringLiteral("Button6"), QStringLiteral("Schließen"), 390, 648, 169, 37);

    // Tab passes over a disabled button, so button5 keeps its place in the chain and the focus
    // goes from button3 to button6.
    ChainTabOrder({button2, button3, button5, button6});

    connect(button2, &QPushButton::clicked, this, Guarded([this] { Button2Click(); }));
    connect(button3, &QPushButton::clicked, this, Guarded([this] { Button3Click(); }));
    connect(button6, &QPushButton::clicked, this, Guarded([this] { Button6Click(); }));
}

void TFrmInfo::Button6Click()
{
    Links().EnableMainAndHide(this);
}

void TFrmInfo::Button2Click()
{
    Links().SwitchToSettings();
}

void TFrmInfo::Button3Click()
{
    Links().Help();
}

void TFrmInfo::Label13Click()
{
    OpenWebLink(TWebLink::DeveloperInfo);
}

} // namespace velmora
