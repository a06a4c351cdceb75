// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QProxyStyle>

namespace huebix {

// The desktop's style, except that the arrows of the menu bar's and the toolbar's extension
// buttons are read only when one is first drawn. Qt asks for them while it builds every menu
// bar and toolbar, and reading Qt's own PNG files the first time makes Qt load every image
// format plugin (GIF, ICO, JPEG, SVG and the libraries behind them) to ask whether one of them
// reads PNG: about 1.4 ms of each start, for buttons that show only when a bar is too narrow
// for its items, which the fixed layout never is. Everything else is the desktop style's own.
class DeferredIconStyle final : public QProxyStyle {
    Q_OBJECT
public:
    // Wraps base (the application's style), taking it over as QProxyStyle does.
    explicit DeferredIconStyle(QStyle* base);

    QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
};

// Makes the application's style a DeferredIconStyle around the style it has; call once after
// the application object is made, before the first window is built.
void deferExtensionIcons();

} // namespace huebix
