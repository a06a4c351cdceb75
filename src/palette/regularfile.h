// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

class QFile;

namespace huebix {

// Opens path for reading when it is a regular file (through any symbolic links), without
// ever waiting: a named pipe or a device in its place, even one swapped in a moment after
// the user chose the file, leaves file closed and gives false.
bool openRegularFileForReading(QFile& file, const QString& path);

// True when a save may put a file at path: a regular file, a symbolic link whose final
// target is a regular file, or nothing yet. A folder, a named pipe, a device, a socket or a
// dangling link is left alone.
bool isSaveTarget(const QString& path);

// What the program last read from or wrote to a file, to notice a change by another program.
struct FileStamp {
    QString path;      // empty: nothing read or written yet
    qint64 size = 0;
    QByteArray digest; // of the bytes
};

// The stamp of bytes just read from or written to path.
FileStamp stampOf(const QString& path, const QByteArray& bytes);

// True when the file at path no longer holds the bytes of stamp: another program wrote it
// since. A path that the stamp is not about or that holds no file has nothing to overwrite
// and gives false; a file that cannot be read gives true, as it cannot be shown unchanged.
// A file only touched (new time, same bytes) is unchanged: overwriting it loses nothing.
bool changedSince(const QString& path, const FileStamp& stamp);

} // namespace huebix
