// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace huebix {

// A file chosen in a dialog with several filters, and the filter selected (0-based).
struct FileChoice {
    QString path;
    int filter = 0;
};

// File and folder choosers. Every call returns the chosen full path, or "" on cancel.
class FileDialogService {
public:
    virtual ~FileDialogService() = default;
    // An existing file to open; filter "Text Files (*.txt)".
    virtual QString openFile(QWidget* owner, const QString& title, const QString& initialFolder) = 0;
    // A file to save to, default suffix "txt", asking before overwriting.
    virtual QString saveFile(QWidget* owner, const QString& title, const QString& initialFolder) = 0;
    // An existing file to open among several filters, the first of them selected.
    virtual QString openFileOf(QWidget* owner, const QString& title, const QString& initialFolder,
                               const QStringList& filters) = 0;
    // A file to save to among several filters, the first of them selected, asking before
    // overwriting; a name without extension gets the selected filter's. The path is "" on cancel.
    virtual FileChoice saveFileOf(QWidget* owner, const QString& title, const QString& initialFolder,
                                  const QStringList& filters) = 0;
    // A folder of the file system.
    virtual QString chooseFolder(QWidget* owner, const QString& title, const QString& initialFolder) = 0;
};

} // namespace huebix
