#pragma once

#include <QString>

class QWidget;

namespace huebix {

// File and folder choosers. Every call returns the chosen full path, or "" on cancel.
class FileDialogService {
public:
    virtual ~FileDialogService() = default;
    // An existing file to open; filter "Text Files (*.txt)".
    virtual QString openFile(QWidget* owner, const QString& title, const QString& initialFolder) = 0;
    // A file to save to, default suffix "txt", asking before overwriting.
    virtual QString saveFile(QWidget* owner, const QString& title, const QString& initialFolder) = 0;
    // A folder of the file system.
    virtual QString chooseFolder(QWidget* owner, const QString& title, const QString& initialFolder) = 0;
};

} // namespace huebix
