/*
 * Holds the settings rows of the five fixed-text screens and one constructor that builds any of
 * them. The text box is made and placed in the member initialiser list, so m_box exists before
 * layOut() and setFocus() use it. Each subclass constructor only passes its row. Maximized screens
 * keep the box at a fixed place, while designed screens glue it to the left edge and let it follow
 * the window's height.
 */
#include "screens/reports/TextScreen.h"

#include "screens/reports/Texts.h"
#include "platform/forms/Look.h"

#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

using Placement = TForm::Placement;
using Bars = TextBoxScrollBars;

// The tips screen is the only one whose box shows both scroll bars; its window shows none.
const TextScreenSettings tips{
    .instance = "Form3",
    .caption = "10 Tips to Winning",
    .placement = Placement::Maximized,
    .geometry = {204, 138, 435, 300},
    .windowScrollBars = Qt::ScrollBarAlwaysOff,
    .box = "Tips",
    .boxPlace = {0, 40, 641, 393},
    .fontPixels = 16,
    .boxScrollBars = Bars::Both,
    .text = Texts::tips,
    .buttonPlace = {328, 0, 121, 33},
};
const TextScreenSettings help{
    .instance = "Help",
    .caption = "Help",
    .placement = Placement::Maximized,
    .geometry = {200, 108, 435, 300},
    .windowScrollBars = Qt::ScrollBarAsNeeded,
    .box = "Memo1",
    .boxPlace = {0, 48, 633, 377},
    .fontPixels = 16,
    .boxScrollBars = Bars::Vertical,
    .text = Texts::help,
    .buttonPlace = {16, 8, 129, 33},
};
// Designed screens use only the width of boxPlace, so the height is left at zero. buttonPlace is
// left out, which makes it a null rectangle and gives the screen no button.
const TextScreenSettings aboutProduct{
    .instance = "Form5",
    .caption = "About Quillomet",
    .placement = Placement::Designed,
    .geometry = {253, 201, 280, 192},
    .windowScrollBars = Qt::ScrollBarAsNeeded,
    .box = "Memo1",
    .boxPlace = {0, 0, 273, 0},
    .fontPixels = 24,
    .boxScrollBars = Bars::None,
    .text = Texts::aboutProduct,
};
const TextScreenSettings aboutBreakout{
    .instance = "About",
    .caption = "About Breakout",
    .placement = Placement::Designed,
    .geometry = {200, 108, 350, 250},
    .windowScrollBars = Qt::ScrollBarAsNeeded,
    .box = "Memo1",
    .boxPlace = {0, 0, 337, 0},
    .fontPixels = 16,
    .boxScrollBars = Bars::None,
    .text = Texts::aboutBreakout,
};
const TextScreenSettings aboutProspects{
    .instance = "Abpros",
    .caption = "About Prospects",
    .placement = Placement::Designed,
    .geometry = {200, 108, 355, 300},
    .windowScrollBars = Qt::ScrollBarAsNeeded,
    .box = "Memo1",
    .boxPlace = {0, 0, 345, 0},
    .fontPixels = 16,
    .boxScrollBars = Bars::Vertical,
    .text = Texts::aboutProspects,
};

} // namespace

TTextScreen::TTextScreen(const TextScreenSettings &settings)
    : TForm(settings.instance, settings.caption),
      m_box(place(createTextBox(client(), settings.text(), settings.fontPixels, settings.boxScrollBars), settings.box,
                  settings.boxPlace))
{
    setWindowPlacement(settings.placement, settings.geometry);
    setClientColor(Look::buttonFace);
    setScrollPolicy(settings.windowScrollBars, settings.windowScrollBars);
    layOut(settings);
    // A default QRect is null, so rows that omit buttonPlace skip the button and m_button stays
    // nullptr.
    if (!settings.buttonPlace.isNull()) {
        m_button = place(new QPushButton("Main Menu", client()), "Button1", settings.buttonPlace);
        onClick(m_button, [this] { Button1Click(); });
    }
    m_box->setFocus();
}

void TTextScreen::layOut(const TextScreenSettings &settings)
{
    if (settings.placement == Placement::Maximized) {
        // For the tips screen the box ends at x 640, y 432 and the button at x 448, y 32, so the
        // client area is 641 by 433. The added one undoes QRect's inclusive right() and bottom().
        const QRect covered = settings.boxPlace.united(settings.buttonPlace);
        setClientSize(covered.right() + 1, covered.bottom() + 1);
        return;
    }
    // Glued to the left edge at its fixed width, as high as the window.
    setClientFollowsHeight(true);
    // The fixed width plus the trailing stretch keep the box at its designed width on the left,
    // with any extra width left empty.
    m_box->setFixedWidth(settings.boxPlace.width());
    auto *layout = new QHBoxLayout(client());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_box);
    layout->addStretch();
}

void TTextScreen::Button1Click() { Close(); }

TForm3::TForm3() : TTextScreen(tips) {}
THelp::THelp() : TTextScreen(help) {}
TForm5::TForm5() : TTextScreen(aboutProduct) {}
TAbout::TAbout() : TTextScreen(aboutBreakout) {}
TAbpros::TAbpros() : TTextScreen(aboutProspects) {}
