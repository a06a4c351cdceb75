// SPDX-License-Identifier: GPL-3.0-or-later
// Export and Import on the main window, and colours dragged onto the samples and off the
// clipboard label.
#include "mainwindowfixture.h"
#include "testenvironment.h"
#include "testfiles.h"

#include "mainwindow/huebixapplication.h"
#include "mainwindow/coloursample.h"
#include "mainwindow/unexpectederror.h"
#include "palette/palettefile.h"
#include "palette/palettelines.h"

#include <QApplication>
#include <QCheckBox>
#include <QDrag>
#include <QDropEvent>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QTemporaryDir>
#include <QtTest>

using namespace huebix;
using namespace huebix::testing;

Q_DECLARE_METATYPE(huebix::MessageAnswer)

namespace {
QByteArray dataFile(const char* name)
{
    return readAll(QStringLiteral(HUEBIX_TEST_DATA "/") + QLatin1String(name));
}

const QString SaveQuestion = QStringLiteral("The palette has been changed. Do you want to save it?");

// Gives the marks the names and colours of the exchange.* golden files, through the controls.
void enterGoldenPalette(MainWindowFixture& f)
{
    const char* names[] = {"Gold", "Type a colour name", "Not JavaScript colour", "Café Crème", "Gold",
                           "\xF0\x9F\x8C\xB9 Rose!"};
    const Rgb colours[] = {{255, 204, 0}, {255, 0, 0}, {0, 128, 255}, {12, 34, 56}, {1, 2, 3}, {250, 128, 114}};
    for (int m = MarkCount - 1; m >= 0; --m) {
        f.selectMark(m);
        f.setColour(colours[m].red, colours[m].green, colours[m].blue);
        f.nameBox(m)->setText(QString::fromUtf8(names[m]));
    }
}

MarkColourTable markColours(const MainWindowFixture& f)
{
    return f.window->paletteState().markColours;
}

// Sends a drag entering the sample and, when it is accepted, the drop, as a drag from
// another program delivers them.
bool dropOn(QWidget* target, QMimeData& data)
{
    const QPoint centre = target->rect().center();
    QDragEnterEvent enter(centre, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    if (!enter.isAccepted())
        return false;
    QDragMoveEvent move(centre, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &move);
    QDropEvent drop(QPointF(centre), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
    return drop.isAccepted();
}
} // namespace

class TestExchange : public QObject {
    Q_OBJECT
private slots:
    void init();
    void fileMenuHasTheNewItems();
    void exportWritesTheChosenFormat_data();
    void exportWritesTheChosenFormat();
    void exportAsksBeforeReplacingUnderAnAddedExtension();
    void failedExportIsReported();
    void importAsksTheClosingQuestion_data();
    void importAsksTheClosingQuestion();
    void importGivesANewUnsavedPalette();
    void importCutsNamesASaveCannotKeep();
    void importRefusals_data();
    void importRefusals();
    void exportThenImportGivesTheSamePalette_data();
    void exportThenImportGivesTheSamePalette();
    void dropOnASample_data();
    void dropOnASample();
    void dropOfSomethingElseIsTurnedAway();
    void dragFromTheClipboardLabel();
    void colourPickModeLocksImportButNotDrops();

private:
    TestFolder m_dir;
    QString path(const QString& name) const { return m_dir->filePath(name); }
};

void TestExchange::init()
{
    m_dir.renew();
}

void TestExchange::fileMenuHasTheNewItems()
{
    MainWindowFixture f(false);
    QMenu* file = f.window->menuBar()->findChild<QMenu*>(QStringLiteral("mnuFile"));
    QVERIFY(file);
    QStringList order;
    for (QAction* action : file->actions())
        order.append(action->isSeparator() ? QStringLiteral("-") : action->objectName());
    QCOMPARE(order, (QStringList{"mnuFileNew", "mnuFileOpen", "mnuFileOpenInNotepad", "mnuFileImport",
                                 "mnuFileSave", "mnuFileSaveAs", "mnuFileExport", "-", "mnuFileExit"}));
    QCOMPARE(f.action("mnuFileExport")->text().remove(QLatin1Char('&')),
             QStringLiteral("Export Palette..."));
    QCOMPARE(f.action("mnuFileExport")->shortcut(), QKeySequence(QStringLiteral("Ctrl+E")));
    QCOMPARE(f.action("mnuFileImport")->text().remove(QLatin1Char('&')), QStringLiteral("Import Palette..."));
    QCOMPARE(f.action("mnuFileImport")->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+O")));
    f.window->close();
}

void TestExchange::exportWritesTheChosenFormat_data()
{
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<int>("filter");
    QTest::addColumn<QString>("written");
    QTest::addColumn<QString>("golden");
    QTest::newRow("gimp by extension") << "exchange.gpl" << 2 << "exchange.gpl" << "exchange.gpl";
    QTest::newRow("adobe by filter") << "exchange" << 1 << "exchange.ase" << "exchange.ase";
    QTest::newRow("css by filter") << "exchange" << 2 << "exchange.css" << "exchange.css";
}

void TestExchange::exportWritesTheChosenFormat()
{
    QFETCH(QString, chosen);
    QFETCH(int, filter);
    QFETCH(QString, written);
    QFETCH(QString, golden);
    MainWindowFixture f;
    enterGoldenPalette(f);
    const bool changedBefore = f.window->isPaletteChanged();
    f.platform.files.answers.enqueue(path(chosen));
    f.platform.files.selectedFilters.enqueue(filter);
    f.action("mnuFileExport")->trigger();

    QCOMPARE(f.platform.files.calls.size(), 1);
    const auto call = f.platform.files.calls.first();
    QCOMPARE(call.kind, QStringLiteral("save"));
    QCOMPARE(call.title, QStringLiteral("Export Palette"));
    QCOMPARE(call.initialFolder, f.window->settings().standardFolder);
    QCOMPARE(call.filters, (QStringList{"GIMP palette (*.gpl)", "Adobe Swatch Exchange (*.ase)",
                                        "CSS custom properties (*.css)"}));
    QVERIFY(f.platform.messages.calls.isEmpty());
    QCOMPARE(readAll(path(written)), dataFile(qPrintable(golden)));
    // An export is a copy: the palette keeps its caption, file and changed state.
    QCOMPARE(f.window->windowTitle(), QStringLiteral("Huebix - New palette"));
    QVERIFY(f.window->paletteState().paletteFilePath.isEmpty());
    QCOMPARE(f.window->isPaletteChanged(), changedBefore);
    f.platform.messages.answers.enqueue(MessageAnswer::No);
    f.window->close();
}

void TestExchange::exportAsksBeforeReplacingUnderAnAddedExtension()
{
    MainWindowFixture f;
    const QString target = path(QStringLiteral("colours.txt.gpl"));
    writeFile(target, "keep me");
    f.platform.files.answers.enqueue(path(QStringLiteral("colours.txt")));
    f.platform.messages.answers.enqueue(MessageAnswer::No);
    f.action("mnuFileExport")->trigger();
    QCOMPARE(f.platform.messages.calls.size(), 1);
    QCOMPARE(f.platform.messages.calls.first().text,
             target + QStringLiteral(" already exists.\r\nDo you want to replace it?"));
    QCOMPARE(readAll(target), QByteArray("keep me"));

    f.platform.files.answers.enqueue(path(QStringLiteral("colours.txt")));
    f.platform.messages.answers.enqueue(MessageAnswer::Yes);
    f.action("mnuFileExport")->trigger();
    QVERIFY(readAll(target).startsWith("GIMP Palette\nName: colours.txt\n"));
    QVERIFY(!QFile::exists(path(QStringLiteral("colours.txt"))));
    f.window->close();
}

void TestExchange::failedExportIsReported()
{
    MainWindowFixture f;
    // A folder where the file should go cannot be replaced by a file.
    const QString folder = path(QStringLiteral("taken.css"));
    QVERIFY(QDir().mkdir(folder));
    f.platform.files.answers.enqueue(folder);
    f.action("mnuFileExport")->trigger();
    QCOMPARE(f.platform.messages.calls.size(), 1);
    const MessageCall& call = f.platform.messages.calls.first();
    QCOMPARE(call.text, QStringLiteral("The palette could not be exported to\r\n") + folder + QStringLiteral("."));
    QCOMPARE(call.title, QStringLiteral("Huebix"));
    QCOMPARE(call.icon, MessageIcon::Exclamation);
    QCOMPARE(call.buttons, MessageButtons::Ok);
    QVERIFY(QFileInfo(folder).isDir());
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList{"taken.css"});
    f.window->close();
}

void TestExchange::importAsksTheClosingQuestion_data()
{
    QTest::addColumn<MessageAnswer>("answer");
    QTest::addColumn<int>("dialogs");
    QTest::addColumn<bool>("imported");
    QTest::newRow("cancel keeps everything") << MessageAnswer::Cancel << 0 << false;
    QTest::newRow("no imports") << MessageAnswer::No << 1 << true;
    QTest::newRow("yes with a cancelled save stops") << MessageAnswer::Yes << 1 << false;
}

void TestExchange::importAsksTheClosingQuestion()
{
    QFETCH(MessageAnswer, answer);
    QFETCH(int, dialogs);
    QFETCH(bool, imported);
    const QString file = path(QStringLiteral("in.gpl"));
    writeFile(file, "GIMP Palette\n1 2 3\tImported\n");
    MainWindowFixture f;
    f.setColour(8, 8, 8);
    f.platform.messages.answers.enqueue(answer);
    f.platform.files.answers.enqueue(file); // the open dialog, or Save As after Yes (then cancelled)
    if (answer == MessageAnswer::Yes)
        f.platform.files.answers.head() = QString();
    f.action("mnuFileImport")->trigger();
    QCOMPARE(f.platform.messages.calls.first().text, SaveQuestion);
    QCOMPARE(f.platform.files.calls.size(), dialogs);
    QCOMPARE(f.window->paletteState().markColours[0], (imported ? Rgb{1, 2, 3} : Rgb{8, 8, 8}));
    f.platform.messages.answers.enqueue(MessageAnswer::No);
    f.window->close();
}

void TestExchange::importGivesANewUnsavedPalette()
{
    const QString saved = path(QStringLiteral("saved.txt"));
    MainWindowFixture f;
    f.platform.files.answers.enqueue(saved);
    f.action("mnuFileSaveAs")->trigger();
    f.selectMark(4);
    QVERIFY(!f.window->isPaletteChanged());

    f.platform.files.answers.enqueue(QStringLiteral(HUEBIX_TEST_DATA "/adobe-group-cmyk.ase"));
    f.action("mnuFileImport")->trigger();
    QVERIFY(f.platform.messages.calls.isEmpty()); // unchanged: no closing question
    const auto& call = f.platform.files.calls.last();
    QCOMPARE(call.kind, QStringLiteral("open"));
    QCOMPARE(call.title, QStringLiteral("Import Palette"));
    QCOMPARE(call.initialFolder, f.window->settings().standardFolder);
    QCOMPARE(call.filters, (QStringList{"Palettes (*.gpl *.ase)", "GIMP palette (*.gpl)",
                                        "Adobe Swatch Exchange (*.ase)"}));

    QCOMPARE(f.window->windowTitle(), QStringLiteral("Huebix - New palette"));
    QVERIFY(f.window->paletteState().paletteFilePath.isEmpty());
    QCOMPARE(f.window->paletteState().selectedMark, 0);
    QVERIFY(f.element<QAbstractButton>("optColor", 0)->isChecked());
    QCOMPARE(f.bar("hsbRed")->value(), 51);
    QCOMPARE(f.bar("hsbGreen")->value(), 153);
    QCOMPARE(f.bar("hsbBlue")->value(), 255);
    QCOMPARE(markColours(f)[2], (Rgb{255, 0, 64}));
    QCOMPARE(markColours(f)[5], (Rgb{255, 0, 255})); // the default palette's sixth colour
    QCOMPARE(f.nameBox(1)->text(), QStringLiteral("Mid grey"));
    QCOMPARE(f.nameBox(2)->text(), QStringLiteral("Type a colour name"));
    QVERIFY(f.window->isPaletteChanged());
    QCOMPARE(readAll(saved).left(10), QByteArray("THIS FILE ")); // the saved file is untouched

    // Save goes to Save As, and after it the palette counts as saved.
    const QString copy = path(QStringLiteral("imported.txt"));
    f.platform.files.answers.enqueue(copy);
    f.action("mnuFileSave")->trigger();
    QCOMPARE(f.platform.files.calls.last().title, QStringLiteral("Save Palette As"));
    QVERIFY(!f.window->isPaletteChanged());
    QCOMPARE(f.window->windowTitle(), QStringLiteral("Huebix - imported.txt"));
    f.window->close();
}

void TestExchange::importCutsNamesASaveCannotKeep()
{
    const QString file = path(QStringLiteral("long.gpl"));
    writeFile(file, "GIMP Palette\n1 2 3 " + QByteArray(MaxMarkNameLength + 1, 'x') + "\n");
    MainWindowFixture f;
    f.platform.files.answers.enqueue(file);
    f.action("mnuFileImport")->trigger();
    QCOMPARE(f.platform.messages.calls.size(), 1);
    const MessageCall& call = f.platform.messages.calls.first();
    QCOMPARE(call.text, QStringLiteral("The file\r\n\r\n") + file
                            + QStringLiteral("\r\n\r\nhas colour names longer than Huebix can save. They have "
                                             "been shortened to 25000 characters."));
    QCOMPARE(call.icon, MessageIcon::Information);
    QCOMPARE(f.window->shownNames()[0].size(), MaxMarkNameLength);
    QCOMPARE(markColours(f)[0], (Rgb{1, 2, 3}));
    // Cut to that length, the imported palette can be saved.
    f.platform.files.answers.enqueue(path(QStringLiteral("kept.txt")));
    f.action("mnuFileSaveAs")->trigger();
    QVERIFY(!f.window->isPaletteChanged());
    f.window->close();
}

void TestExchange::importRefusals_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("a Huebix palette") << dataFile("palette-default.txt");
    QTest::newRow("a style sheet") << dataFile("exchange.css");
    QTest::newRow("no usable colour") << QByteArray("GIMP Palette\n# nothing\n");
    QTest::newRow("a block longer than the file") << dataFile("exchange.ase").chopped(1);
    QByteArray large("GIMP Palette\n1 2 3 x\n");
    large += QByteArray(MaxPaletteFileBytes + 1 - large.size(), '#');
    QTest::newRow("one byte over 1 MiB") << large;
}

void TestExchange::importRefusals()
{
    QFETCH(QByteArray, bytes);
    const QString file = path(QStringLiteral("foreign.gpl"));
    writeFile(file, bytes);
    MainWindowFixture f;
    f.setColour(8, 8, 8);
    f.platform.messages.answers.enqueue(MessageAnswer::No);
    f.platform.files.answers.enqueue(file);
    f.action("mnuFileImport")->trigger();
    QCOMPARE(f.platform.messages.calls.size(), 2);
    const MessageCall& call = f.platform.messages.calls.last();
    QCOMPARE(call.text, QStringLiteral("The file\r\n") + file
                            + QStringLiteral("\r\nis not a palette that Huebix can import."));
    QCOMPARE(call.title, QStringLiteral("Huebix"));
    QCOMPARE(call.icon, MessageIcon::Exclamation);
    QCOMPARE(call.buttons, MessageButtons::Ok);
    QCOMPARE(markColours(f)[0], (Rgb{8, 8, 8}));
    QCOMPARE(f.nameBox(0)->text(), QStringLiteral("Type a colour name"));
    QVERIFY(f.window->isPaletteChanged());
    f.platform.messages.answers.enqueue(MessageAnswer::No);
    f.window->close();
}

void TestExchange::exportThenImportGivesTheSamePalette_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("gimp") << "round trip.gpl";
    QTest::newRow("adobe") << "round trip.ase";
}

void TestExchange::exportThenImportGivesTheSamePalette()
{
    QFETCH(QString, name);
    MainWindowFixture f;
    const char* names[] = {"Brick", "Grün", "海", "Sky blue", "A long colour name", "White"};
    const Rgb colours[] = {{255, 128, 64}, {0, 128, 0}, {0, 0, 0}, {135, 206, 235}, {194, 178, 128}, {255, 255, 255}};
    for (int m = MarkCount - 1; m >= 0; --m) {
        f.selectMark(m);
        f.setColour(colours[m].red, colours[m].green, colours[m].blue);
        f.nameBox(m)->setText(QString::fromUtf8(names[m]));
    }
    f.platform.files.answers.enqueue(path(name));
    f.action("mnuFileExport")->trigger();

    f.platform.messages.answers.enqueue(MessageAnswer::No);
    f.platform.files.answers.enqueue(path(name));
    f.action("mnuFileImport")->trigger();
    QCOMPARE(f.platform.messages.calls.size(), 1); // the closing question only
    for (int m = 0; m < MarkCount; ++m) {
        QCOMPARE(markColours(f)[m], colours[m]);
        QCOMPARE(f.nameBox(m)->text(), QString::fromUtf8(names[m]));
    }
    f.platform.messages.answers.enqueue(MessageAnswer::No);
    f.window->close();
}

void TestExchange::dropOnASample_data()
{
    QTest::addColumn<int>("mark");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<QColor>("expected");
    QTest::newRow("application/x-color") << 3 << QString() << QColor(10, 20, 30) << QColor(10, 20, 30);
    QTest::newRow("x-color wins over text") << 1 << "#FFFFFF" << QColor(1, 2, 3) << QColor(1, 2, 3);
    QTest::newRow("#RGB on the last sample") << 5 << "#0F8" << QColor() << QColor(0, 255, 136);
    QTest::newRow("rgb() on the selected sample") << 0 << "rgb(9 8 7)" << QColor() << QColor(9, 8, 7);
    QTest::newRow("a JavaScript name") << 2 << " Tomato " << QColor() << QColor(255, 99, 71);
}

void TestExchange::dropOnASample()
{
    QFETCH(int, mark);
    QFETCH(QString, text);
    QFETCH(QColor, colour);
    QFETCH(QColor, expected);
    MainWindowFixture f;
    const Rgb before = markColours(f)[0];
    QMimeData data;
    if (!text.isNull())
        data.setText(text);
    if (colour.isValid())
        data.setColorData(colour);
    auto* sample = f.element<ColourSample>("picSample", mark);
    QVERIFY(dropOn(sample, data));

    const Rgb want{expected.red(), expected.green(), expected.blue()};
    QCOMPARE(f.window->paletteState().selectedMark, mark);
    QVERIFY(f.element<QAbstractButton>("optColor", mark)->isChecked());
    QCOMPARE(f.window->scrollBarColour(), want);
    QCOMPARE(markColours(f)[mark], want);
    QCOMPARE(sample->backColor(), want.red + 256 * want.green + 65536 * want.blue);
    if (mark != 0)
        QCOMPARE(markColours(f)[0], before);
    QVERIFY(f.window->isPaletteChanged());
    f.platform.messages.answers.enqueue(MessageAnswer::No);
    f.window->close();
}

void TestExchange::dropOfSomethingElseIsTurnedAway()
{
    MainWindowFixture f;
    const MarkColourTable before = markColours(f);
    for (const char* text : {"hello", "#12345", "rgb(300, 0, 0)"}) {
        QMimeData data;
        data.setText(QString::fromLatin1(text));
        QVERIFY2(!dropOn(f.element<ColourSample>("picSample", 2), data), text);
    }
    QMimeData urls;
    urls.setUrls({QUrl::fromLocalFile(QStringLiteral("/tmp/a.gpl"))});
    QVERIFY(!dropOn(f.element<ColourSample>("picSample", 2), urls));
    QCOMPARE(f.window->paletteState().selectedMark, 0);
    QCOMPARE(markColours(f), before);
    f.window->close();
}

void TestExchange::dragFromTheClipboardLabel()
{
    MainWindowFixture f;
    QVERIFY(f.active);
    f.setColour(255, 204, 0);
    QLabel* label = f.find<QLabel>("lblClipboard");
    QCOMPARE(label->text(), QStringLiteral("#FFCC00"));
    // Where the platform runs a drag loop (X11), Escape ends it; offscreen the drag ends at
    // once. Either way the drag object lives on until the event loop deletes it.
    QTimer::singleShot(200, label, [label] {
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(label, &escape);
        QTest::mouseRelease(label, Qt::LeftButton, Qt::NoModifier, QPoint(40, 10));
    });
    QTest::mousePress(label, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    QMouseEvent move(QEvent::MouseMove, QPointF(40, 10), label->mapToGlobal(QPointF(40, 10)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(label, &move);
    const auto drags = label->findChildren<QDrag*>();
    QCOMPARE(drags.size(), 1);
    const QString text = drags.first()->mimeData()->text();
    const QColor colour = qvariant_cast<QColor>(drags.first()->mimeData()->colorData());
    QCOMPARE(text, QStringLiteral("#FFCC00"));
    QCOMPARE(colour, QColor(255, 204, 0));
    f.platform.messages.answers.enqueue(MessageAnswer::No);
    f.window->close();
}

void TestExchange::colourPickModeLocksImportButNotDrops()
{
    MainWindowFixture f;
    auto* mode = f.find<QCheckBox>("chkColorPick");
    mode->click();
    // Import opens a file as Open does, and is locked with it; the menu says why.
    const QString locked = QStringLiteral("Uncheck the check box Colour Pick Mode to enable");
    for (const char* name : {"mnuFileOpen", "mnuFileOpenInNotepad", "mnuFileImport"}) {
        QVERIFY2(!f.action(name)->isEnabled(), name);
        QCOMPARE(f.action(name)->toolTip(), locked);
        QCOMPARE(f.action(name)->statusTip(), locked);
    }
    QVERIFY(f.find<QMenu>("mnuFile")->toolTipsVisible());
    QVERIFY(f.action("mnuFileExport")->isEnabled());
    QCOMPARE(f.action("mnuFileExport")->statusTip(), QString());
    // With the sample row enabled for picking, drops still reach the sample under them.
    QMimeData data;
    data.setText(QStringLiteral("#102030"));
    QVERIFY(dropOn(f.element<ColourSample>("picSample", 0), data));
    QCOMPARE(markColours(f)[0], (Rgb{16, 32, 48}));
    QVERIFY(dropOn(f.element<ColourSample>("picSample", 4), data));
    QCOMPARE(f.window->paletteState().selectedMark, 4);
    mode->click();
    QVERIFY(f.action("mnuFileImport")->isEnabled());
    // Unlocked, the menu shows no tooltip again: the default one is the command's own text.
    QCOMPARE(f.action("mnuFileImport")->toolTip(), QStringLiteral("Import Palette"));
    QCOMPARE(f.action("mnuFileImport")->statusTip(), QString());
    f.platform.messages.answers.enqueue(MessageAnswer::No);
    f.window->close();
}

HUEBIX_GUI_TEST_MAIN(TestExchange, huebix::HuebixApplication)
#include "tst_exchange.moc"
