// SPDX-License-Identifier: GPL-3.0-or-later
// Merging pointer moves into at most one screen read per frame, as a pick drag does.
#include "mainwindow/movecoalescer.h"

#include <QElapsedTimer>
#include <QList>
#include <QtTest>

using namespace huebix;

namespace {

// Every read with the time it came, and the position posted last before it.
struct ReadLog {
    struct Read {
        QPointF position;
        QPointF latestPosted;
        qint64 atMs;
    };
    QElapsedTimer clock;
    QPointF latestPosted;
    QList<Read> reads;

    ReadLog() { clock.start(); }
    MoveCoalescer::Reader reader()
    {
        return [this](QPointF position) { reads.append(Read{position, latestPosted, clock.elapsed()}); };
    }
    QList<QPointF> positions() const
    {
        QList<QPointF> all;
        for (const Read& read : reads)
            all.append(read.position);
        return all;
    }
};

constexpr int FrameMs = 20;
constexpr qint64 FrameNs = FrameMs * 1000000LL;
constexpr qint64 SecondNs = 1000000000LL;

} // namespace

class TestMoveCoalescer : public QObject {
    Q_OBJECT
private slots:
    void firstMoveIsReadAtOnce();
    void movesFasterThanAFrameAreReadWhileTheyContinue();
    void flushReadsTheLastMoveOnce();
    void discardForgetsTheWaitingMove();
};

void TestMoveCoalescer::firstMoveIsReadAtOnce()
{
    ReadLog log;
    MoveCoalescer moves(log.reader());
    moves.setFrameInterval(SecondNs);
    moves.post(QPointF(3, 4));
    QVERIFY(log.reads.isEmpty()); // never inside post(): the pointer event is handled first
    // Read on the next pass of the event loop, long before a frame of a second is over.
    QTRY_COMPARE_WITH_TIMEOUT(log.positions(), (QList<QPointF>{QPointF(3, 4)}), 900);
}

// A drag delivers moves far faster than the screen refreshes: the preview must follow
// during the drag, frame by frame, not only once the pointer rests.
void TestMoveCoalescer::movesFasterThanAFrameAreReadWhileTheyContinue()
{
    ReadLog log;
    MoveCoalescer moves(log.reader());
    moves.setFrameInterval(FrameNs);

    QElapsedTimer streaming;
    streaming.start();
    int x = 0;
    while (streaming.elapsed() < 12 * FrameMs) {
        log.latestPosted = QPointF(++x, 0);
        moves.post(log.latestPosted);
        QTest::qWait(1); // the next move comes well within the frame
    }
    const qsizetype readWhileMoving = log.reads.size();
    QVERIFY2(readWhileMoving >= 3, qPrintable(QStringLiteral("%1 reads during %2 moves over %3 ms")
                                                  .arg(readWhileMoving)
                                                  .arg(x)
                                                  .arg(streaming.elapsed())));
    QVERIFY(readWhileMoving < x); // merged, not one read per move

    // When the moves stop, the last one is still read.
    QTRY_COMPARE(log.reads.constLast().position, QPointF(x, 0));

    for (qsizetype i = 0; i < log.reads.size(); ++i) {
        const ReadLog::Read& read = log.reads.at(i);
        // Each read is of the newest position, never of one already overtaken.
        QCOMPARE(read.position, read.latestPosted);
        // At most one read a frame (a millisecond of slack for the timer's rounding).
        if (i > 0)
            QVERIFY2(read.atMs - log.reads.at(i - 1).atMs >= FrameMs - 1,
                     qPrintable(QStringLiteral("reads %1 ms apart").arg(read.atMs - log.reads.at(i - 1).atMs)));
    }
}

// Releasing the button reads the last move at once, whatever the frame's time.
void TestMoveCoalescer::flushReadsTheLastMoveOnce()
{
    ReadLog log;
    MoveCoalescer moves(log.reader());
    moves.setFrameInterval(SecondNs);
    moves.post(QPointF(1, 1));
    QTRY_COMPARE(log.reads.size(), 1); // a read has just been made: the next waits a frame
    moves.post(QPointF(2, 2));
    moves.post(QPointF(3, 3));
    QCOMPARE(log.reads.size(), 1);

    moves.flush();
    QCOMPARE(log.positions(), (QList<QPointF>{QPointF(1, 1), QPointF(3, 3)}));
    moves.flush(); // nothing waits any more
    QCOMPARE(log.reads.size(), 2);
}

void TestMoveCoalescer::discardForgetsTheWaitingMove()
{
    ReadLog log;
    MoveCoalescer moves(log.reader());
    moves.setFrameInterval(FrameNs);
    moves.post(QPointF(5, 5));
    moves.discard();
    moves.flush();
    QVERIFY(log.reads.isEmpty());
    // The next move is read as usual, and the forgotten one never is.
    moves.post(QPointF(6, 6));
    QTRY_COMPARE(log.reads.size(), 1);
    QCOMPARE(log.reads.constFirst().position, QPointF(6, 6));
}

QTEST_GUILESS_MAIN(TestMoveCoalescer)
#include "tst_movecoalescer.moc"
