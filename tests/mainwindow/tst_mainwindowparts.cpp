// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's parts on their own: each signals a change once, only on a real change, and
// a suspension of its signals ends however the code that asked for it is left.
#include "fakeplatform.h"
#include "testenvironment.h"

#include "mainwindow/editingpanel.h"
#include "mainwindow/marksrow.h"
#include "mainwindow/valuebox.h"

#include <QApplication>
#include <QScrollBar>
#include <QSignalSpy>
#include <QtTest>
#include <stdexcept>

using namespace huebix;
using namespace huebix::testing;

Q_DECLARE_METATYPE(huebix::Rgb)

class TestMainWindowParts : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { qRegisterMetaType<Rgb>(); }
    void editingPanelSignalsOnlyBarsThatMove();
    void suspensionEndsOnEveryWayOut_data();
    void suspensionEndsOnEveryWayOut();
    void marksRowSelectsOnlyAnotherMark();
};

namespace {

const QColor Highlight(255, 250, 205); // lemonchiffon

// Runs body inside scope; leaves it by return or by an exception, as asked.
template <typename Guard, typename Body>
void leaveScope(bool byException, Guard makeGuard, Body body)
{
    try {
        const auto guard = makeGuard();
        body();
        if (byException)
            throw std::runtime_error("a handler failed");
    } catch (const std::runtime_error&) {
    }
}

} // namespace

void TestMainWindowParts::editingPanelSignalsOnlyBarsThatMove()
{
    FakePlatform platform;
    QWidget area;
    EditingPanel panel(platform.messages, &area);
    QSignalSpy moved(&panel, &EditingPanel::barMoved);
    QSignalSpy changed(&panel, &EditingPanel::colourChanged);

    panel.setColour(Rgb{10, 20, 30});
    QCOMPARE(moved.count(), 3);
    QCOMPARE(changed.count(), 3);
    QCOMPARE(changed.last().first().value<Rgb>(), (Rgb{10, 20, 30}));

    panel.setColour(Rgb{10, 20, 30});
    QCOMPARE(moved.count(), 3);
    QCOMPARE(changed.count(), 3);

    panel.setColour(Rgb{10, 99, 30});
    QCOMPARE(changed.count(), 4);
    QCOMPARE(changed.last().first().value<Rgb>(), (Rgb{10, 99, 30}));
    QCOMPARE(panel.colour(), (Rgb{10, 99, 30}));
}

void TestMainWindowParts::suspensionEndsOnEveryWayOut_data()
{
    QTest::addColumn<bool>("byException");
    QTest::newRow("left-normally") << false;
    QTest::newRow("left-by-exception") << true;
}

void TestMainWindowParts::suspensionEndsOnEveryWayOut()
{
    QFETCH(bool, byException);
    FakePlatform platform;
    QWidget area;

    EditingPanel panel(platform.messages, &area);
    QSignalSpy changed(&panel, &EditingPanel::colourChanged);
    QSignalSpy moved(&panel, &EditingPanel::barMoved);
    leaveScope(byException, [&] { return panel.suspendColourChanges(); }, [&] { panel.setColour(Rgb{1, 0, 0}); });
    QCOMPARE(moved.count(), 1);
    QCOMPARE(changed.count(), 0);
    panel.setColour(Rgb{2, 0, 0});
    QCOMPARE(changed.count(), 1);

    MarksRow marks(&area);
    auto* name = area.findChildren<NameBox*>(QStringLiteral("txtName")).first();
    const int mark = name->property("index").toInt();
    name->setText(QStringLiteral("Sky"));
    leaveScope(byException, [&] { return marks.suspendNameHighlights(); }, [&] { marks.noteColourEdited(mark); });
    QVERIFY(name->palette().color(QPalette::Base) != Highlight);
    marks.noteColourEdited(mark);
    QCOMPARE(name->palette().color(QPalette::Base), Highlight);
}

void TestMainWindowParts::marksRowSelectsOnlyAnotherMark()
{
    QWidget area;
    MarksRow marks(&area);
    QSignalSpy selected(&marks, &MarksRow::markSelected);
    marks.selectMark(2);
    QCOMPARE(selected.count(), 1);
    QCOMPARE(selected.first().first().toInt(), 2);
    marks.selectMark(2);
    QCOMPARE(selected.count(), 1);
    marks.selectMark(5);
    QCOMPARE(selected.count(), 2);
    QCOMPARE(selected.last().first().toInt(), 5);
}

HUEBIX_GUI_TEST_MAIN(TestMainWindowParts, QApplication)
#include "tst_mainwindowparts.moc"
