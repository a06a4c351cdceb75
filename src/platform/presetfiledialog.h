// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/filedialogservice.h"

namespace huebix {

// The file dialogs, except that the first file asked for to open is a path chosen already
// (a palette named on the command line), so that it goes through every check and message
// of the command that opens it. Every other call, and every call when the path is empty,
// is the dialog's.
class PresetFileDialogService final : public FileDialogService {
public:
    PresetFileDialogService(FileDialogService& dialogs, QString firstOpen)
        : m_dialogs(dialogs)
        , m_firstOpen(std::move(firstOpen))
    {
    }

    QString openFile(QWidget* owner, const QString& title, const QString& initialFolder) override
    {
        if (!m_firstOpen.isEmpty())
            return take();
        return m_dialogs.openFile(owner, title, initialFolder);
    }
    QString saveFile(QWidget* owner, const QString& title, const QString& initialFolder) override
    {
        return m_dialogs.saveFile(owner, title, initialFolder);
    }
    QString openFileOf(QWidget* owner, const QString& title, const QString& initialFolder,
                       const QStringList& filters) override
    {
        if (!m_firstOpen.isEmpty())
            return take();
        return m_dialogs.openFileOf(owner, title, initialFolder, filters);
    }
    FileChoice saveFileOf(QWidget* owner, const QString& title, const QString& initialFolder,
                          const QStringList& filters) override
    {
        return m_dialogs.saveFileOf(owner, title, initialFolder, filters);
    }
    QString chooseFolder(QWidget* owner, const QString& title, const QString& initialFolder) override
    {
        return m_dialogs.chooseFolder(owner, title, initialFolder);
    }

private:
    QString take()
    {
        QString path;
        path.swap(m_firstOpen);
        return path;
    }

    FileDialogService& m_dialogs;
    QString m_firstOpen;
};

} // namespace huebix
