// SPDX-License-Identifier: GPL-3.0-or-later
// Painting at most once per display frame: changes faster than the frame are painted
// together, the last one always, and what the controls say is never held back.
#include "mainwindowfixture.h"
#include "colour/codeformats.h"
#include "mainwindow/colourbar.h"
#include "mainwindow/framepacer.h"

#include <QElapsedTimer>
#include <QPainter>
#include <QtTest>

using namespace huebix;
using namespace huebix::testing;

namespace {

// Counts a widget's paints and notes what a probe said at each one.
class PaintLog : public QObject {
public:
    PaintLog(QWidget* watched, std::function<int()> probe)
        : m_probe(std::move(probe))
    {
        watched->installEventFilter(this);
    }
    QList<int> painted;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            painted.append(m_probe());
        return false;
    }

private:
    std::function<int()> m_probe;
};

// A frame long enough that no loaded machine runs past it while a test makes its changes.
constexpr qint64 LongFrameNs = 400LL * 1000 * 1000;

} // namespace

class TestFramePacer : public QObject {
    Q_OBJECT
private slots:
    void changesWithinAFrameArePaintedOnceAndLast();
    void aChangeAfterAQuietFrameIsPaintedAtOnce();
    void heldPaintsStayAFrameApart();
    void dragShowsEveryValueAtOnceAndPaintsTheLast();
    void colourBarPaintsEveryCellWhole_data();
    void colourBarPaintsEveryCellWhole();
};

void TestFramePacer::changesWithinAFrameArePaintedOnceAndLast()
{
    QWidget window;
    auto* child = new QWidget(&window);
    child->setGeometry(0, 0, 40, 40);
    window.resize(80, 80);
    FramePacer pacer(&window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    pacer.setFrameInterval(LongFrameNs);
    pacer.paintNow(); // a frame starts now
    int value = 0;
    PaintLog log(child, [&value] { return value; });
    for (value = 1; value <= 10; ++value) {
        child->update();
        QCoreApplication::processEvents();
    }
    --value;
    QVERIFY(log.painted.isEmpty());
    QVERIFY(pacer.isHolding());
    QTRY_COMPARE(log.painted, QList<int>{10});
    QVERIFY(!pacer.isHolding());
}

void TestFramePacer::aChangeAfterAQuietFrameIsPaintedAtOnce()
{
    QWidget window;
    window.resize(80, 80);
    FramePacer pacer(&window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    pacer.setFrameInterval(20LL * 1000 * 1000);
    pacer.paintNow();
    QTest::qWait(60);
    PaintLog log(&window, [] { return 1; });
    window.update();
    QCoreApplication::processEvents();
    QCOMPARE(log.painted.size(), 1);
    QVERIFY(!pacer.isHolding());
}

void TestFramePacer::heldPaintsStayAFrameApart()
{
    QWidget window;
    window.resize(80, 80);
    FramePacer pacer(&window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    pacer.setFrameInterval(LongFrameNs);
    QElapsedTimer clock;
    QList<qint64> paintedAt;
    PaintLog log(&window, [&] {
        paintedAt.append(clock.nsecsElapsed());
        return 0;
    });
    pacer.paintNow(); // a frame starts now
    clock.start();
    // A change just after a held paint waits a whole frame again, as one in a drag does.
    for (qsizetype held = 1; held <= 3; ++held) {
        window.update();
        QCoreApplication::processEvents();
        QVERIFY2(pacer.isHolding(), qPrintable(QStringLiteral("paint %1 was not held").arg(held)));
        QTRY_COMPARE(paintedAt.size(), held);
    }
    // The timer counts whole milliseconds, rounded down.
    constexpr qint64 slack = 2LL * 1000 * 1000;
    QVERIFY(paintedAt[0] >= LongFrameNs - slack);
    for (qsizetype i = 1; i < paintedAt.size(); ++i)
        QVERIFY2(paintedAt[i] - paintedAt[i - 1] >= LongFrameNs - slack, qPrintable(QString::number(paintedAt[i] - paintedAt[i - 1])));
}

void TestFramePacer::dragShowsEveryValueAtOnceAndPaintsTheLast()
{
    MainWindowFixture f;
    auto* pacer = f.window->findChild<FramePacer*>();
    QVERIFY(pacer);
    QScrollBar* red = f.bar("hsbRed");
    f.window->setScrollBars(0, 40, 200);
    QCoreApplication::processEvents();
    pacer->setFrameInterval(LongFrameNs);
    pacer->paintNow();
    auto* bar = f.find<ColourBar>("lblColorBar");
    PaintLog barLog(bar, [bar] { return bar->cell(0).green; });
    PaintLog sampleLog(f.element<QWidget>("picSample", 0), [red] { return red->value(); });

    const QListWidget* list = f.find<QListWidget>("lstAutocopy");
    red->setSliderDown(true);
    for (int v = 1; v <= 30; ++v) {
        red->setSliderPosition(v);
        QCoreApplication::processEvents();
        // The texts are right at once: the clipboard reads them, not the screen.
        QCOMPARE(f.box("txtSetRed")->text(), QString::number(v));
        QCOMPARE(f.box("txtSetGreen")->text(), QStringLiteral("40"));
        QCOMPARE(f.clipboardLabel(), formatCodeText(list->currentRow(), v, 40, 200, f.window->settings().customFormat));
        QCOMPARE(f.window->testSeam().colourBar()[0], (Rgb{0, 40 - v, 200 - v}));
    }
    red->setSliderDown(false);
    QVERIFY(barLog.painted.isEmpty());
    QTRY_COMPARE(sampleLog.painted, QList<int>{30});
    QCOMPARE(barLog.painted, QList<int>{10});
}

void TestFramePacer::colourBarPaintsEveryCellWhole_data()
{
    QTest::addColumn<QSize>("cellSize");
    QTest::newRow("3 x 20") << QSize(3, 20);
    QTest::newRow("5 x 27") << QSize(5, 27);
    QTest::newRow("1 x 1") << QSize(1, 1);
}

void TestFramePacer::colourBarPaintsEveryCellWhole()
{
    QFETCH(QSize, cellSize);
    ColourBar bar;
    bar.setCellSize(cellSize);
    std::array<Rgb, ColourBar::CellCount> cells{};
    for (int i = 0; i < ColourBar::CellCount; ++i)
        cells[static_cast<size_t>(i)] = Rgb{i, 255 - i, (i * 7) % 256};
    bar.setCells(cells);
    const QImage image = bar.grab().toImage();
    QCOMPARE(image.size(), QSize(ColourBar::CellCount * cellSize.width(), cellSize.height()));
    for (int i = 0; i < ColourBar::CellCount; ++i) {
        const QRect r = bar.cellRect(i);
        const Rgb& c = cells[static_cast<size_t>(i)];
        const QColor expected(c.red, c.green, c.blue);
        for (const QPoint p : {r.topLeft(), r.topRight(), r.bottomLeft(), r.bottomRight()}) {
            if (image.pixelColor(p) != expected)
                QFAIL(qPrintable(QStringLiteral("cell %1 at %2,%3 is %4, not %5")
                                     .arg(i).arg(p.x()).arg(p.y())
                                     .arg(image.pixelColor(p).name(), expected.name())));
        }
    }
}

QTEST_MAIN(TestFramePacer)
#include "tst_framepacer.moc"
