// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "colour/rgb.h"
#include "platform/announcer.h"

#include <QObject>
#include <QString>
#include <functional>

namespace huebix {

// The colour as a screen reader says it, whatever the chosen format: "#3366CC".
QString spokenCode(Rgb colour);
// A mark's name as a screen reader says it: empty for the two placeholder names.
QString spokenMarkName(const QString& markName);

// What a screen reader says of the selected colour after a change: its code, then the mark's
// name, or the warning that the name no longer matches the colour; a mark without a name of
// its own gives the colour's JavaScript name, if it has one.
// "#3366CC, name lime does not match", "#FF7F50, coral", "#123456".
QString spokenColour(Rgb colour, const QString& markName, bool nameStale);

// Tells a screen reader the selected colour after every change of it, once the changes have
// rested (a run of key steps is said once, at its end). Selecting another mark is not a
// change: the mark's option says its colour itself.
class ColourAnnouncer : public QObject {
    Q_OBJECT
public:
    // describe gives what is said of the selected colour as it is when said.
    explicit ColourAnnouncer(std::function<QString()> describe, QObject* parent = nullptr);

    // The display now shows colour as mark's: said when it is the same mark in a new colour.
    void colourShown(int mark, Rgb colour);
    // The selected mark's name changed without being typed (found, or chosen in a report).
    void nameShown();
    // Forgets the colour shown: the next showing is a fresh start, not a change (New, Open).
    void restart() { m_mark = -1; }

private:
    Announcer m_announcer;
    std::function<QString()> m_describe;
    int m_mark = -1;
    Rgb m_colour{};
};

} // namespace huebix
