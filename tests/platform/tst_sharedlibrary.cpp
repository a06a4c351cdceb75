// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/sharedlibrary.h"

#include <QTest>
#include <lcms2.h>

using namespace huebix;

class TestSharedLibrary : public QObject {
    Q_OBJECT
private slots:
    void resolvesOnFirstUse()
    {
        SharedLibrary library(QStringLiteral("lcms2"), 2);
        const auto xyzToLab = library.resolve<decltype(&cmsXYZ2Lab)>("cmsXYZ2Lab");
        QVERIFY2(xyzToLab, qPrintable(library.errorString()));
        // The D50 white point itself is L 100, a 0, b 0.
        const cmsCIEXYZ white = {0.9642, 1.0, 0.8249};
        cmsCIELab lab;
        xyzToLab(&white, &lab, &white);
        QCOMPARE(qRound(lab.L), 100);
        QCOMPARE(qRound(lab.a), 0);
        QCOMPARE(qRound(lab.b), 0);
    }

    void missingLibraryOrSymbolGivesNull()
    {
        SharedLibrary missing(QStringLiteral("huebix-no-such-library"), 1);
        QVERIFY(!missing.resolve<void (*)()>("anything"));
        QVERIFY(!missing.errorString().isEmpty());
        SharedLibrary library(QStringLiteral("lcms2"), 2);
        QVERIFY(!library.resolve<void (*)()>("huebixNoSuchFunction"));
        QVERIFY(library.resolve<decltype(&cmsCIE2000DeltaE)>("cmsCIE2000DeltaE"));
    }
};

QTEST_APPLESS_MAIN(TestSharedLibrary)
#include "tst_sharedlibrary.moc"
