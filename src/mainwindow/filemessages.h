// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace huebix {

// "The file ... could not be opened.": a file that could not be read at all.
QString couldNotOpenMessage(const QString& path);

// The note that names read from the file at path were cut to what a save keeps.
QString namesShortenedMessage(const QString& path);

} // namespace huebix
