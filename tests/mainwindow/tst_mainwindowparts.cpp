// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's parts on their own: each signals a change once, only on a real change, and
// a suspension of its signals ends however the code that asked for it is left.
#include "fakeplatform.h"
#include "testenvironment.h"

#include "mainwindow/colourbar.h"
#include "mainwindow/editingpanel.h"
#include "mainwindow/mainlayout.h"
#include "mainwindow/marksrow.h"
#include "mainwindow/textfit.h"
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
    void initTestCase()
    {
        qRegisterMetaType<Rgb>();
        m_defaultFont = QApplication::font();
    }
    void cleanup()
    {
        QApplication::setFont(m_defaultFont);
        QCoreApplication::processEvents();
    }
    void editingPanelSignalsOnlyBarsThatMove();
    void suspensionEndsOnEveryWayOut_data();
    void suspensionEndsOnEveryWayOut();
    void marksRowSelectsOnlyAnotherMark();
    void nameBoxShrinksOnlyItsOwnTexts_data();
    void nameBoxShrinksOnlyItsOwnTexts();
    void nameBoxFollowsTheInheritedFont_data();
    void nameBoxFollowsTheInheritedFont();
    void growthFitsTheScreen_data();
    void growthFitsTheScreen();
    void colourBarSharesOutItsWidth_data();
    void colourBarSharesOutItsWidth();
    void removedHeightComesOutOfTheLine();

private:
    QFont m_defaultFont;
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

// A name box of the main window's size, with a plain line edit of the same size beside it to
// show what the text needs in the inherited font.
struct NameBoxFixture {
    QWidget area;
    NameBox* box = new NameBox(&area);
    QLineEdit* plain = new QLineEdit(&area);

    explicit NameBoxFixture(const QFont& font = {})
    {
        if (font.resolveMask() != 0)
            area.setFont(font);
        const int width = mainlayout::ColumnWidth - 8;
        box->setGeometry(4, 8, width, 22);
        plain->setGeometry(4, 40, width, 22);
        area.resize(mainlayout::ColumnWidth, 70);
        area.show();
    }

    // Shows text as a file gives it, however long.
    void show(const QString& text)
    {
        box->setName(text);
        plain->setText(text);
    }
    // The text is wider than the box at the inherited font.
    bool cutWhenInherited() const { return textFitSize(plain).width() > plain->width(); }
    bool fitsWhole() const { return textFitSize(box).width() <= box->width(); }
    bool hasInheritedFont() const { return box->font() == area.font(); }
};

QFont withPointSize(double points)
{
    QFont font;
    font.setPointSizeF(points);
    return font;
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

void TestMainWindowParts::nameBoxShrinksOnlyItsOwnTexts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("own");
    QTest::newRow("not-javascript-colour") << NotJavaScriptColour << true;
    QTest::newRow("type-a-colour-name") << TypeAColourName << true;
    QTest::newRow("one-letter-longer") << QStringLiteral("Not JavaScript colourX") << false;
    QTest::newRow("other-case") << QStringLiteral("Not JavaScript Colour") << false;
    QTest::newRow("typed-short") << QStringLiteral("tomato") << false;
    QTest::newRow("long") << QStringLiteral("A very long colour name from a file") << false;
}

// At 12 points neither of the program's texts fits a 120-pixel name box: they shrink to fit
// whole; a name the user typed keeps the inherited font, however long.
void TestMainWindowParts::nameBoxShrinksOnlyItsOwnTexts()
{
    QFETCH(QString, text);
    QFETCH(bool, own);
    NameBoxFixture f(withPointSize(12));
    f.show(NotJavaScriptColour);
    QVERIFY(f.cutWhenInherited());
    QVERIFY(f.fitsWhole());
    QCOMPARE_LT(f.box->font().pointSizeF(), f.area.font().pointSizeF());
    QCOMPARE(f.box->font().family(), f.area.font().family());

    f.show(text);
    const bool cut = f.cutWhenInherited();
    if (own) {
        QVERIFY(cut);
        QVERIFY(f.fitsWhole());
        QCOMPARE_LT(f.box->font().pointSizeF(), f.area.font().pointSizeF());
        // Just small enough: a quarter point larger would not fit.
        QFont larger = f.box->font();
        larger.setPointSizeF(larger.pointSizeF() + 0.25);
        f.plain->setFont(larger);
        QVERIFY(f.cutWhenInherited());
        f.plain->setFont(QFont());
    } else {
        QVERIFY(f.hasInheritedFont());
        QCOMPARE(f.box->font().pointSizeF(), 12.0);
        QCOMPARE(f.fitsWhole(), !cut);
    }
    QCOMPARE(f.box->text(), text);

    // Wide enough, the box shows every text in the inherited font; narrow again, it fits afresh.
    f.box->resize(600, f.box->height());
    QVERIFY(f.hasInheritedFont());
    QVERIFY(f.fitsWhole());
    f.box->resize(f.plain->width(), f.box->height());
    QCOMPARE(f.hasInheritedFont(), !own);
    QCOMPARE(f.fitsWhole(), own || !cut);
}

void TestMainWindowParts::nameBoxFollowsTheInheritedFont_data()
{
    QTest::addColumn<bool>("byApplication");
    QTest::newRow("application-font") << true;
    QTest::newRow("window-font") << false;
}

// A shrunk box follows every change of the font it inherits: to a size where the text fits,
// to a larger one, and to a font sized in pixels.
void TestMainWindowParts::nameBoxFollowsTheInheritedFont()
{
    QFETCH(bool, byApplication);
    NameBoxFixture f;
    const auto changeFont = [&](const QFont& font) {
        if (byApplication) {
            QApplication::setFont(font);
            QCoreApplication::processEvents(); // the windows hear of it by a posted event
        } else {
            f.area.setFont(font);
        }
    };
    changeFont(withPointSize(12));
    f.show(NotJavaScriptColour);
    QVERIFY(f.cutWhenInherited());
    QVERIFY(f.fitsWhole());
    QCOMPARE_LT(f.box->font().pointSizeF(), 12.0);

    changeFont(withPointSize(6));
    QVERIFY(!f.cutWhenInherited());
    QVERIFY(f.hasInheritedFont());
    QCOMPARE(f.box->font().pointSizeF(), 6.0);

    changeFont(withPointSize(14));
    QVERIFY(f.cutWhenInherited());
    QVERIFY(f.fitsWhole());
    QCOMPARE_LT(f.box->font().pointSizeF(), 14.0);

    QFont pixels;
    pixels.setPixelSize(18);
    changeFont(pixels);
    QVERIFY(f.cutWhenInherited());
    QVERIFY(f.fitsWhole());
    QCOMPARE_LT(f.box->font().pixelSize(), 18);
    QCOMPARE_GT(f.box->font().pixelSize(), 0);

    // A typed name takes the inherited font back.
    f.show(QStringLiteral("tomato"));
    QVERIFY(f.hasInheritedFont());
    QCOMPARE(f.box->font().pixelSize(), 18);
}

HUEBIX_GUI_TEST_MAIN(TestMainWindowParts, QApplication)
void TestMainWindowParts::growthFitsTheScreen_data()
{
    QTest::addColumn<double>("need");
    QTest::addColumn<double>("room");
    QTest::addColumn<double>("growth");
    QTest::newRow("usual-font") << 1.0 << 2.0 << 1.0;
    QTest::newRow("texts-smaller-than-usual") << 0.8 << 2.0 << 1.0;
    QTest::newRow("small-screen-usual-font") << 1.0 << 0.7 << 1.0;
    QTest::newRow("a-little-more-takes-one-step") << 1.01 << 2.0 << 25.0 / 24;
    QTest::newRow("need-on-a-step") << 1.25 << 2.0 << 1.25;
    QTest::newRow("step-beyond-room-takes-the-room") << 1.22 << 1.24 << 1.24;
    QTest::newRow("room-below-need-keeps-need") << 1.5 << 1.2 << 1.5;
}

void TestMainWindowParts::growthFitsTheScreen()
{
    QFETCH(double, need);
    QFETCH(double, room);
    QFETCH(double, growth);
    QCOMPARE(chooseGrowth(need, room), growth);
}

void TestMainWindowParts::colourBarSharesOutItsWidth_data()
{
    QTest::addColumn<int>("width");
    QTest::newRow("usual") << 768;
    QTest::newRow("one-pixel-more") << 769;
    QTest::newRow("uneven") << 845;
    QTest::newRow("twice") << 1536;
}

void TestMainWindowParts::colourBarSharesOutItsWidth()
{
    QFETCH(int, width);
    ColourBar bar;
    std::array<Rgb, ColourBar::CellCount> cells{};
    for (int i = 0; i < ColourBar::CellCount; ++i)
        cells[static_cast<size_t>(i)] = Rgb{i, 255 - i, i / 2};
    bar.setCells(cells);
    bar.setBarSize(QSize(width, 20));
    QCOMPARE(bar.size(), QSize(width, 20));
    // The cells tile the bar, none more than a pixel wider than another, and a point in a
    // cell is that cell for the mouse and for the eye.
    const QImage shot = bar.grab().toImage();
    int left = 0;
    for (int i = 0; i < ColourBar::CellCount; ++i) {
        const QRect r = bar.cellRect(i);
        QCOMPARE(r.left(), left);
        QVERIFY2(r.width() == width / 256 || r.width() == width / 256 + 1, qPrintable(QString::number(i)));
        QCOMPARE(bar.cellAt(r.left()), i);
        QCOMPARE(bar.cellAt(r.right()), i);
        const Rgb c = cells[static_cast<size_t>(i)];
        QCOMPARE(shot.pixelColor(r.left(), 10), QColor(c.red, c.green, c.blue));
        QCOMPARE(shot.pixelColor(r.right(), 10), QColor(c.red, c.green, c.blue));
        left = r.left() + r.width();
    }
    QCOMPARE(left, width);
    QCOMPARE(bar.cellAt(-1), -1);
    QCOMPARE(bar.cellAt(width), -1);
}

void TestMainWindowParts::removedHeightComesOutOfTheLine()
{
    QWidget root;
    root.resize(100, 200);
    auto* above = new QWidget(&root);
    above->setGeometry(0, 0, 100, 20);
    auto* across = new QWidget(&root);
    across->setGeometry(0, 30, 100, 60);
    auto* inner = new QWidget(across);
    inner->setGeometry(4, 4, 92, 52);
    auto* below = new QWidget(&root);
    below->setGeometry(0, 100, 100, 50);
    removeHeight(&root, 60, 25);
    QCOMPARE(above->geometry(), QRect(0, 0, 100, 20));
    QCOMPARE(across->geometry(), QRect(0, 30, 100, 35));
    QCOMPARE(inner->geometry(), QRect(4, 4, 92, 27));
    QCOMPARE(below->geometry(), QRect(0, 75, 100, 50));
}

#include "tst_mainwindowparts.moc"
