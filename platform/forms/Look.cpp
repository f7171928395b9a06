#include "platform/forms/Look.h"

#include <QFontMetrics>
#include <QPalette>
#include <QWidget>

#include <map>
#include <tuple>

void Look::installFontSubstitutions()
{
    // The screens ask for the classic dialog font by name; these stand in for
    // it, closest in width first.
    QFont::insertSubstitutions("MS Sans Serif",
                               {"Liberation Sans", "Arimo", "Nimbus Sans", "FreeSans", "DejaVu Sans"});
}

QFont Look::sansFont(int pixelSize, bool bold)
{
    QFont font("MS Sans Serif");
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    // The stand-ins run about a tenth wider than the classic dialog font; the
    // captions were fitted to that font's width.
    font.setStretch(90);
    return font;
}

QFont Look::fittedFont(const QFont &font, const QString &text, int width)
{
    const int natural = QFontMetrics(font).horizontalAdvance(text);
    if (natural <= width || width <= 0)
        return font;
    QFont fitted = font;
    const int designed = font.stretch() == QFont::AnyStretch ? QFont::Unstretched : font.stretch();
    // Widths follow the stretch only roughly (glyphs snap to pixels): start
    // from the proportion and condense on until the text fits.
    for (int stretch = qMax(1, designed * width / natural); stretch >= 1; --stretch) {
        fitted.setStretch(stretch);
        if (QFontMetrics(fitted).horizontalAdvance(text) <= width)
            break;
    }
    return fitted;
}

void Look::setColors(QWidget *widget, const QColor &text, const QColor &background)
{
    // Hundreds of controls share a handful of colour pairs: one palette per
    // pair, holding only the roles it sets, so that its brushes are shared
    // and every other role still comes from the control's parent.
    static std::map<std::tuple<QRgb, bool, QRgb>, QPalette> palettes;
    const std::tuple key{text.rgba(), background.isValid(), background.rgba()};
    auto found = palettes.find(key);
    if (found == palettes.end()) {
        QPalette palette;
        for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
            palette.setColor(role, text);
        if (background.isValid())
            for (auto role : {QPalette::Window, QPalette::Base, QPalette::Button})
                palette.setColor(role, background);
        found = palettes.emplace(key, palette).first;
    }
    widget->setPalette(found->second);
    if (background.isValid())
        widget->setAutoFillBackground(true);
}
