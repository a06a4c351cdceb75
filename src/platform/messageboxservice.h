// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QWidget;

namespace huebix {

// The title of every message box of the program.
inline const QString MessageTitle = QStringLiteral("Huebix");

enum class MessageIcon { Information, Exclamation, Question, Critical };
enum class MessageButtons { Ok, YesNo, YesNoCancel };
enum class MessageAnswer { Ok, Yes, No, Cancel };

// Modal message boxes. Texts use CR LF line breaks as the program builds them.
class MessageBoxService {
public:
    virtual ~MessageBoxService() = default;
    // Shows the box over owner (may be null) and returns the button pressed.
    virtual MessageAnswer show(QWidget* owner, const QString& text, const QString& title,
                               MessageIcon icon, MessageButtons buttons) = 0;
};

} // namespace huebix
