#include "platform/forms/Look.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPalette>
#include <QWidget>

#include <map>
#include <tuple>
#include <unordered_map>

namespace {

QFont condensed(const QFont &font, const QString &text, int width)
{
    const int natural = QFontMetrics(font).horizontalAdvance(text);
    if (natural <= width)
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

}

void Look::installFonts()
{
    // The screens ask for the classic dialog font by name; these stand in for
    // it, closest in width first.
    QFont::insertSubstitutions("MS Sans Serif",
                               {"Liberation Sans", "Arimo", "Nimbus Sans", "FreeSans", "DejaVu Sans"});
    // Every window and message box of the program uses the dialog font, and
    // text boxes lay out their first (empty) line in the application's font:
    // with one font for both, start-up loads one font less.
    QApplication::setFont(sansFont(11));
}

QFont Look::sansFont(int pixelSize, bool bold)
{
    // One font object per size and weight, shared by every control that
    // uses it: the font is matched and loaded once.
    static std::map<std::pair<int, bool>, QFont> fonts;
    const std::pair key{pixelSize, bold};
    auto found = fonts.find(key);
    if (found == fonts.end()) {
        QFont font("MS Sans Serif");
        font.setStyleHint(QFont::SansSerif);
        font.setPixelSize(pixelSize);
        font.setBold(bold);
        // The stand-ins run about a tenth wider than the classic dialog font; the
        // captions were fitted to that font's width.
        font.setStretch(90);
        found = fonts.emplace(key, font).first;
    }
    return found->second;
}

QFont Look::fittedFont(const QFont &font, const QString &text, int width)
{
    if (width <= 0 || text.isEmpty())
        return font;
    // Boxes show the same few values again and again (a club, a position, a
    // number); measuring them is most of what fitting costs.
    struct Fitting {
        QFont font;
        QString text;
        int width;
        bool operator==(const Fitting &other) const = default;
    };
    struct FittingHash {
        size_t operator()(const Fitting &fitting) const
        {
            return qHashMulti(0, fitting.font, fitting.text, fitting.width);
        }
    };
    static std::unordered_map<Fitting, QFont, FittingHash> fitted;
    constexpr size_t kept = 4096;
    const Fitting key{font, text, width};
    if (const auto found = fitted.find(key); found != fitted.end())
        return found->second;
    if (fitted.size() >= kept)
        fitted.clear();
    return fitted.emplace(key, condensed(font, text, width)).first->second;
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
