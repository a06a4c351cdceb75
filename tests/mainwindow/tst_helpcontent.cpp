// SPDX-License-Identifier: GPL-3.0-or-later
// What the help, the manual page and the README tell agrees with what the program does: the
// menu commands and their keys, the names of a new palette's colours, the commands Colour
// Pick Mode locks, and the keyboard page's place in the contents.
#include "mainwindowfixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QtTest>

using namespace huebix;
using namespace huebix::testing;

namespace {

QString sourceFile(const QString& path)
{
    QFile file(QStringLiteral(HUEBIX_SOURCE_DIR "/") + path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

// A caption as the help writes it: no access key marks.
QString shown(QString caption)
{
    return caption.remove(QLatin1Char('&'));
}

struct MenuCommand {
    QString menu;
    QString caption;
    QString key;
};

QList<MenuCommand> menuCommands(const FrmMain& window)
{
    QList<MenuCommand> commands;
    for (const QAction* top : window.menuBar()->actions()) {
        const QMenu* menu = top->menu();
        if (!menu)
            continue;
        for (const QAction* action : menu->actions()) {
            if (!action->isSeparator())
                commands.append({shown(top->text()), shown(action->text()),
                                 action->shortcut().toString(QKeySequence::PortableText)});
        }
    }
    return commands;
}

// The text of one paragraph of a page that contains marker, tags and line breaks dropped.
QString paragraphWith(const QString& page, const QString& marker)
{
    const qsizetype at = page.indexOf(marker);
    if (at < 0)
        return QString();
    const qsizetype start = page.lastIndexOf(QStringLiteral("<p>"), at);
    const qsizetype end = page.indexOf(QStringLiteral("</p>"), at);
    QString text = page.mid(start, end - start);
    text.remove(QRegularExpression(QStringLiteral("<[^>]*>")));
    return text.simplified();
}

} // namespace

class TestHelpContent : public QObject {
    Q_OBJECT
private slots:
    void menuTableListsEveryCommand()
    {
        MainWindowFixture f(false);
        const QString help = sourceFile(QStringLiteral("docs/help/huebix1.htm"));
        const QString readme = sourceFile(QStringLiteral("README.md"));
        const QString manual = sourceFile(QStringLiteral("data/huebix.1"));
        QVERIFY(!help.isEmpty() && !readme.isEmpty() && !manual.isEmpty());
        const auto commands = menuCommands(*f.window);
        QVERIFY(commands.size() >= 18);
        for (const MenuCommand& c : commands) {
            const QString row = QStringLiteral("<tr><td>%1</td><td>%2</td><td>%3</td>").arg(c.menu, c.caption, c.key);
            QVERIFY2(help.contains(row), qPrintable(QStringLiteral("help: ") + row));
            if (c.key.isEmpty())
                continue;
            const QString line = QStringLiteral("| %1 | %2 | %3 |").arg(c.menu, c.caption, c.key);
            QVERIFY2(readme.contains(line), qPrintable(QStringLiteral("README: ") + line));
            // The manual lists the keys in its KEYS section, several on one line.
            const QRegularExpression key(QStringLiteral("^\\.B .*\\b%1(,|$)").arg(QRegularExpression::escape(c.key)),
                                         QRegularExpression::MultilineOption);
            QVERIFY2(manual.contains(key), qPrintable(QStringLiteral("manual: ") + c.key));
        }
    }

    // The help names a new palette's colours as Find JavaScript Names writes them.
    void newPaletteNamesAreTheProgramsOwn()
    {
        MainWindowFixture f(false);
        f.action("mnuEditFind")->trigger();
        QStringList names;
        for (int i = 0; i < MarkCount; ++i)
            names << f.nameBox(i)->text();
        const QString list = names.mid(0, MarkCount - 1).join(QStringLiteral(", ")) + QStringLiteral(" and ")
            + names.last();
        QCOMPARE(list, QStringLiteral("red, yellow, lime, cyan, blue and magenta"));
        for (const char* page : {"docs/help/huebix1.htm", "docs/help/huebix2.htm", "docs/help/huebix9.htm"}) {
            const QString text = sourceFile(QString::fromLatin1(page)).simplified();
            QVERIFY2(text.contains(list), page);
        }
    }

    // The help names exactly the commands that Colour Pick Mode makes unavailable.
    void pickModeLockIsDescribed()
    {
        MainWindowFixture f(false);
        f.find<QCheckBox>("chkColorPick")->setChecked(true);
        const QString text = paragraphWith(sourceFile(QStringLiteral("docs/help/huebix5.htm")),
                                           QStringLiteral("While Colour Pick Mode is on"));
        QVERIFY(!text.isEmpty());
        int locked = 0;
        for (const QAction* top : f.window->menuBar()->actions()) {
            for (QAction* action : top->menu()->actions()) {
                if (action->isSeparator())
                    continue;
                QString caption = shown(action->text());
                caption.remove(QStringLiteral("..."));
                if (!action->isEnabled() && caption != QLatin1String("Paste Colour To Selected Colour Mark")) {
                    ++locked;
                    QVERIFY2(text.contains(caption), qPrintable(caption));
                }
            }
        }
        QCOMPARE(locked, 3);
    }

    // Tab goes round the main window in the order the keyboard page describes, and the arrow
    // keys move between the marks.
    void tabOrderIsTheOneTheHelpDescribes()
    {
        MainWindowFixture f;
        QVERIFY(f.active);
        f.nameBox(0)->setFocus(Qt::TabFocusReason);
        const QStringList described{"txtName0", "optColor0", "txtName1", "txtName2", "txtName3", "txtName4",
                                    "txtName5", "hsbRed", "hsbGreen", "hsbBlue", "lblColorBar", "lstAutocopy",
                                    "cmdWebsafe", "cmdFailsafe", "cmdJavaScript", "chkColorPick",
                                    "chkJSNamesOnly", "optSetDec", "txtSetRed", "txtSetGreen", "txtSetBlue",
                                    "txtName0"};
        QStringList seen;
        for (qsizetype i = 0; i < described.size(); ++i) {
            const QWidget* w = QApplication::focusWidget();
            const QVariant index = w->property("index");
            seen << w->objectName() + (index.isValid() ? QString::number(index.toInt()) : QString());
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        QCOMPARE(seen, described);
        auto* mark = f.element<QAbstractButton>("optColor", 0);
        mark->setFocus(Qt::TabFocusReason);
        QTest::keyClick(mark, Qt::Key_Right);
        QCOMPARE(f.window->paletteState().selectedMark, 1);
        QVERIFY(f.element<QAbstractButton>("optColor", 1)->hasFocus());
        auto* decimal = f.find<QAbstractButton>("optSetDec");
        decimal->setFocus(Qt::TabFocusReason);
        QTest::keyClick(decimal, Qt::Key_Down);
        QVERIFY(f.find<QAbstractButton>("optSetHex")->isChecked());
        QCOMPARE(f.box("txtSetRed")->text(), QStringLiteral("FF"));
    }

    void keyboardPageIsInTheContents()
    {
        QVERIFY(sourceFile(QStringLiteral("docs/help/contents.htm")).contains(QStringLiteral("href=\"keyboard.htm\"")));
        QVERIFY(sourceFile(QStringLiteral("docs/help/huebix.hhc")).contains(QStringLiteral("value=\"keyboard.htm\"")));
        QVERIFY(sourceFile(QStringLiteral("docs/help/huebix.hhp")).contains(QStringLiteral("\nkeyboard.htm\n")));
    }
};

QTEST_MAIN(TestHelpContent)
#include "tst_helpcontent.moc"
