// SPDX-License-Identifier: GPL-3.0-or-later
// A long seeded random walk of user actions over the main window and its palette windows.
// After every action the window must still agree with itself and with a small model of
// what the user did: one selected mark whose sample alone is enabled, the marks' colours
// as the actions made them and as the samples show them, the colour bar as the ramp of
// the selected colour, the clipboard label as the code of that colour, and the changed
// state against the last fill or save.
//
// Each run walks a fixed list of seeds, so a fault found once is looked for on every run,
// and one fresh seed, printed before any walk starts, so new ground is covered too. A failure
// prints the command that replays its walk: HUEBIX_SOAK_SEED=<seed> walks that seed alone and
// HUEBIX_SOAK_ACTIONS=<n> sets the length of a walk.
#include "mainwindowfixture.h"
#include "testenvironment.h"

#include "colour/channeltext.h"
#include "colour/codeformats.h"
#include "colour/referencetables.h"
#include "mainwindow/colourbar.h"
#include "mainwindow/coloursample.h"
#include "mainwindow/frmhistory.h"
#include "mainwindow/huebixapplication.h"
#include "mainwindow/unexpectederror.h"
#include "palette/palettefile.h"
#include "palette/palettelines.h"
#include "palettewindows/coloursquaregrid.h"
#include "palettewindows/frmjavascript.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QUndoStack>
#include <QUndoView>
#include <QtTest>

#include <deque>
#include <random>

using namespace huebix;
using namespace huebix::testing;

namespace {

const QString NewPaletteCaption = QStringLiteral("Huebix - New palette");
const QString SaveQuestion = QStringLiteral("The palette has been changed. Do you want to save it?");
const QString SaveFailed = QStringLiteral("Could not save. Check if file or folder is read-only.");
const QString DecimalRejected = QStringLiteral("The value is not allowed. Only values from 0 to 255 are allowed.");
const QString HexRejected = QStringLiteral("The value is not allowed. Only values from 00 to FF are allowed.");
const char* const PaletteForms[] = {"frmWebsafe", "frmFailsafe", "frmJavaScript"};

std::array<Rgb, 256> barRamp(const Rgb& c)
{
    std::array<Rgb, 256> ramp{};
    const int m = std::min({c.red, c.green, c.blue});
    for (int i = 0; i < 256; ++i) {
        const int d = i - m;
        ramp[static_cast<size_t>(i)] = Rgb{std::min(c.red + d, 255), std::min(c.green + d, 255), std::min(c.blue + d, 255)};
    }
    return ramp;
}

QString describe(const Rgb& c)
{
    return QStringLiteral("%1,%2,%3").arg(c.red).arg(c.green).arg(c.blue);
}

QWidget* openPaletteForm(const char* name)
{
    const auto tops = QApplication::topLevelWidgets();
    for (QWidget* w : tops) {
        if (w->objectName() == QLatin1String(name) && w->isVisible())
            return w;
    }
    return nullptr;
}

// What the walk knows from its own actions alone.
struct Model {
    MarkColourTable colours{};
    MarkColourTable savedColours{};
    MarkNameTable savedNames{};
    int selected = 0;
    bool javaScriptNames = false;
    int format = 0;
    int rememberedFormat = 0;
    bool pasteEnabled = false;
    Rgb copied{};
    QString caption = NewPaletteCaption;
    QString filePath;
    QStringList messages; // every message box the actions should have raised, in order
    int dialogs = 0;      // file dialogs the actions should have opened

    bool filled = false;  // the last action filled the marks afresh

    void fill(const MarkColourTable& loadedColours, const MarkNameTable& loadedNames)
    {
        colours = savedColours = loadedColours;
        savedNames = loadedNames;
        selected = 0;
        filled = true;
    }
    bool changed(const MarkNameTable& shown) const
    {
        for (int m = 0; m < MarkCount; ++m) {
            const auto i = static_cast<size_t>(m);
            if (colours[i] != savedColours[i] || !isNameUnchanged(shown[i], savedNames[i]))
                return true;
        }
        return false;
    }
};

class Walk {
public:
    Walk(MainWindowFixture& fixture, const QString& folder, unsigned seed)
        : m_fixture(fixture), m_folder(folder), m_random(seed)
    {
        PaletteState defaults;
        resetColourMarks(defaults);
        m_defaultColours = defaults.loadedColours;
        m_defaultNames = defaults.loadedNames;
        model.fill(m_defaultColours, m_defaultNames);
        model.format = m_fixture.find<QListWidget>("lstAutocopy")->currentRow();
        // Files to open: each older layout, a file of another program, and what the walk saves.
        for (const char* name : {"palette-default.txt", "palette-layout-stride5.txt", "palette-layout-stride7.txt",
                                 "palette-layout-stride8.txt"})
            QFile::copy(QStringLiteral(HUEBIX_TEST_DATA "/") + QLatin1String(name), m_folder + QLatin1Char('/') + QLatin1String(name));
        QFile foreign(m_folder + QStringLiteral("/notes.txt"));
        if (foreign.open(QIODevice::WriteOnly))
            foreign.write("Shopping list\r\nmilk\r\n");
        QDir(m_folder).mkdir(QStringLiteral("a folder.txt"));
        m_openable = QDir(m_folder).entryList(QDir::Files, QDir::Name);
        m_filled = m_fixture.window->document().marks();
        model.filled = false;
    }

    Model model;
    QString lastAction;

    int pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(m_random); }
    bool chance(int percent) { return pick(100) < percent; }

    void step()
    {
        const int roll = pick(100);
        // A user's click in a window makes it the active one first.
        if (roll < 70 || roll >= 79)
            activate(m_fixture.window.get());
        if (roll < 16) scrollBar();
        else if (roll < 26) typeValue();
        else if (roll < 32) setOrEnter();
        else if (roll < 36) decOrHex();
        else if (roll < 43) selectMark();
        else if (roll < 51) typeName();
        else if (roll < 58) colourBar();
        else if (roll < 63) chooseFormat();
        else if (roll < 66) switchJavaScriptNames();
        else if (roll < 70) copyOrPaste();
        else if (roll < 79) paletteWindow();
        else if (roll < 82) fileCommand();
        else if (roll < 93) ticks();
        else if (roll < 97) history();
        else activateMainWindow();
        QCoreApplication::processEvents();
        // The palette as filled is what undoing everything must give back.
        if (model.filled)
            m_filled = m_fixture.window->document().marks();
        model.filled = false;
    }

    QUndoStack* steps() const { return m_fixture.window->testSeam().history().stack(); }

    // Undo, redo, or a click on a row of the History window; the marks are then whatever
    // the history holds there, which the end of the walk checks by undoing everything.
    void history()
    {
        const int roll = pick(4);
        if (roll == 0) {
            lastAction = QStringLiteral("Undo%1").arg(steps()->canUndo() ? "" : " (disabled)");
            m_fixture.action("mnuEditUndo")->trigger();
        } else if (roll == 1) {
            lastAction = QStringLiteral("Redo%1").arg(steps()->canRedo() ? "" : " (disabled)");
            m_fixture.action("mnuEditRedo")->trigger();
        } else {
            FrmHistory* window = m_fixture.window->testSeam().historyWindow();
            if (!window || chance(30)) {
                m_fixture.action("mnuEditHistory")->trigger();
                lastAction = QStringLiteral("opened History");
            } else if (chance(20)) {
                window->close();
                lastAction = QStringLiteral("closed History");
            } else {
                activate(window);
                QUndoView* view = window->view();
                const int row = pick(view->model()->rowCount());
                const QRect place = view->visualRect(view->model()->index(row, 0));
                QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, place.center());
                lastAction = QStringLiteral("clicked History row %1 of %2").arg(row).arg(view->model()->rowCount());
            }
        }
        const PaletteDocument& document = m_fixture.window->document();
        model.colours = document.colours();
        model.selected = document.selectedMark();
    }

    // Undoing every step gives back the palette as it was filled, and redoing them all the
    // palette as it is; empty when both hold.
    QString undoAndRedoEverything()
    {
        // A name still being typed becomes its step when its box loses the focus.
        activate(m_fixture.window.get());
        m_fixture.bar("hsbRed")->setFocus();
        const PaletteMarks now = m_fixture.window->document().marks();
        const int index = steps()->index();
        while (steps()->canUndo())
            m_fixture.action("mnuEditUndo")->trigger();
        const PaletteMarks undone = m_fixture.window->document().marks();
        for (int m = 0; m < MarkCount; ++m) {
            const auto i = static_cast<size_t>(m);
            if (undone.colours[i] != m_filled.colours[i] || undone.names[i] != m_filled.names[i])
                return QStringLiteral("undoing all %1 steps gave mark %2 as %3 \"%4\", filled as %5 \"%6\"")
                    .arg(index)
                    .arg(m)
                    .arg(describe(undone.colours[i]), undone.names[i], describe(m_filled.colours[i]), m_filled.names[i]);
        }
        for (int i = 0; i < index; ++i)
            m_fixture.action("mnuEditRedo")->trigger();
        if (m_fixture.window->document().marks() != now)
            return QStringLiteral("redoing %1 steps did not give back the palette").arg(index);
        return QString();
    }

    // The first thing that is not as it should be, or an empty text.
    QString check() const
    {
        FrmMain& w = *m_fixture.window;
        const PaletteState& p = w.paletteState();
        int checked = 0;
        for (int m = 0; m < MarkCount; ++m) {
            const bool on = m_fixture.element<QRadioButton>("optColor", m)->isChecked();
            checked += on ? 1 : 0;
            if (on != (m == model.selected))
                return QStringLiteral("mark %1 is %2selected").arg(m).arg(on ? "" : "not ");
            // Its own state: the samples' frame is enabled only in Colour Pick Mode.
            const ColourSample* sample = m_fixture.element<ColourSample>("picSample", m);
            if (sample->isEnabledTo(sample->parentWidget()) != (m == model.selected))
                return QStringLiteral("the enabled state of sample %1 is wrong").arg(m);
            const auto i = static_cast<size_t>(m);
            if (p.markColours[i] != model.colours[i])
                return QStringLiteral("mark %1 is %2, expected %3").arg(m).arg(describe(p.markColours[i]), describe(model.colours[i]));
            if (m_fixture.element<ColourSample>("picSample", m)->backColor() != colourLong(p.markColours[i]))
                return QStringLiteral("sample %1 does not show its mark's colour").arg(m);
            if (m_fixture.nameBox(m)->text() == NotJavaScriptColour)
                return QStringLiteral("name box %1 still says Not JavaScript colour").arg(m);
        }
        if (checked != 1 || p.selectedMark != model.selected)
            return QStringLiteral("%1 marks selected, SelectedMark %2").arg(checked).arg(p.selectedMark);

        const Rgb selected = model.colours[static_cast<size_t>(model.selected)];
        if (w.scrollBarColour() != selected)
            return QStringLiteral("the scroll bars show %1").arg(describe(w.scrollBarColour()));
        const auto ramp = barRamp(selected);
        const ColourBar* bar = m_fixture.find<ColourBar>("lblColorBar");
        for (int i = 0; i < 256; ++i) {
            if (bar->cell(i) != ramp[static_cast<size_t>(i)] || w.testSeam().colourBar()[static_cast<size_t>(i)] != ramp[static_cast<size_t>(i)])
                return QStringLiteral("colour bar cell %1 is %2, expected %3").arg(i).arg(describe(bar->cell(i)), describe(ramp[static_cast<size_t>(i)]));
        }

        const QListWidget* list = m_fixture.find<QListWidget>("lstAutocopy");
        if (m_fixture.find<QCheckBox>("chkJSNamesOnly")->isChecked() != model.javaScriptNames || w.testSeam().copiesJavaScriptNames() != model.javaScriptNames)
            return QStringLiteral("the JavaScript-names switch is wrong");
        if (list->isEnabled() == model.javaScriptNames || list->currentRow() != (model.javaScriptNames ? -1 : model.format))
            return QStringLiteral("the format list shows row %1, enabled %2").arg(list->currentRow()).arg(list->isEnabled());
        QString code;
        if (model.javaScriptNames) {
            const int k = findJavaScriptColour(colourLong(selected));
            code = k == -1 ? QString() : preferredJavaScriptName(k);
        } else {
            code = formatCodeText(model.format, selected, w.settings().customFormat);
        }
        if (m_fixture.clipboardLabel() != code)
            return QStringLiteral("lblClipboard shows \"%1\", expected \"%2\"").arg(m_fixture.clipboardLabel(), code);

        const MarkNameTable shown = w.shownNames();
        if (w.isPaletteChanged() != model.changed(shown))
            return QStringLiteral("IsPaletteChanged is %1 against the last fill or save").arg(w.isPaletteChanged());
        if (w.windowTitle() != model.caption || p.paletteFilePath != model.filePath)
            return QStringLiteral("caption \"%1\" and file \"%2\", expected \"%3\" and \"%4\"")
                .arg(w.windowTitle(), p.paletteFilePath, model.caption, model.filePath);

        QStringList shownMessages;
        for (const MessageCall& call : m_fixture.platform.messages.calls)
            shownMessages.append(call.text);
        if (shownMessages != model.messages)
            return QStringLiteral("messages shown: %1; expected: %2").arg(shownMessages.mid(std::max<qsizetype>(0, shownMessages.size() - 3)).join(" | "),
                                                                           model.messages.mid(std::max<qsizetype>(0, model.messages.size() - 3)).join(" | "));
        if (m_fixture.platform.files.calls.size() != model.dialogs || !m_fixture.platform.files.answers.isEmpty()
            || !m_fixture.platform.messages.answers.isEmpty())
            return QStringLiteral("%1 file dialogs opened, expected %2").arg(m_fixture.platform.files.calls.size()).arg(model.dialogs);
        return QString();
    }

private:
    Rgb& selectedColour() { return model.colours[static_cast<size_t>(model.selected)]; }

    void scrollBar()
    {
        static const char* const names[] = {"hsbRed", "hsbGreen", "hsbBlue"};
        const int channel = pick(3);
        QScrollBar* bar = m_fixture.bar(names[channel]);
        int value = bar->value();
        switch (pick(4)) {
        case 0: value = pick(256); bar->setValue(value); lastAction = QStringLiteral("%1 set to %2").arg(names[channel]).arg(value); break;
        case 1: bar->triggerAction(QAbstractSlider::SliderSingleStepAdd); value = std::min(value + 1, 255); lastAction = QStringLiteral("%1 step right").arg(names[channel]); break;
        case 2: bar->triggerAction(QAbstractSlider::SliderPageStepSub); value = std::max(value - 1, 0); lastAction = QStringLiteral("%1 page left").arg(names[channel]); break;
        default: bar->triggerAction(chance(50) ? QAbstractSlider::SliderToMinimum : QAbstractSlider::SliderToMaximum);
            value = bar->value(); lastAction = QStringLiteral("%1 to an end").arg(names[channel]); break;
        }
        Rgb& c = selectedColour();
        (channel == 0 ? c.red : channel == 1 ? c.green : c.blue) = value;
    }

    QLineEdit* valueBox(int i) const
    {
        static const char* const names[] = {"txtSetRed", "txtSetGreen", "txtSetBlue"};
        return m_fixture.box(names[i]);
    }

    void typeValue()
    {
        static const QStringList texts = {"0", "7", "255", "128", "00", "FF", "cc", "7f", "1a", "256", "-1", "G1",
                                          "", " 5", "1.5", "abc", "999", "0x1", "ff ", "12"};
        const int i = pick(3);
        QLineEdit* box = valueBox(i);
        const QString text = texts[pick(static_cast<int>(texts.size()))];
        box->setFocus();
        if (chance(80))
            box->selectAll();
        else
            box->end(false);
        QTest::keyClicks(box, text);
        lastAction = QStringLiteral("typed \"%1\" into value box %2").arg(text).arg(i);
    }

    void setOrEnter()
    {
        const bool enter = chance(50);
        if (!enter && !m_fixture.find<QPushButton>("cmdSetColor")->isEnabled()) {
            m_fixture.find<QPushButton>("cmdSetColor")->click(); // a disabled button does nothing
            lastAction = QStringLiteral("clicked the disabled Set");
            return;
        }
        const bool dec = m_fixture.find<QRadioButton>("optSetDec")->isChecked();
        std::array<int, 3> values{};
        for (int i = 0; i < 3; ++i) {
            const QString text = valueBox(i)->text();
            if (dec) {
                values[static_cast<size_t>(i)] = parseDecimalChannel(text);
            } else {
                const QString pair = parseHexChannel(text);
                values[static_cast<size_t>(i)] = pair == QLatin1String("-1") ? -1 : pair.toInt(nullptr, 16);
            }
        }
        if (enter) {
            const int i = pick(3);
            QTest::keyClick(valueBox(i), chance(50) ? Qt::Key_Return : Qt::Key_Enter);
            lastAction = QStringLiteral("Enter in value box %1").arg(i);
        } else {
            m_fixture.find<QPushButton>("cmdSetColor")->click();
            lastAction = QStringLiteral("clicked Set");
        }
        if (std::find(values.begin(), values.end(), -1) != values.end())
            model.messages.append(dec ? DecimalRejected : HexRejected);
        else
            selectedColour() = Rgb{values[0], values[1], values[2]};
    }

    void decOrHex()
    {
        QRadioButton* button = m_fixture.find<QRadioButton>(chance(50) ? "optSetDec" : "optSetHex");
        button->click();
        lastAction = QStringLiteral("clicked %1%2").arg(button->objectName(), button->isEnabled() ? "" : " (disabled)");
    }

    void selectMark()
    {
        const int m = pick(MarkCount);
        m_fixture.selectMark(m);
        model.selected = m;
        lastAction = QStringLiteral("selected mark %1").arg(m);
    }

    void typeName()
    {
        static const QStringList texts = {"Sky", "Brick red", "Type a colour name", "Not JavaScript colour",
                                          "a very long name that does not fit", "", "x"};
        const int m = pick(MarkCount);
        QLineEdit* box = m_fixture.nameBox(m);
        box->setFocus();
        const int how = pick(4);
        if (how == 0) {
            box->selectAll();
            QTest::keyClicks(box, texts[pick(static_cast<int>(texts.size()))]);
        } else if (how == 3) {
            box->selectAll();
            box->insert(QStringLiteral("Gr\u00fcn \u2713")); // as an input method would type it
        } else if (how == 1) {
            box->end(false);
            QTest::keyClicks(box, QStringLiteral(" b"));
        } else {
            for (int i = pick(4); i >= 0; --i)
                QTest::keyClick(box, Qt::Key_Backspace);
        }
        lastAction = QStringLiteral("edited name %1 to \"%2\"").arg(m).arg(box->text());
    }

    void colourBar()
    {
        const int i = pick(256);
        auto* bar = m_fixture.find<ColourBar>("lblColorBar");
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->cellRect(i).center());
        selectedColour() = barRamp(selectedColour())[static_cast<size_t>(i)];
        lastAction = QStringLiteral("clicked colour bar cell %1").arg(i);
    }

    void chooseFormat()
    {
        QListWidget* list = m_fixture.find<QListWidget>("lstAutocopy");
        if (!list->isEnabled()) {
            lastAction = QStringLiteral("the format list is disabled");
            return;
        }
        const int k = pick(CodeFormatCount);
        list->setCurrentRow(k);
        model.format = k;
        lastAction = QStringLiteral("chose format %1").arg(k);
    }

    void switchJavaScriptNames()
    {
        m_fixture.find<QCheckBox>("chkJSNamesOnly")->click();
        model.javaScriptNames = !model.javaScriptNames;
        if (model.javaScriptNames)
            model.rememberedFormat = model.format;
        else
            model.format = model.rememberedFormat;
        lastAction = QStringLiteral("JavaScript names %1").arg(model.javaScriptNames ? "on" : "off");
    }

    void copyOrPaste()
    {
        if (chance(50)) {
            m_fixture.action("mnuEditCopyColor")->trigger();
            model.copied = selectedColour();
            model.pasteEnabled = true;
            lastAction = QStringLiteral("Copy Colour");
        } else {
            m_fixture.action("mnuEditPasteColor")->trigger();
            if (model.pasteEnabled)
                selectedColour() = model.copied;
            lastAction = QStringLiteral("Paste Colour%1").arg(model.pasteEnabled ? "" : " (disabled)");
        }
    }

    void paletteWindow()
    {
        const int which = pick(3);
        QWidget* form = openPaletteForm(PaletteForms[which]);
        if (!form || chance(15)) {
            static const char* const buttons[] = {"cmdWebsafe", "cmdFailsafe", "cmdJavaScript"};
            m_fixture.find<QPushButton>(buttons[which])->click();
            lastAction = QStringLiteral("opened %1").arg(PaletteForms[which]);
            return;
        }
        const int roll = pick(10);
        if (roll == 0) {
            form->close();
            lastAction = QStringLiteral("closed %1").arg(PaletteForms[which]);
        } else if (roll == 1 && which == 2) {
            auto* javaScript = static_cast<FrmJavaScript*>(form);
            javaScript->sortButton(chance(50) ? QStringLiteral("Alphabetically") : QStringLiteral("DotNet"))->trigger();
            lastAction = QStringLiteral("sorted the JavaScript palette");
        } else {
            activate(form);
            ColourSquareGrid* grid = form->findChild<ColourSquareGrid*>();
            const int square = pick(grid->squareCount());
            const QPoint at = grid->squareRect(square).center();
            const QColor colour = grid->squareColour(grid->squareAt(at));
            QTest::mouseClick(grid, Qt::LeftButton, {}, at);
            selectedColour() = Rgb{colour.red(), colour.green(), colour.blue()};
            lastAction = QStringLiteral("pressed square %1 of %2").arg(square).arg(PaletteForms[which]);
        }
    }

    // --- File commands, answered the way a user might -----------------------------

    bool saveAs()
    {
        ++model.dialogs;
        const int roll = pick(10);
        if (roll == 0) {
            m_fixture.platform.files.answers.enqueue(QString());
            return false; // the dialog was cancelled
        }
        if (roll == 1) {
            m_fixture.platform.files.answers.enqueue(m_folder + QStringLiteral("/a folder.txt"));
            model.messages.append(SaveFailed);
            return false; // a failed save stops New and Open as a cancelled one does
        }
        const QString name = roll < 5 && !m_saved.isEmpty() ? m_saved[pick(static_cast<int>(m_saved.size()))]
                                                             : QStringLiteral("saved %1.txt").arg(m_saved.size());
        const QString path = m_folder + QLatin1Char('/') + name;
        m_fixture.platform.files.answers.enqueue(path);
        savedAt(path);
        model.caption = QStringLiteral("Huebix - ") + name;
        return true;
    }

    void savedAt(const QString& path)
    {
        model.savedColours = model.colours;
        model.savedNames = m_fixture.window->shownNames();
        model.filePath = path;
        const QString name = QFileInfo(path).fileName();
        if (!m_saved.contains(name))
            m_saved.append(name);
        if (!m_openable.contains(name))
            m_openable.append(name);
    }

    bool save()
    {
        if (model.caption == NewPaletteCaption)
            return saveAs();
        savedAt(model.filePath);
        return true;
    }

    // The question of New and Open; false when the command ends there.
    bool askToSave()
    {
        if (!model.changed(m_fixture.window->shownNames()))
            return true;
        model.messages.append(SaveQuestion);
        const int roll = pick(3);
        m_fixture.platform.messages.answers.enqueue(roll == 0 ? MessageAnswer::Cancel : roll == 1 ? MessageAnswer::No : MessageAnswer::Yes);
        if (roll == 0)
            return false;
        return roll == 1 || save();
    }

    void fileCommand()
    {
        const int roll = pick(4);
        if (roll == 0) {
            lastAction = QStringLiteral("New");
            if (askToSave()) {
                model.fill(m_defaultColours, m_defaultNames);
                model.caption = NewPaletteCaption;
                model.filePath.clear();
            }
            m_fixture.action("mnuFileNew")->trigger();
        } else if (roll == 1) {
            lastAction = QStringLiteral("Open");
            QString path;
            if (askToSave()) {
                ++model.dialogs;
                const QString name = chance(10) ? QString() : m_openable[pick(static_cast<int>(m_openable.size()))];
                path = name.isEmpty() ? QString() : m_folder + QLatin1Char('/') + name;
                lastAction += QLatin1Char(' ') + name;
                m_fixture.platform.files.answers.enqueue(path);
            }
            m_fixture.action("mnuFileOpen")->trigger();
            // Read only now: a Yes to the question may have saved over this very file.
            if (!path.isEmpty())
                opened(path);
        } else if (roll == 2) {
            lastAction = QStringLiteral("Save");
            save();
            m_fixture.action("mnuFileSave")->trigger();
        } else {
            lastAction = QStringLiteral("Save As");
            saveAs();
            m_fixture.action("mnuFileSaveAs")->trigger();
        }
    }

    // What Open should make of a file.
    void opened(const QString& path)
    {
        QFile file(path);
        PaletteState read;
        bool valid = file.open(QIODevice::ReadOnly);
        if (valid) {
            const PaletteLinesResult lines = collectPaletteLines(file);
            valid = !lines.tooManyLines && !lines.tooLarge && !lines.readError && readPaletteFile(lines.lines, read);
        }
        if (!valid) {
            model.messages.append(QStringLiteral("You tried to open the file\r\n\r\n") + path
                                  + QStringLiteral("\r\n\r\nThis file has not been made in Huebix and cannot be opened in Huebix"));
            return;
        }
        model.fill(read.loadedColours, read.loadedNames);
        model.caption = QStringLiteral("Huebix - ") + QFileInfo(path).fileName();
        model.filePath = path;
    }

    void ticks()
    {
        const int count = 1 + pick(4);
        for (int i = 0; i < count; ++i) {
            const int writes = static_cast<int>(m_fixture.platform.clipboard.writes.size());
            m_fixture.tick();
            if (m_fixture.window->testSeam().clipboardTicks() == 3) {
                // The third tick writes the label's text and refreshes the property marks.
                if (m_fixture.platform.clipboard.writes.size() != writes + 1 || m_fixture.platform.clipboard.writes.last() != m_fixture.clipboardLabel())
                    m_tickProblem = QStringLiteral("the third tick did not put lblClipboard on the clipboard");
                for (int m = 0; m < MarkCount; ++m) {
                    if (m_fixture.element<QLabel>("lblColorProp", m)->text()
                        != colourPropertyMarks(colourLong(model.colours[static_cast<size_t>(m)])))
                        m_tickProblem = QStringLiteral("property marks of mark %1 not refreshed").arg(m);
                }
            } else if (m_fixture.platform.clipboard.writes.size() != writes) {
                m_tickProblem = QStringLiteral("a tick other than the third wrote the clipboard");
            }
        }
        lastAction = QStringLiteral("%1 timer ticks").arg(count);
    }

    static void activate(QWidget* window)
    {
        if (QApplication::activeWindow() == window)
            return;
        window->activateWindow();
        if (!QTest::qWaitForWindowActive(window, 2000))
            qWarning("%s did not become active", qPrintable(window->objectName()));
    }

    void activateMainWindow()
    {
        const auto tops = QApplication::topLevelWidgets();
        for (QWidget* w : tops) {
            if (w->isVisible() && w != QApplication::activeWindow() && chance(50)) {
                activate(w);
                lastAction = QStringLiteral("activated %1").arg(w->objectName());
                return;
            }
        }
        activate(m_fixture.window.get());
        lastAction = QStringLiteral("activated the main window");
    }

public:
    QString tickProblem() const { return m_tickProblem; }

private:
    MainWindowFixture& m_fixture;
    QString m_folder;
    std::mt19937 m_random;
    MarkColourTable m_defaultColours{};
    MarkNameTable m_defaultNames{};
    QStringList m_openable;
    QStringList m_saved;
    QString m_tickProblem;
    PaletteMarks m_filled;
};

QtMessageHandler g_previousHandler = nullptr;

// The offscreen platform cannot raise windows, and says so each time a palette window opens.
void dropRaiseWarnings(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (message == QLatin1String("This plugin does not support raise()"))
        return;
    g_previousHandler(type, context, message);
}

} // namespace

class TestSoak : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { g_previousHandler = qInstallMessageHandler(dropRaiseWarnings); }
    void cleanupTestCase() { qInstallMessageHandler(g_previousHandler); }
    void cleanup();
    void randomWalkKeepsTheWindowConsistent_data();
    void randomWalkKeepsTheWindowConsistent();
};

void TestSoak::cleanup()
{
    UnexpectedErrorRouter::uninstall();
    const auto tops = QApplication::topLevelWidgets();
    for (QWidget* w : tops)
        QVERIFY2(!w->isVisible(), qPrintable(QStringLiteral("left open: ") + w->objectName()));
}

void TestSoak::randomWalkKeepsTheWindowConsistent_data()
{
    QTest::addColumn<unsigned>("seed");
    const QByteArray seedText = qgetenv("HUEBIX_SOAK_SEED");
    if (!seedText.isEmpty()) {
        QTest::newRow("replay") << seedText.toUInt();
        return;
    }
    const unsigned fresh = std::random_device{}();
    qInfo("fresh seed %u (HUEBIX_SOAK_SEED=%u replays it)", fresh, fresh);
    for (const unsigned seed : {1u, 20041217u, 3735928559u})
        QTest::addRow("seed %u", seed) << seed;
    QTest::addRow("fresh seed %u", fresh) << fresh;
}

void TestSoak::randomWalkKeepsTheWindowConsistent()
{
    QFETCH(unsigned, seed);
    const QByteArray actionsText = qgetenv("HUEBIX_SOAK_ACTIONS");
    const int actions = actionsText.isEmpty() ? 10000 : actionsText.toInt();
    qInfo("seed %u, %d actions (HUEBIX_SOAK_SEED=%u replays this walk)", seed, actions, seed);

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    MainWindowFixture f;
    QVERIFY(f.active);
    f.tick(3); // the start-up copy
    Walk walk(f, folder.path(), seed);
    QString problem = walk.check();
    QVERIFY2(problem.isEmpty(), qPrintable(QStringLiteral("at start: ") + problem));

    std::deque<QString> recent;
    for (int n = 1; n <= actions; ++n) {
        walk.step();
        recent.push_back(QStringLiteral("%1: %2").arg(n).arg(walk.lastAction));
        if (recent.size() > 12)
            recent.pop_front();
        problem = walk.check();
        if (problem.isEmpty())
            problem = walk.tickProblem();
        if (!problem.isEmpty()) {
            QStringList steps(recent.begin(), recent.end());
            QFAIL(qPrintable(QStringLiteral("seed %1, after action %2: %3\nlast actions:\n  %4\n"
                                            "replay with: QT_QPA_PLATFORM=%7 HUEBIX_SOAK_SEED=%1 HUEBIX_SOAK_ACTIONS=%2 %5 %6")
                                 .arg(seed)
                                 .arg(n)
                                 .arg(problem, steps.join(QStringLiteral("\n  ")),
                                      QCoreApplication::applicationFilePath(),
                                      QString::fromLatin1(QTest::currentTestFunction()),
                                      QGuiApplication::platformName())));
        }
    }
    qInfo("%d actions, no fault", actions);
    problem = walk.undoAndRedoEverything();
    QVERIFY2(problem.isEmpty(), qPrintable(QStringLiteral("seed %1: ").arg(seed) + problem));

    if (walk.model.changed(f.window->shownNames()))
        f.platform.messages.answers.enqueue(MessageAnswer::No);
    f.window->close();
}

HUEBIX_GUI_TEST_MAIN(TestSoak, huebix::HuebixApplication)
#include "tst_soak.moc"
