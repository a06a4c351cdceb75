// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

namespace huebix {

// Replaces the file at path with bytes, or leaves any existing file byte for byte
// as it was and returns false (read-only folder, full disk, I/O error, a folder, a file-size
// limit, a path that isSaveTarget refuses); no temporary file is left behind. Through a
// symbolic link the link's target is replaced and the link is kept.
bool writeFileAtomically(const QString& path, const QByteArray& bytes);

} // namespace huebix
