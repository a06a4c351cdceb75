// SPDX-License-Identifier: GPL-3.0-or-later
// Files in tests: a fresh temporary folder for each test function, and a file's bytes read
// and written whole.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace huebix::testing {

// The file's bytes; empty when it cannot be read.
inline QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The file's bytes, or "<unreadable>" when it cannot be read: in a comparison an unreadable
// file never passes for an empty one.
inline QByteArray contentsOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

#ifdef HUEBIX_TEST_DATA
// The bytes of a file in the tests' data folder; ends the test program when it is missing.
inline QByteArray testDataFile(const QString& name)
{
    QFile file(QStringLiteral(HUEBIX_TEST_DATA "/") + name);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing test data file %s", qPrintable(name));
    return file.readAll();
}
#endif

// Makes the bytes the file's whole content; false when they could not all be written.
inline bool writeAll(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size()
        && file.flush();
}

// As writeAll, failing the test when the file could not be written.
inline void writeFile(const QString& path, const QByteArray& bytes)
{
    QVERIFY(writeAll(path, bytes));
}

// A temporary folder made afresh, empty, by renew() (from a test's init()); -> reaches the
// folder of the moment.
class TestFolder {
public:
    // Replaces the folder by a new empty one; fails the test when it cannot be made.
    void renew()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
    }

    // Removes the folder and all in it.
    void reset() { m_dir.reset(); }

    const QTemporaryDir* operator->() const { return m_dir.get(); }

private:
    std::unique_ptr<QTemporaryDir> m_dir;
};

} // namespace huebix::testing
