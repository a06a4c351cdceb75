// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateTime>
#include <QString>

namespace huebix {

// Removes the temporary files that saves of the file at path, killed after their temporary
// file got its name and before the rename over the file, left beside it: only files under a
// name that saveTemporaryName gives, whatever they hold, and only regular files owned by the
// user, with no other name (hard link), last written before olderThan. No other file is
// touched, whatever its name or content.
void removeLeftoverTemporaries(const QString& path, const QDateTime& olderThan);

} // namespace huebix
