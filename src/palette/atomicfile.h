// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

namespace huebix {

// Replaces the file at path with bytes, or leaves any existing file byte for byte
// as it was and returns false (read-only folder, full disk, I/O error, a folder, a file-size
// limit, a path that isSaveTarget refuses); no temporary file is left behind. Through a
// symbolic link the link's target is replaced and the link is kept.
//
// The new bytes are written to a file without a name where the file system allows it, and
// otherwise to one named by saveTemporaryName; only a save killed in its last moment can
// leave such a named file, which removeLeftoverTemporaries knows as the program's own.
bool writeFileAtomically(const QString& path, const QByteArray& bytes);

// The name of a temporary file of a save of the file called fileName, in the same folder:
// hidden, the file's name, ".huebix-save-" and six random letters or digits.
QString saveTemporaryName(const QString& fileName);

// True when name is one that saveTemporaryName gives for a file called fileName.
bool isSaveTemporaryName(const QString& name, const QString& fileName);

} // namespace huebix
