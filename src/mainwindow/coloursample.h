// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

namespace huebix {

// One mark's colour sample (picSample): a plain area filled with the mark's colour.
// Reports mouse presses, moves and releases so the main window can run a screen pick.
class ColourSample : public QWidget {
    Q_OBJECT
public:
    // An empty sample (black) until setBackColor.
    explicit ColourSample(QWidget* parent = nullptr);

    // The colour long shown as the sample's background.
    qint32 backColor() const { return m_backColor; }
    // Fills the sample with the colour long; repaints and tells a screen reader only on a change.
    void setBackColor(qint32 colour);

signals:
    // Emitted for every mouse press that reaches the enabled sample.
    void mousePressed(QMouseEvent* event);
    // Emitted for every mouse move that reaches the sample (while it holds the mouse, anywhere).
    void mouseMoved(QMouseEvent* event);
    // Emitted for every mouse release that reaches the sample.
    void mouseReleased(QMouseEvent* event);
    // Emitted for key presses while the sample holds the keyboard (during a pick).
    void keyPressed(QKeyEvent* event);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    qint32 m_backColor = 0;
};

} // namespace huebix
