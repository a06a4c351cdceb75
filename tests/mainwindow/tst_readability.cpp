// SPDX-License-Identifier: GPL-3.0-or-later
// Every window at the fonts and themes people choose: each text lies whole inside its
// widget and reads on its background (WCAG 2.x contrast of 4.5:1 or more). The test runs once
// per display scale (QT_SCALE_FACTOR); with HUEBIX_SCREENSHOT_DIR set it also saves what it saw.
#include "../settings/settingsfixture.h"
#include "fakeplatform.h"
#include "help/frmabout.h"
#include "help/htmlhelp.h"
#include "mainwindow/colourbar.h"
#include "mainwindow/frmmain.h"
#include "palettewindows/frmfailsafe.h"
#include "palettewindows/frmjavascript.h"
#include "palettewindows/frmwebsafe.h"
#include "platform/fixedpalette.h"
#include "settings/frmcustomformat.h"
#include "settings/frmoptions.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <QToolButton>
#include <QtTest>
#include <functional>
#include <memory>

using namespace huebix;
using namespace huebix::testing;

namespace {

// A dark Fusion scheme of the kind qt6ct and dark desktop themes give.
QPalette darkPalette()
{
    QPalette p;
    const QColor window(0x35, 0x35, 0x35);
    const QColor base(0x2A, 0x2A, 0x2A);
    p.setColor(QPalette::Window, window);
    p.setColor(QPalette::WindowText, Qt::white);
    p.setColor(QPalette::Base, base);
    p.setColor(QPalette::AlternateBase, window);
    p.setColor(QPalette::Text, Qt::white);
    p.setColor(QPalette::PlaceholderText, QColor(0x9A, 0x9A, 0x9A));
    p.setColor(QPalette::Button, window);
    p.setColor(QPalette::ButtonText, Qt::white);
    p.setColor(QPalette::BrightText, Qt::red);
    p.setColor(QPalette::Light, QColor(0x50, 0x50, 0x50));
    p.setColor(QPalette::Midlight, QColor(0x45, 0x45, 0x45));
    p.setColor(QPalette::Mid, QColor(0x28, 0x28, 0x28));
    p.setColor(QPalette::Dark, QColor(0x1E, 0x1E, 0x1E));
    p.setColor(QPalette::Shadow, Qt::black);
    p.setColor(QPalette::Highlight, QColor(0x2A, 0x82, 0xDA));
    p.setColor(QPalette::HighlightedText, Qt::black);
    p.setColor(QPalette::Link, QColor(0x2A, 0x82, 0xDA));
    p.setColor(QPalette::ToolTipBase, Qt::white);
    p.setColor(QPalette::ToolTipText, Qt::black);
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, role, QColor(0x7F, 0x7F, 0x7F));
    return p;
}

QString visibleText(QString text)
{
    // A mnemonic's ampersand is not drawn; "&&" draws one.
    text.replace(QLatin1String("&&"), QLatin1String("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return text;
}

// The colour drawn behind a widget that paints no background of its own: that of the nearest
// ancestor that fills its background, or of the window.
QColor backgroundBehind(const QWidget* widget)
{
    for (const QWidget* w = widget; w; w = w->parentWidget()) {
        if (w->autoFillBackground() || w->isWindow())
            return w->palette().color(w->backgroundRole());
    }
    return {};
}

QString describe(const QWidget* widget, const QString& text)
{
    return QStringLiteral("%1 (%2) \"%3\"")
        .arg(widget->objectName(), QString::fromLatin1(widget->metaObject()->className()), text);
}

struct Findings {
    QStringList cut;
    QStringList faint;
    int texts = 0;

    void fits(const QWidget* widget, const QString& text, const QRect& space, const QRect& needed)
    {
        ++texts;
        if (!space.contains(needed))
            cut << describe(widget, text)
                       + QStringLiteral(": needs %1x%2 at %3,%4, has %5x%6 at %7,%8")
                             .arg(needed.width()).arg(needed.height()).arg(needed.x()).arg(needed.y())
                             .arg(space.width()).arg(space.height()).arg(space.x()).arg(space.y());
    }
    void reads(const QWidget* widget, const QString& text, const QColor& fg, const QColor& bg)
    {
        const double ratio = contrastRatio(fg, bg);
        if (ratio < 4.5)
            faint << describe(widget, text)
                         + QStringLiteral(": %1 on %2 is %3:1").arg(fg.name(), bg.name()).arg(ratio, 0, 'f', 2);
    }
};

// A text line of the widget's font, placed in space as the alignment puts it.
QRect placed(const QFontMetrics& fm, const QRect& space, Qt::Alignment alignment, const QString& text)
{
    return fm.boundingRect(space, int(alignment) | Qt::TextSingleLine, text);
}

void checkLabel(Findings& f, const QLabel* label)
{
    const QString text = label->text();
    if (text.isEmpty() || label->textFormat() == Qt::RichText)
        return;
    const QFontMetrics fm = label->fontMetrics();
    const int margin = label->margin();
    const QRect space = label->contentsRect().adjusted(margin, margin, -margin, -margin);
    QRect needed;
    if (label->wordWrap()) {
        needed = fm.boundingRect(space, int(label->alignment()) | Qt::TextWordWrap, text);
    } else {
        needed = placed(fm, space, label->alignment(), text);
        // The ink of the first and last glyphs, which may reach past their advance.
        needed.adjust(qMin(0, fm.leftBearing(text.front())), 0, -qMin(0, fm.rightBearing(text.back())), 0);
    }
    f.fits(label, text, space, needed);
    if (label->isEnabled())
        f.reads(label, text, label->palette().color(label->foregroundRole()), backgroundBehind(label));
}

void checkButton(Findings& f, const QAbstractButton* button)
{
    const QString text = visibleText(button->text());
    const auto* tool = qobject_cast<const QToolButton*>(button);
    if (text.isEmpty() || (tool && tool->toolButtonStyle() == Qt::ToolButtonIconOnly))
        return;
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    option.icon = button->icon();
    option.iconSize = button->iconSize();
    QStyle::SubElement element = QStyle::SE_PushButtonContents;
    QColor background = button->palette().color(QPalette::Button);
    QPalette::ColorRole textRole = QPalette::ButtonText;
    if (qobject_cast<const QCheckBox*>(button)) {
        element = QStyle::SE_CheckBoxContents;
        background = backgroundBehind(button);
        textRole = QPalette::WindowText;
    } else if (qobject_cast<const QRadioButton*>(button)) {
        element = QStyle::SE_RadioButtonContents;
        background = backgroundBehind(button);
        textRole = QPalette::WindowText;
    }
    const QRect space = button->style()->subElementRect(element, &option, button);
    const QFontMetrics fm = button->fontMetrics();
    const Qt::Alignment alignment = element == QStyle::SE_PushButtonContents ? Qt::AlignCenter
                                                                             : (Qt::AlignLeft | Qt::AlignVCenter);
    f.fits(button, text, space.intersected(button->rect()), placed(fm, space, alignment, text));
    if (button->isEnabled())
        f.reads(button, text, button->palette().color(textRole), background);
}

void checkLineEdit(Findings& f, const QLineEdit* edit)
{
    const bool placeholder = edit->text().isEmpty();
    const QString text = placeholder ? edit->placeholderText() : edit->text();
    if (text.isEmpty())
        return;
    QStyleOptionFrame option;
    option.initFrom(edit);
    option.rect = edit->rect();
    option.lineWidth = edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit) : 0;
    option.midLineWidth = 0;
    option.state |= QStyle::State_Sunken;
    const QMargins m = edit->textMargins();
    // QLineEdit keeps 2 pixels each side and 1 above and below the line of text.
    const QRect space = edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit)
                            .adjusted(m.left() + 2, m.top(), -m.right() - 2, -m.bottom());
    const QFontMetrics fm = edit->fontMetrics();
    QRect needed = placed(fm, space, edit->alignment(), text);
    needed.setHeight(fm.height());
    needed.moveTop(space.top() + (space.height() - fm.height()) / 2);
    f.fits(edit, text, space, needed);
    if (edit->isEnabled())
        f.reads(edit, text, edit->palette().color(placeholder ? QPalette::PlaceholderText : QPalette::Text),
                edit->palette().color(QPalette::Base));
}

void checkGroupBox(Findings& f, const QGroupBox* box)
{
    if (box->title().isEmpty())
        return;
    QStyleOptionGroupBox option;
    option.initFrom(box);
    option.text = box->title();
    option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
    option.textAlignment = box->alignment();
    const QRect label = box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box);
    const QString text = visibleText(box->title());
    f.fits(box, text, box->rect(), placed(box->fontMetrics(), label, Qt::AlignLeft | Qt::AlignVCenter, text));
    if (box->isEnabled())
        f.reads(box, text, box->palette().color(QPalette::WindowText), backgroundBehind(box));
}

void checkList(Findings& f, const QListWidget* list)
{
    // The main window's format list shows all twelve formats at once; the Options list may
    // scroll up and down. No entry is ever cut at the side.
    const bool whole = list->objectName() == QLatin1String("lstAutocopy");
    if (list->horizontalScrollBar()->isVisible() || (whole && list->verticalScrollBar()->isVisible()))
        f.cut << describe(list, QString()) + QStringLiteral(": shows a scroll bar");
    const QRect viewport = list->viewport()->rect();
    const QFontMetrics fm = list->fontMetrics();
    for (int row = 0; row < list->count(); ++row) {
        const QListWidgetItem* item = list->item(row);
        QRect cell = list->visualItemRect(item);
        if (!whole)
            cell.moveTop(viewport.top());
        f.fits(list, item->text(), viewport, placed(fm, cell, Qt::AlignLeft | Qt::AlignVCenter, item->text()));
        // The selection colours of a list that follows the desktop theme are the theme's choice
        // (Fusion's own light blue gives 3.7:1); where the program fixes the colours, they must read.
        const QPalette& p = list->palette();
        const bool themed = p.color(QPalette::Highlight) == QApplication::palette().color(QPalette::Highlight);
        if (item->isSelected() && !themed)
            f.reads(list, item->text(), p.color(QPalette::HighlightedText), p.color(QPalette::Highlight));
        else
            f.reads(list, item->text(), p.color(QPalette::Text), p.color(QPalette::Base));
    }
}

// Every child lies inside its parent, and every text inside its widget and readable.
Findings inspect(QWidget* window)
{
    Findings f;
    const auto widgets = window->findChildren<QWidget*>();
    for (QWidget* w : widgets) {
        if (w->isWindow() || !w->isVisibleTo(window))
            continue;
        // Scroll areas place their own parts (viewport, scroll bars) and are left to themselves.
        const QWidget* parent = w->parentWidget();
        if (!parent->rect().contains(w->geometry()) && !parent->inherits("QAbstractScrollArea")
            && !(parent->parentWidget() && parent->parentWidget()->inherits("QAbstractScrollArea")))
            f.cut << describe(w, QString()) + QStringLiteral(": reaches outside its parent");
        if (auto* label = qobject_cast<QLabel*>(w))
            checkLabel(f, label);
        else if (auto* button = qobject_cast<QAbstractButton*>(w))
            checkButton(f, button);
        else if (auto* edit = qobject_cast<QLineEdit*>(w))
            checkLineEdit(f, edit);
        else if (auto* box = qobject_cast<QGroupBox*>(w))
            checkGroupBox(f, box);
        else if (auto* list = qobject_cast<QListWidget*>(w))
            checkList(f, list);
    }
    return f;
}

} // namespace

class TestReadability : public QObject {
    Q_OBJECT

    std::unique_ptr<TemporaryUserFolders> m_folders;
    QFont m_defaultFont;
    QString m_shots;

    // The palette windows show colours only: no text of their own.
    void look(QWidget* window, const QString& name, bool showsText = true)
    {
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QCoreApplication::processEvents();
        const Findings f = inspect(window);
        QVERIFY2(!showsText || f.texts > 0, qPrintable(name + QStringLiteral(" shows no text")));
        QVERIFY2(f.cut.isEmpty(), qPrintable(name + QStringLiteral(": ") + f.cut.join(QStringLiteral("; "))));
        QVERIFY2(f.faint.isEmpty(), qPrintable(name + QStringLiteral(": ") + f.faint.join(QStringLiteral("; "))));
        if (!m_shots.isEmpty()) {
            const QString file = QStringLiteral("%1/%2-%3.png").arg(m_shots, name, QString::fromLatin1(QTest::currentDataTag()));
            QVERIFY(window->grab().save(file));
        }
    }

private slots:
    void initTestCase()
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("needs the X server");
        m_defaultFont = QApplication::font();
        m_shots = qEnvironmentVariable("HUEBIX_SCREENSHOT_DIR");
        if (!m_shots.isEmpty())
            QVERIFY(QDir().mkpath(m_shots));
    }
    void init() { m_folders = std::make_unique<TemporaryUserFolders>(); }
    void cleanup()
    {
        m_folders.reset();
        QApplication::setFont(m_defaultFont);
    }

    void everyWindow_data()
    {
        QTest::addColumn<int>("points");
        QTest::addColumn<bool>("dark");
        const QString scale = qEnvironmentVariable("QT_SCALE_FACTOR", QStringLiteral("1"));
        for (bool dark : {false, true}) {
            for (int points : {9, 11, 13}) {
                const QString tag = QStringLiteral("%1pt-%2-x%3").arg(points).arg(dark ? "dark" : "light", scale);
                QTest::newRow(qPrintable(tag)) << points << dark;
            }
        }
    }
    void everyWindow()
    {
        QFETCH(int, points);
        QFETCH(bool, dark);
        QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion"));
        QApplication::setStyle(fusion);
        QApplication::setPalette(dark ? darkPalette() : fusion->standardPalette());
        QFont font = m_defaultFont;
        font.setPointSize(points);
        QApplication::setFont(font);

        FakePlatform platform;
        PlatformServices services = platform.services();
        {
            FrmMain main(services);
            look(&main, QStringLiteral("main"));
            if (QTest::currentTestFailed())
                return;

            // The widest text the program writes in a name box: every mark on a colour that
            // has no JavaScript name, then Find JavaScript Names.
            const auto marks = main.findChildren<QRadioButton*>(QStringLiteral("optColor"));
            QCOMPARE(marks.size(), MarkCount);
            for (QRadioButton* option : marks) {
                option->click();
                const int mark = option->property("index").toInt();
                main.setScrollBars(1 + mark, 2, 3);
            }
            main.findChild<QAction*>(QStringLiteral("mnuEditFind"))->trigger();
            const auto names = main.findChildren<QLineEdit*>(QStringLiteral("txtName"));
            QCOMPARE(names.size(), MarkCount);
            for (const QLineEdit* name : names)
                QCOMPARE(name->text(), NotJavaScriptColour);
            look(&main, QStringLiteral("main-notjavascript"));
            if (QTest::currentTestFailed())
                return;

            // Every cell of the colour bar is drawn in whole device pixels of its own colour.
            auto* bar = main.findChild<ColourBar*>(QStringLiteral("lblColorBar"));
            const QImage shot = bar->grab().toImage();
            const qreal ratio = shot.devicePixelRatio();
            for (int x = 0; x < shot.width(); ++x) {
                const int cell = qMax(0, bar->cellAt(qMin(bar->width() - 1, int((x + 0.5) / ratio))));
                const Rgb c = bar->cell(cell);
                const QColor seen = shot.pixelColor(x, shot.height() / 2);
                const bool own = seen == QColor(c.red, c.green, c.blue);
                const bool neighbour = cell + 1 < ColourBar::CellCount
                    && seen == QColor(bar->cell(cell + 1).red, bar->cell(cell + 1).green, bar->cell(cell + 1).blue);
                const bool before = cell > 0
                    && seen == QColor(bar->cell(cell - 1).red, bar->cell(cell - 1).green, bar->cell(cell - 1).blue);
                QVERIFY2(own || neighbour || before,
                         qPrintable(QStringLiteral("colour bar pixel %1 is %2, a blend").arg(x).arg(seen.name())));
            }

            // The longest name the nearest-name row can show.
            main.setScrollBars(250, 250, 209);
            main.findChild<QAction*>(QStringLiteral("mnuToolsColourDetails"))->trigger();
            auto* details = main.findChild<QWidget*>(QStringLiteral("frmColourDetails"));
            QVERIFY(details);
            look(details, QStringLiteral("colourdetails"));
            if (QTest::currentTestFailed())
                return;
            details->close();

            Settings settings;
            RecordingStore store;
            FrmOptions options(settings, store, services, false, &main);
            // The longest example, and the frame keeps its size for every row.
            options.findChild<QListWidget*>(QStringLiteral("lstStandardFormat"))->setCurrentRow(9);
            look(&options, QStringLiteral("options"));
            if (QTest::currentTestFailed())
                return;
            auto* example = options.findChild<QWidget*>(QStringLiteral("fraExample"));
            auto* formats = options.findChild<QListWidget*>(QStringLiteral("lstStandardFormat"));
            const QRect frame = example->geometry();
            const QRect list = formats->geometry();
            for (int row = 0; row < formats->count(); ++row) {
                formats->setCurrentRow(row);
                QCoreApplication::processEvents();
                QCOMPARE(example->geometry(), frame);
                QCOMPARE(formats->geometry(), list);
                const Findings f = inspect(&options);
                QVERIFY2(f.cut.isEmpty(), qPrintable(f.cut.join(QStringLiteral("; "))));
            }
            options.close();

            HTMLHelp help(platform.help);
            FrmCustomFormat custom(settings, store, services, help, false, &main);
            look(&custom, QStringLiteral("customformat"));
            custom.close();

            FrmAbout about(services, &main);
            look(&about, QStringLiteral("about"));
            about.close();
        }
        const auto ignore = [](int, int, int) {};
        {
            FrmWebsafe websafe(ignore);
            look(&websafe, QStringLiteral("websafe"), false);
        }
        {
            FrmFailsafe failsafe(ignore);
            look(&failsafe, QStringLiteral("failsafe"), false);
        }
        {
            FrmJavaScript javaScript(0, ignore);
            look(&javaScript, QStringLiteral("javascript"), false);
        }
    }
};

QTEST_MAIN(TestReadability)
#include "tst_readability.moc"
