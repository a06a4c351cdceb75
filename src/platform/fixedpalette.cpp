// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/fixedpalette.h"

#include <QWidget>
#include <cmath>

namespace huebix {

namespace {

double linearChannel(int value)
{
    const double c = value / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

} // namespace

QPalette lightPalette(const QColor& window)
{
    const QColor black(Qt::black);
    const QColor white(Qt::white);
    // #666666 keeps 4.5:1 on white, on the window greys and on the button face; a darker
    // window (the About box's green) takes a darker grey.
    const QColor grey(0x66, 0x66, 0x66);
    const QColor dimText = contrastRatio(grey, window) >= 4.5 ? grey : QColor(0x33, 0x33, 0x33);
    QPalette p;
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        const bool disabled = group == QPalette::Disabled;
        const QColor text = disabled ? dimText : black;
        p.setColor(group, QPalette::Window, window);
        p.setColor(group, QPalette::WindowText, text);
        p.setColor(group, QPalette::Base, white);
        p.setColor(group, QPalette::AlternateBase, QColor(0xF7, 0xF7, 0xF7));
        p.setColor(group, QPalette::Text, text);
        p.setColor(group, QPalette::PlaceholderText, dimText);
        p.setColor(group, QPalette::Button, QColor(0xEF, 0xEF, 0xEF));
        p.setColor(group, QPalette::ButtonText, text);
        p.setColor(group, QPalette::BrightText, white);
        p.setColor(group, QPalette::Light, white);
        p.setColor(group, QPalette::Midlight, QColor(0xE3, 0xE3, 0xE3));
        p.setColor(group, QPalette::Mid, QColor(0xA0, 0xA0, 0xA0));
        p.setColor(group, QPalette::Dark, QColor(0xA0, 0xA0, 0xA0));
        p.setColor(group, QPalette::Shadow, QColor(0x69, 0x69, 0x69));
        // A dark selection with white text, 7:1 and more.
        p.setColor(group, QPalette::Highlight, disabled ? dimText : QColor(0x1A, 0x4F, 0x8B));
        p.setColor(group, QPalette::HighlightedText, white);
        p.setColor(group, QPalette::Link, QColor(0x00, 0x00, 0xC0));
        p.setColor(group, QPalette::LinkVisited, QColor(0x55, 0x1A, 0x8B));
        p.setColor(group, QPalette::ToolTipBase, QColor(0xFF, 0xFF, 0xDC));
        p.setColor(group, QPalette::ToolTipText, black);
    }
    return p;
}

void fillWithLightPalette(QWidget* widget, const QColor& window)
{
    widget->setPalette(lightPalette(window));
    widget->setAutoFillBackground(true);
}

QColor readableTextOn(const QColor& background)
{
    const QColor black(Qt::black);
    const QColor white(Qt::white);
    return contrastRatio(background, black) >= contrastRatio(background, white) ? black : white;
}

double relativeLuminance(const QColor& colour)
{
    const QColor c = colour.toRgb();
    return 0.2126 * linearChannel(c.red()) + 0.7152 * linearChannel(c.green()) + 0.0722 * linearChannel(c.blue());
}

double contrastRatio(const QColor& a, const QColor& b)
{
    const double la = relativeLuminance(a);
    const double lb = relativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

} // namespace huebix
