// SPDX-License-Identifier: GPL-3.0-or-later
// The palette document: signals on real changes only, the changed state as edits, fills and
// saves move it, and a palette from another program that stays changed until saved.
#include "palette/palettedocument.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using namespace huebix;

class TestPaletteDocument : public QObject {
    Q_OBJECT
private slots:
    void fillTakesTheLoadedMarks();
    void settersSignalOnlyRealChanges();
    void changedStateFollowsEditsAndTheirReversal();
    void unsavedFillStaysChangedUntilWritten();
    void failedWriteKeepsThePaletteChanged();
};

namespace {
PaletteDocument* filledWithDefaults(QObject* parent)
{
    auto* document = new PaletteDocument(parent);
    document->resetToDefaults();
    document->fillFromLoaded();
    return document;
}
} // namespace

void TestPaletteDocument::fillTakesTheLoadedMarks()
{
    PaletteDocument document;
    document.selectMark(4);
    document.resetToDefaults();
    QSignalSpy colours(&document, &PaletteDocument::colourChanged);
    QSignalSpy names(&document, &PaletteDocument::nameChanged);
    document.fillFromLoaded();
    QCOMPARE(document.colours(), document.state().loadedColours);
    QCOMPARE(document.names(), document.state().loadedNames);
    QCOMPARE(document.colour(5), (Rgb{255, 0, 255}));
    QCOMPARE(document.selectedMark(), 0);
    QVERIFY(!document.isChanged());
    // From an empty document every mark changes, the last mark first.
    QCOMPARE(colours.size(), MarkCount);
    QCOMPARE(colours.first().first().toInt(), MarkCount - 1);
    QCOMPARE(names.size(), MarkCount);
}

void TestPaletteDocument::settersSignalOnlyRealChanges()
{
    QObject owner;
    PaletteDocument* document = filledWithDefaults(&owner);
    QSignalSpy colours(document, &PaletteDocument::colourChanged);
    QSignalSpy names(document, &PaletteDocument::nameChanged);
    QSignalSpy selection(document, &PaletteDocument::selectedMarkChanged);
    document->setColour(2, Rgb{0, 255, 0}); // its colour already
    document->setName(2, QStringLiteral("Type a colour name"));
    document->selectMark(0);
    QVERIFY(colours.isEmpty() && names.isEmpty() && selection.isEmpty());
    document->setColour(2, Rgb{0, 254, 0});
    document->setName(3, QStringLiteral("Sea"));
    document->selectMark(3);
    QCOMPARE(colours.size(), 1);
    QCOMPARE(colours.first().first().toInt(), 2);
    QCOMPARE(names.size(), 1);
    QCOMPARE(names.first().first().toInt(), 3);
    QCOMPARE(selection.size(), 1);
    QCOMPARE(document->selectedColour(), (Rgb{0, 255, 255}));

    // setMarks signals the marks that differ, and nothing else.
    colours.clear();
    names.clear();
    PaletteMarks marks = document->marks();
    marks.colours[5] = Rgb{1, 2, 3};
    document->setMarks(marks);
    QCOMPARE(colours.size(), 1);
    QCOMPARE(colours.first().first().toInt(), 5);
    QVERIFY(names.isEmpty());
}

void TestPaletteDocument::changedStateFollowsEditsAndTheirReversal()
{
    QObject owner;
    PaletteDocument* document = filledWithDefaults(&owner);
    QSignalSpy changed(document, &PaletteDocument::changedStateChanged);
    document->setColour(0, Rgb{1, 1, 1});
    document->setColour(0, Rgb{2, 2, 2}); // still changed: no second signal
    QVERIFY(document->isChanged());
    document->setColour(0, Rgb{255, 0, 0});
    QVERIFY(!document->isChanged());
    // The two placeholders count as the same name.
    document->setName(1, QStringLiteral("Not JavaScript colour"));
    QVERIFY(!document->isChanged());
    document->setName(1, QStringLiteral("type a colour name"));
    QVERIFY(document->isChanged());
    QCOMPARE(changed.size(), 3);
    QCOMPARE(changed.at(0).first().toBool(), true);
    QCOMPARE(changed.at(1).first().toBool(), false);
    QCOMPARE(changed.at(2).first().toBool(), true);
}

void TestPaletteDocument::unsavedFillStaysChangedUntilWritten()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    PaletteDocument document;
    document.resetToDefaults();
    document.fileState().loadedColours[0] = Rgb{1, 2, 3};
    document.fillFromLoaded(true);
    QVERIFY(document.isChanged());
    // No edit and no undo of one brings it to "unchanged": only a save does.
    document.setColour(0, Rgb{4, 5, 6});
    document.setColour(0, Rgb{1, 2, 3});
    QVERIFY(document.isChanged());
    const QString path = folder.filePath(QStringLiteral("imported.txt"));
    QVERIFY(document.writeTo(path, QString()));
    QVERIFY(!document.isChanged());
    QCOMPARE(document.fileStamp().path, path);
    QCOMPARE(document.state().savedColours[0], (Rgb{1, 2, 3}));
    // A fill of the same marks as a palette of Huebix's own is unchanged at once.
    document.fillFromLoaded(true);
    QVERIFY(document.isChanged());
    document.fillFromLoaded(false);
    QVERIFY(!document.isChanged());
}

void TestPaletteDocument::failedWriteKeepsThePaletteChanged()
{
    QObject owner;
    PaletteDocument* document = filledWithDefaults(&owner);
    document->setName(0, QStringLiteral("Brick"));
    QVERIFY(!document->writeTo(QStringLiteral("/nonexistent-folder/palette.txt"), QString()));
    QVERIFY(document->isChanged());
    QCOMPARE(document->state().savedNames[0], QStringLiteral("Type a colour name"));
}

QTEST_GUILESS_MAIN(TestPaletteDocument)
#include "tst_palettedocument.moc"
