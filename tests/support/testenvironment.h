// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QTemporaryDir>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>

namespace huebix::testing {

// Points the per-user settings store at a fresh temporary folder for this test
// program, so no test ever reads or writes the user's real settings.
// Call before anything creates a QSettings object.
inline void useTemporaryConfigFolder()
{
    // Each test program gets its own home and configuration folder, so programs
    // running side by side never share a settings file.
    static QTemporaryDir folder;
    if (!folder.isValid()) {
        std::fputs("cannot create a temporary configuration folder\n", stderr);
        std::abort();
    }
    qputenv("HOME", folder.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", (folder.path() + QStringLiteral("/config")).toUtf8());
}

} // namespace huebix::testing

// Like QTEST_MAIN, with a temporary configuration folder and the program's own
// application class, so exceptions escaping event delivery reach the error path.
#define HUEBIX_GUI_TEST_MAIN(TestObject, ApplicationClass)                          \
    int main(int argc, char* argv[])                                                \
    {                                                                               \
        huebix::testing::useTemporaryConfigFolder();                                \
        ApplicationClass app(argc, argv);                                           \
        app.setAttribute(Qt::AA_Use96Dpi, true);                                    \
        TestObject tc;                                                              \
        QTEST_SET_MAIN_SOURCE_PATH                                                  \
        return QTest::qExec(&tc, argc, argv);                                       \
    }

// Like HUEBIX_GUI_TEST_MAIN for tests on a real X server: without a display the program
// still starts, on the offscreen platform, and its tests skip.
#define HUEBIX_X11_TEST_MAIN(TestObject, ApplicationClass)                          \
    int main(int argc, char* argv[])                                                \
    {                                                                               \
        huebix::testing::useTemporaryConfigFolder();                                \
        if (qEnvironmentVariableIsEmpty("DISPLAY")                                  \
            && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))                      \
            qputenv("QT_QPA_PLATFORM", "offscreen");                                \
        ApplicationClass app(argc, argv);                                           \
        app.setAttribute(Qt::AA_Use96Dpi, true);                                    \
        TestObject tc;                                                              \
        QTEST_SET_MAIN_SOURCE_PATH                                                  \
        return QTest::qExec(&tc, argc, argv);                                       \
    }
