// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateTime>
#include <QString>

namespace huebix {

// Removes the temporary files that saves of the file at path, killed between naming their
// temporary file and renaming it, left beside it: only whole palette files of this program
// under the temporary-file name, owned by the user and last written before olderThan.
void removeLeftoverTemporaries(const QString& path, const QDateTime& olderThan);

} // namespace huebix
