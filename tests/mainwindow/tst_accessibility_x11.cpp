// SPDX-License-Identifier: GPL-3.0-or-later
// The real program as a screen reader meets it on a Linux desktop: through the
// accessibility bus every window's controls have a role and a name, what they show is
// read through the text interface, and a palette square can be found and pressed.
#include "atspiclient.h"

#include <QDeadlineTimer>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QtTest>

using namespace huebix::testing;

namespace {

const QString MainCaption = QStringLiteral("Huebix - New palette");

// Roles that only hold or space out other controls; they need no name of their own.
bool isContainerRole(const QString& role)
{
    static const QStringList roles{QStringLiteral("filler"),    QStringLiteral("separator"),
                                   QStringLiteral("frame"),     QStringLiteral("panel"),
                                   QStringLiteral("menu bar"),  QStringLiteral("popup menu"),
                                   QStringLiteral("scroll pane"), QStringLiteral("viewport")};
    return roles.contains(role);
}

} // namespace

class TestAccessibilityX11 : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void startUpCodeAndPropertiesAreRead();
    void controls_data();
    void controls();
    void everyControlHasRoleAndName_data();
    void everyControlHasRoleAndName();
    void squaresAreChildrenThatApplyTheirColour_data();
    void squaresAreChildrenThatApplyTheirColour();
    void keyboardColourChangesAreSpoken();
    void helpTopicIsReadByCaret();
    void optionsSayTheFormatAndItsExample();
    void aboutBoxIsNamedOnce();

private:
    AtspiRef openWindow(const QString& caption);
    void closeDialogs();
    // The label of the main window with this description (its heading).
    AtspiRef labelDescribedAs(const QString& heading) const;
    bool waitForName(const AtspiRef& object, const QString& name, int timeoutMs = 5000) const;
    QString describe(const AtspiRef& object) const;
    // What the program said below object since the last forgetRenames, in order: the texts
    // inserted into a paragraph whose parent is object, which a screen reader reads out.
    QStringList saidBelow(const AtspiRef& object) const;
    // Waits until the last thing said below object is expected.
    bool waitToBeSaid(const AtspiRef& object, const QString& expected, int timeoutMs = 8000) const;
    // Gives object the focus and types keys in the window with this caption.
    void focusAndPress(const AtspiRef& object, const QString& caption, const QStringList& keys, int delayMs = 60);

    AtspiClient m_client;
    AtspiRef m_main;
};

void TestAccessibilityX11::initTestCase()
{
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        QSKIP("needs an X server (the test command runs the suite under Xvfb)");
    if (AtspiClient::busLauncher().isEmpty())
        QSKIP("at-spi2-core is not installed");
    QString error;
    QVERIFY2(m_client.start(QStringLiteral(HUEBIX_BINARY), QStringLiteral("Huebix 2004"), &error),
             qPrintable(error));
    m_main = m_client.waitForWindow(QStringLiteral("frame"), MainCaption);
    QVERIFY2(!m_main.isNull(), "no main window frame");
}

AtspiRef TestAccessibilityX11::openWindow(const QString& caption)
{
    struct Opener {
        const char* caption;
        const char* role;
        const char* controlRole;
        const char* control;
    };
    static const Opener openers[] = {
        {"Huebix - New palette", "frame", nullptr, nullptr},
        {"Websafe", "frame", "push button", "Websafe Palette"},
        {"Failsafe", "frame", "push button", "Failsafe Palette"},
        {"JavaScript", "frame", "push button", "JavaScript Palette"},
        {"Huebix Help", "frame", "menu item", "Help"},
        {"Options", "dialog", "menu item", "Options..."},
        {"Custom Format", "dialog", "menu item", "Custom Format..."},
        {"About Huebix", "dialog", "menu item", "About Huebix..."},
        {"Colour Details", "frame", "menu item", "Colour Details..."},
        {"Open Palette In Huebix", "dialog", "menu item", "Open Palette In Huebix..."},
        {"Save Palette As", "dialog", "menu item", "Save Palette As..."},
    };
    for (const Opener& o : openers) {
        if (caption != QLatin1String(o.caption))
            continue;
        const QString role = QLatin1String(o.role);
        const AtspiRef open = m_client.waitForWindow(role, caption, 0);
        if (!open.isNull() || !o.control)
            return open;
        closeDialogs();
        AtspiRef control;
        for (const AtspiRef& object : m_client.descendants(m_main, false)) {
            // The Help menu's own item is named Help too: the command has no menu below it.
            if (m_client.roleName(object) == QLatin1String(o.controlRole)
                && m_client.name(object) == QLatin1String(o.control) && m_client.children(object).isEmpty()) {
                control = object;
                break;
            }
        }
        if (control.isNull() || !m_client.doAction(control, QStringLiteral("Press")))
            return AtspiRef();
        return m_client.waitForWindow(role, caption);
    }
    return AtspiRef();
}

void TestAccessibilityX11::closeDialogs()
{
    for (const AtspiRef& window : m_client.children(m_client.application())) {
        if (m_client.roleName(window) != QLatin1String("dialog") || !m_client.isShowing(window))
            continue;
        AtspiRef button = m_client.find(window, QStringLiteral("push button"), QStringLiteral("Cancel"));
        if (button.isNull())
            button = m_client.find(window, QStringLiteral("push button"), QStringLiteral("OK"));
        QVERIFY2(!button.isNull(), qPrintable(QStringLiteral("no way to close ") + m_client.name(window)));
        QVERIFY(m_client.doAction(button, QStringLiteral("Press")));
        QVERIFY2(m_client.waitUntilGone(window), qPrintable(m_client.name(window)));
    }
}

AtspiRef TestAccessibilityX11::labelDescribedAs(const QString& heading) const
{
    for (const AtspiRef& object : m_client.descendants(m_main)) {
        if (m_client.roleName(object) == QLatin1String("label") && m_client.description(object) == heading)
            return object;
    }
    return AtspiRef();
}

bool TestAccessibilityX11::waitForName(const AtspiRef& object, const QString& name, int timeoutMs) const
{
    QDeadlineTimer deadline(timeoutMs);
    do {
        if (m_client.name(object) == name)
            return true;
        QTest::qWait(50);
    } while (!deadline.hasExpired());
    return false;
}

QString TestAccessibilityX11::describe(const AtspiRef& object) const
{
    return QStringLiteral("%1 \"%2\" (%3)").arg(m_client.roleName(object), m_client.name(object),
                                                 object.path.path());
}

QStringList TestAccessibilityX11::saidBelow(const AtspiRef& object) const
{
    QStringList said;
    for (const PropertyChange& change : m_client.propertyChanges()) {
        if (change.property != QLatin1String("text-inserted"))
            continue;
        const AtspiRef source{object.service, change.path};
        if (m_client.roleName(source) == QLatin1String("paragraph") && m_client.parent(source) == object) {
            // Said as a selection: the whole text is the message, and it is selected.
            if (m_client.text(source) == change.text)
                said << change.text;
            else
                said << QStringLiteral("(not the paragraph's text) ") + change.text;
        }
    }
    return said;
}

bool TestAccessibilityX11::waitToBeSaid(const AtspiRef& object, const QString& expected, int timeoutMs) const
{
    QDeadlineTimer deadline(timeoutMs);
    do {
        const QStringList said = saidBelow(object);
        if (!said.isEmpty() && said.constLast() == expected)
            return true;
        QTest::qWait(50);
    } while (!deadline.hasExpired());
    return false;
}

void TestAccessibilityX11::focusAndPress(const AtspiRef& object, const QString& caption, const QStringList& keys,
                                         int delayMs)
{
    QVERIFY2(!object.isNull(), qPrintable(caption));
    QVERIFY2(AtspiClient::pressKeys(caption, {}), "xdotool could not focus the window");
    if (!m_client.isFocused(object)) {
        QVERIFY2(m_client.grabFocus(object), qPrintable(describe(object)));
        QTRY_VERIFY2(m_client.isFocused(object), qPrintable(describe(object)));
    }
    m_client.forgetRenames();
    QVERIFY2(AtspiClient::pressKeys(caption, keys, delayMs), "xdotool could not type the keys");
}

void TestAccessibilityX11::startUpCodeAndPropertiesAreRead()
{
    // What a fresh palette puts on the clipboard, read as the label's own text.
    const AtspiRef clipboard = labelDescribedAs(QStringLiteral("On the clipboard"));
    QVERIFY(!clipboard.isNull());
    QVERIFY(waitForName(clipboard, QStringLiteral("On the clipboard: #FF0000")));
    QCOMPARE(m_client.text(clipboard), std::optional<QString>(QStringLiteral("#FF0000")));

    const AtspiRef properties = labelDescribedAs(QStringLiteral("Properties of colour mark 1"));
    QVERIFY(!properties.isNull());
    QCOMPARE(m_client.name(properties), QStringLiteral("Colour mark 1: websafe, failsafe, JavaScript colour"));
    QCOMPARE(m_client.text(properties), std::optional<QString>(QStringLiteral("WFJ")));
    // The mark's option, which Tab and the arrows reach, carries the same properties.
    const AtspiRef option = m_client.find(m_main, QStringLiteral("radio button"), QStringLiteral("Colour mark 1, #FF0000"));
    QVERIFY(!option.isNull());
    QTRY_COMPARE(m_client.description(option), QStringLiteral("websafe, failsafe, JavaScript colour"));
}

void TestAccessibilityX11::controls_data()
{
    // text: what the text interface must read; a null string means the control shows no
    // text of its own (a button's caption is its name).
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("role");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    const auto row = [](const char* window, const char* role, const QString& name,
                        const QString& text = QString()) {
        QTest::addRow("%s: %s %s", window, role, qPrintable(name))
            << QString::fromLatin1(window) << QString::fromLatin1(role) << name << text;
    };
    const char* main = "Huebix - New palette";
    row(main, "frame", MainCaption);
    for (const char* menu : {"File", "Edit", "Tools", "Help"})
        row(main, "menu item", QString::fromLatin1(menu));
    row(main, "tool bar", QStringLiteral("Tools"));
    row(main, "push button", QStringLiteral("New Palette (Ctrl+N)"));
    row(main, "push button", QStringLiteral("Colour Properties (F4)"));
    row(main, "graphic", QStringLiteral("Colour of mark 1, #FF0000"));
    row(main, "graphic", QStringLiteral("Colour of mark 6, #FF00FF"));
    row(main, "text", QStringLiteral("Name of colour mark 1"), QStringLiteral("Type a colour name"));
    row(main, "radio button", QStringLiteral("Colour mark 1, #FF0000"));
    row(main, "radio button", QStringLiteral("Colour mark 6, #FF00FF"));
    row(main, "label", QStringLiteral("Colour mark 6: websafe, failsafe, JavaScript colour"), QStringLiteral("WFJ"));
    row(main, "slider", QStringLiteral("Colour bar: shades of the selected colour, #FF0000"));
    row(main, "list", QStringLiteral("Code format"));
    row(main, "list item", QStringLiteral("HTML Hex"));
    row(main, "label", QStringLiteral("On the clipboard"), QStringLiteral("On the clipboard"));
    row(main, "label", QStringLiteral("On the clipboard: #FF0000"), QStringLiteral("#FF0000"));
    row(main, "push button", QStringLiteral("Websafe Palette"));
    row(main, "push button", QStringLiteral("Failsafe Palette"));
    row(main, "push button", QStringLiteral("JavaScript Palette"));
    row(main, "check box", QStringLiteral("Colour Pick Mode"));
    row(main, "check box", QStringLiteral("Copy JavaScript Names"));
    for (const char* bar : {"Red", "Green", "Blue"})
        row(main, "scroll bar", QString::fromLatin1(bar));
    row(main, "radio button", QStringLiteral("Dec"));
    row(main, "radio button", QStringLiteral("Hex"));
    row(main, "text", QStringLiteral("Red value"), QStringLiteral("255"));
    row(main, "text", QStringLiteral("Green value"), QStringLiteral("0"));
    row(main, "text", QStringLiteral("Blue value"), QStringLiteral("0"));
    row(main, "push button", QStringLiteral("Set"));

    row("Websafe", "frame", QStringLiteral("Websafe"));
    row("Websafe", "panel", QStringLiteral("Websafe colours"));
    row("Websafe", "push button", QStringLiteral("#000000"));
    row("Websafe", "push button", QStringLiteral("#FFFFFF"));
    row("Failsafe", "frame", QStringLiteral("Failsafe"));
    row("Failsafe", "panel", QStringLiteral("Failsafe colours"));
    row("Failsafe", "push button", QStringLiteral("gray #808080"));
    row("Failsafe", "push button", QStringLiteral("aqua #00FFFF"));
    row("JavaScript", "frame", QStringLiteral("JavaScript"));
    row("JavaScript", "panel", QStringLiteral("JavaScript colours"));
    row("JavaScript", "push button", QStringLiteral("aliceblue #F0F8FF"));
    row("JavaScript", "push button", QStringLiteral("yellowgreen #9ACD32"));
    row("JavaScript", "tool bar", QStringLiteral("Sort order"));
    row("JavaScript", "check box", QStringLiteral("Sort alphabetically"));
    row("JavaScript", "check box", QStringLiteral("Sort like Visual Studio .NET"));

    row("Huebix Help", "frame", QStringLiteral("Huebix Help - The Huebix main window"));
    row("Huebix Help", "push button", QStringLiteral("Contents"));
    row("Huebix Help", "push button", QStringLiteral("Back"));
    row("Huebix Help", "push button", QStringLiteral("Forward"));

    row("Options", "dialog", QStringLiteral("Options"));
    row("Options", "label", QStringLiteral("Standard format:"), QStringLiteral("Standard format:"));
    row("Options", "list", QStringLiteral("Standard format"));
    row("Options", "panel", QStringLiteral("Example"));
    row("Options", "label", QStringLiteral("FFCC00"), QStringLiteral("FFCC00"));
    row("Options", "panel", QStringLiteral("Standard folder"));
    row("Options", "label", QStringLiteral("$HOME"), QStringLiteral("$HOME"));
    row("Options", "push button", QStringLiteral("Change standard folder..."));
    row("Options", "radio button", QStringLiteral("Sort alphabetically"));
    row("Options", "radio button", QStringLiteral("Sort like Visual Studio .NET"));
    row("Options", "radio button", QStringLiteral("Yes"));
    row("Options", "radio button", QStringLiteral("No"));
    row("Options", "push button", QStringLiteral("OK"));
    row("Options", "push button", QStringLiteral("Cancel"));

    row("Custom Format", "dialog", QStringLiteral("Custom Format"));
    row("Custom Format", "label", QStringLiteral("Upper Case Hex"), QStringLiteral("Upper Case Hex"));
    row("Custom Format", "label", QStringLiteral("Long Decimal"), QStringLiteral("Long Decimal"));
    row("Custom Format", "push button", QStringLiteral("UR"));
    row("Custom Format", "push button", QStringLiteral("LD"));
    row("Custom Format", "text", QStringLiteral("Custom format template"), QStringLiteral(""));
    row("Custom Format", "push button", QStringLiteral("Help"));

    row("About Huebix", "dialog", QStringLiteral("About Huebix"));
    row("About Huebix", "label", QStringLiteral("Huebix 2004"), QStringLiteral("Huebix 2004"));
    row("About Huebix", "link", QStringLiteral("https://huebix.example.org/"),
        QStringLiteral("https://huebix.example.org/"));
    row("About Huebix", "link", QStringLiteral("feedback@huebix.example.org"),
        QStringLiteral("feedback@huebix.example.org"));
    row("About Huebix", "push button", QStringLiteral("OK"));

    // Qt's own dialogs: a label that underlines its mnemonic says its text without the "&".
    row("Save Palette As", "label", QStringLiteral("File name:"), QStringLiteral("File name:"));
    row("Open Palette In Huebix", "label", QStringLiteral("Files of type:"), QStringLiteral("Files of type:"));
}

void TestAccessibilityX11::controls()
{
    QFETCH(QString, window);
    QFETCH(QString, role);
    QFETCH(QString, name);
    QFETCH(QString, text);
    name.replace(QStringLiteral("$HOME"), m_client.homePath());
    text.replace(QStringLiteral("$HOME"), m_client.homePath());

    const AtspiRef top = openWindow(window);
    QVERIFY2(!top.isNull(), qPrintable(window + QStringLiteral(" did not open")));
    AtspiRef control;
    if (m_client.roleName(top) == role && m_client.name(top) == name)
        control = top;
    else
        control = m_client.find(top, role, name);
    if (control.isNull()) {
        QStringList seen;
        for (const AtspiRef& object : m_client.descendants(top)) {
            // The squares, named by their codes, would drown the rest.
            if (!m_client.name(object).contains(QLatin1Char('#')))
                seen << describe(object);
        }
        QFAIL(qPrintable(QStringLiteral("no %1 named \"%2\" among:\n").arg(role, name) + seen.join(QLatin1Char('\n'))));
    }
    if (!text.isNull())
        QCOMPARE(m_client.text(control), std::optional<QString>(text));
}

void TestAccessibilityX11::everyControlHasRoleAndName_data()
{
    QTest::addColumn<QString>("window");
    for (const char* caption : {"Huebix - New palette", "Websafe", "Failsafe", "JavaScript", "Huebix Help",
                                "Options", "Custom Format", "About Huebix", "Colour Details",
                                "Open Palette In Huebix", "Save Palette As"})
        QTest::newRow(caption) << QString::fromLatin1(caption);
}

void TestAccessibilityX11::everyControlHasRoleAndName()
{
    QFETCH(QString, window);
    const AtspiRef top = openWindow(window);
    QVERIFY2(!top.isNull(), qPrintable(window + QStringLiteral(" did not open")));
    QVERIFY(!m_client.name(top).isEmpty());

    QStringList faults;
    const QList<AtspiRef> objects = m_client.descendants(top);
    QVERIFY(objects.size() > 1);
    // Qt's own file dialogs leave their splitters and grips unnamed: only their labels are
    // the program's concern there.
    const bool qtDialog = window == QLatin1String("Open Palette In Huebix") || window == QLatin1String("Save Palette As");
    for (const AtspiRef& object : objects) {
        const QString role = m_client.roleName(object);
        if (role.isEmpty() || role == QLatin1String("unknown") || role == QLatin1String("invalid"))
            faults << QStringLiteral("no role: ") + describe(object);
        else if (m_client.name(object).isEmpty() && !isContainerRole(role) && !qtDialog)
            faults << QStringLiteral("no name: ") + describe(object);
        // A label says its text as it shows it: a mnemonic's ampersand is only underlining.
        static const QRegularExpression mnemonic(QStringLiteral("&[^&\\s]"));
        if ((role == QLatin1String("label") || role == QLatin1String("link"))
            && (mnemonic.match(m_client.name(object)).hasMatch()
                || mnemonic.match(m_client.text(object).value_or(QString())).hasMatch()))
            faults << QStringLiteral("mnemonic in a label: ") + describe(object);
        // What a label or a text box shows must be readable as text.
        if (role == QLatin1String("label") || role == QLatin1String("link") || role == QLatin1String("text")) {
            const std::optional<QString> shown = m_client.text(object);
            if (!shown)
                faults << QStringLiteral("no text interface: ") + describe(object);
            else if (role != QLatin1String("text") && shown->isEmpty() && m_client.description(object).isEmpty())
                faults << QStringLiteral("shows nothing and says nothing: ") + describe(object);
        }
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

void TestAccessibilityX11::squaresAreChildrenThatApplyTheirColour_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("grid");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("square");
    QTest::addColumn<QString>("code");
    QTest::newRow("Websafe") << QStringLiteral("Websafe") << QStringLiteral("Websafe colours") << 216
                             << QStringLiteral("#336699") << QStringLiteral("#336699");
    QTest::newRow("Failsafe") << QStringLiteral("Failsafe") << QStringLiteral("Failsafe colours") << 16
                              << QStringLiteral("teal #008080") << QStringLiteral("#008080");
    QTest::newRow("JavaScript") << QStringLiteral("JavaScript") << QStringLiteral("JavaScript colours") << 140
                                << QStringLiteral("crimson #DC143C") << QStringLiteral("#DC143C");
}

void TestAccessibilityX11::squaresAreChildrenThatApplyTheirColour()
{
    QFETCH(QString, window);
    QFETCH(QString, grid);
    QFETCH(int, count);
    QFETCH(QString, square);
    QFETCH(QString, code);
    closeDialogs();
    const AtspiRef top = openWindow(window);
    QVERIFY(!top.isNull());
    const AtspiRef panel = m_client.find(top, QStringLiteral("panel"), grid);
    QVERIFY(!panel.isNull());

    // Every square is a child of its own, named by its tooltip (the code, after a name for
    // a JavaScript colour), and the same object each time it is asked for.
    const QList<AtspiRef> squares = m_client.children(panel);
    QCOMPARE(squares.size(), count);
    QCOMPARE(m_client.children(panel), squares);
    static const QRegularExpression tooltip(QStringLiteral("^([a-z]+ )?#[0-9A-F]{6}$"));
    AtspiRef pressed;
    for (const AtspiRef& s : squares) {
        const QString name = m_client.name(s);
        QVERIFY2(tooltip.match(name).hasMatch(), qPrintable(name));
        QCOMPARE(m_client.roleName(s), QStringLiteral("push button"));
        if (name == square)
            pressed = s;
    }
    QVERIFY(!pressed.isNull());

    // Pressing it does what a click does: the selected mark takes the colour, and the
    // clipboard label reads its code. The sample's new name is announced.
    m_client.forgetRenames();
    QVERIFY(m_client.doAction(pressed, QStringLiteral("Press")));
    AtspiRef first;
    for (const AtspiRef& object : m_client.descendants(m_main)) {
        if (m_client.roleName(object) == QLatin1String("graphic")
            && m_client.name(object).startsWith(QLatin1String("Colour of mark 1, "))) {
            first = object;
            break;
        }
    }
    QVERIFY(!first.isNull());
    QVERIFY2(waitForName(first, QStringLiteral("Colour of mark 1, ") + code), qPrintable(m_client.name(first)));
    QTRY_VERIFY(m_client.renamedObjects().contains(first.path));
    const AtspiRef clipboard = labelDescribedAs(QStringLiteral("On the clipboard"));
    QVERIFY2(waitForName(clipboard, QStringLiteral("On the clipboard: ") + code), qPrintable(m_client.name(clipboard)));
    QCOMPARE(m_client.text(clipboard), std::optional<QString>(code));
}

void TestAccessibilityX11::keyboardColourChangesAreSpoken()
{
    // One journey: every change of the selected colour made from the keyboard is said below
    // the control that has the focus, with the colour and the mark's name, once, and only the
    // last of a quick run.
    if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
        QSKIP("xdotool is not installed");
    closeDialogs();
    const AtspiRef red = m_client.find(m_main, QStringLiteral("scroll bar"), QStringLiteral("Red"));
    const auto typeValue = [&](const char* box, const QStringList& keys) {
        focusAndPress(m_client.find(m_main, QStringLiteral("text"), QString::fromLatin1(box)), MainCaption,
                      QStringList{QStringLiteral("ctrl+a")} + keys);
    };

    // Set: the colour and, for a mark without a name of its own, its JavaScript name.
    typeValue("Red value", {QStringLiteral("2"), QStringLiteral("5"), QStringLiteral("5")});
    typeValue("Green value", {QStringLiteral("0")});
    const AtspiRef blue = m_client.find(m_main, QStringLiteral("text"), QStringLiteral("Blue value"));
    typeValue("Blue value", {QStringLiteral("0"), QStringLiteral("Return")});
    QVERIFY2(waitToBeSaid(blue, QStringLiteral("#FF0000, red")), qPrintable(saidBelow(blue).join(u'|')));

    // A scroll-bar step says the new colour.
    focusAndPress(red, MainCaption, {QStringLiteral("Left")});
    QVERIFY2(waitToBeSaid(red, QStringLiteral("#FE0000")), qPrintable(saidBelow(red).join(u'|')));
    QTest::qWait(3 * 200);
    QCOMPARE(saidBelow(red), QStringList{QStringLiteral("#FE0000")});

    // A quick run of steps: only its end is said.
    focusAndPress(red, MainCaption, QStringList(6, QStringLiteral("Left")), 1);
    QVERIFY2(waitToBeSaid(red, QStringLiteral("#F80000")), qPrintable(saidBelow(red).join(u'|')));
    QTest::qWait(3 * 200);
    QCOMPARE(saidBelow(red), QStringList{QStringLiteral("#F80000")});

    // Set with a typed name: the colour and the warning that the name no longer fits.
    const AtspiRef name = m_client.find(m_main, QStringLiteral("text"), QStringLiteral("Name of colour mark 1"));
    focusAndPress(name, MainCaption, {QStringLiteral("ctrl+a"), QStringLiteral("l"), QStringLiteral("i"),
                                      QStringLiteral("m"), QStringLiteral("e")});
    QVERIFY(waitForName(m_client.find(m_main, QStringLiteral("radio button"), QStringLiteral("Colour mark 1, lime, #F80000")),
                        QStringLiteral("Colour mark 1, lime, #F80000")));
    typeValue("Red value", {QStringLiteral("5"), QStringLiteral("1")});
    typeValue("Green value", {QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("2")});
    typeValue("Blue value", {QStringLiteral("2"), QStringLiteral("0"), QStringLiteral("4"), QStringLiteral("Return")});
    QVERIFY2(waitToBeSaid(blue, QStringLiteral("#3366CC, name lime does not match")), qPrintable(saidBelow(blue).join(u'|')));
    const AtspiRef changed = m_client.find(m_main, QStringLiteral("radio button"), QStringLiteral("Colour mark 1, lime, #3366CC"));
    QVERIFY(!changed.isNull());
    // The properties follow the colour once the clipboard has it: #3366CC is websafe only.
    QTRY_COMPARE(m_client.description(changed), QStringLiteral("websafe"));

    // The colour bar: a move says the cell's colour in its name; Space applies it and says it.
    AtspiRef bar;
    for (const AtspiRef& object : m_client.descendants(m_main)) {
        if (m_client.roleName(object) == QLatin1String("slider"))
            bar = object;
    }
    focusAndPress(bar, MainCaption, {QStringLiteral("Home"), QStringLiteral("Right")});
    QVERIFY2(waitToBeSaid(bar, QStringLiteral("#01349A")), qPrintable(saidBelow(bar).join(u'|')));
    QVERIFY2(m_client.name(bar).endsWith(QLatin1String(", #01349A")), qPrintable(m_client.name(bar)));
    focusAndPress(bar, MainCaption, {QStringLiteral("space")});
    QVERIFY2(waitToBeSaid(bar, QStringLiteral("#01349A, name lime does not match")), qPrintable(saidBelow(bar).join(u'|')));

    // Copy, another colour, Paste: the pasted colour is said.
    focusAndPress(bar, MainCaption, {QStringLiteral("F2"), QStringLiteral("Left"), QStringLiteral("space")});
    QVERIFY2(waitToBeSaid(bar, QStringLiteral("#003399, name lime does not match")), qPrintable(saidBelow(bar).join(u'|')));
    focusAndPress(bar, MainCaption, {QStringLiteral("F3")});
    QVERIFY2(waitToBeSaid(bar, QStringLiteral("#01349A, name lime does not match")), qPrintable(saidBelow(bar).join(u'|')));

    // Find JavaScript Names: the colour has none, so only its code is said.
    focusAndPress(bar, MainCaption, {QStringLiteral("F5")});
    QVERIFY2(waitToBeSaid(bar, QStringLiteral("#01349A")), qPrintable(saidBelow(bar).join(u'|')));

    // A palette square applied from the keyboard says the colour and its JavaScript name.
    const AtspiRef websafe = openWindow(QStringLiteral("Websafe"));
    QVERIFY(!websafe.isNull());
    const AtspiRef grid = m_client.find(websafe, QStringLiteral("panel"), QStringLiteral("Websafe colours"));
    AtspiRef square;
    for (const AtspiRef& s : m_client.children(grid)) {
        if (m_client.name(s) == QLatin1String("#0000FF"))
            square = s;
    }
    QVERIFY(AtspiClient::pressKeys(QStringLiteral("Websafe"), {}));
    QVERIFY(m_client.doAction(square, QStringLiteral("SetFocus")));
    QTRY_VERIFY(m_client.isFocused(square));
    focusAndPress(grid, QStringLiteral("Websafe"), {QStringLiteral("space")});
    QVERIFY2(waitToBeSaid(square, QStringLiteral("#0000FF, blue")), qPrintable(saidBelow(square).join(u'|')));
}

void TestAccessibilityX11::helpTopicIsReadByCaret()
{
    if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
        QSKIP("xdotool is not installed");
    closeDialogs();
    const AtspiRef help = openWindow(QStringLiteral("Huebix Help"));
    QVERIFY(!help.isNull());
    const AtspiRef topic = m_client.find(help, QStringLiteral("text"), QStringLiteral("Help topic"));
    QVERIFY(!topic.isNull());
    QVERIFY(m_client.text(topic).value_or(QString()).size() > 100);

    // The arrow keys move a caret through the text.
    focusAndPress(topic, m_client.name(help), {QStringLiteral("ctrl+Home"), QStringLiteral("Down"), QStringLiteral("Down")});
    QTRY_VERIFY(m_client.caretOffset(topic).value_or(0) > 0);
    const int caret = *m_client.caretOffset(topic);
    const QString line = m_client.text(topic)->left(caret);
    QVERIFY2(line.contains(QLatin1Char('\n')), qPrintable(line));

    // Tab leaves the topic for Contents; a new page is said by its title.
    QVERIFY(AtspiClient::pressKeys(m_client.name(help), {QStringLiteral("Tab")}));
    AtspiRef contents;
    QTRY_VERIFY2((contents = m_client.focused(help), m_client.name(contents) == QLatin1String("Contents")),
                 qPrintable([&] {
                     QStringList all;
                     for (const AtspiRef& o : m_client.descendants(help))
                         if (m_client.isFocused(o))
                             all << describe(o) + QLatin1Char(' ') + m_client.description(o);
                     return all.join(QLatin1Char(';'));
                 }()));
    m_client.forgetRenames();
    QVERIFY(AtspiClient::pressKeys(m_client.name(help), {QStringLiteral("space")}));
    QTRY_VERIFY(m_client.name(help) != QLatin1String("Huebix Help - The Huebix main window"));
    QString title = m_client.name(help);
    title.remove(QRegularExpression(QStringLiteral("^Huebix Help - ")));
    QVERIFY2(waitToBeSaid(contents, title), qPrintable(saidBelow(contents).join(u'|')));

    // Back is the next stop, now that there is a page to go back to.
    QVERIFY(AtspiClient::pressKeys(m_client.name(help), {QStringLiteral("Tab")}));
    QTRY_COMPARE(m_client.name(m_client.focused(help)), QStringLiteral("Back"));
    QVERIFY(AtspiClient::pressKeys(m_client.name(help), {QStringLiteral("space")}));
    QTRY_COMPARE(m_client.name(help), QStringLiteral("Huebix Help - The Huebix main window"));
}

void TestAccessibilityX11::optionsSayTheFormatAndItsExample()
{
    if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
        QSKIP("xdotool is not installed");
    closeDialogs();
    m_client.forgetRenames();
    const AtspiRef options = openWindow(QStringLiteral("Options"));
    QVERIFY(!options.isNull());
    const AtspiRef list = m_client.find(options, QStringLiteral("list"), QStringLiteral("Standard format"));
    QVERIFY(AtspiClient::pressKeys(QStringLiteral("Options"), {}));
    if (!m_client.isFocused(list))
        QVERIFY(m_client.grabFocus(list));
    // Coming into focus (the dialog opens with it), the list says the format chosen in it.
    AtspiRef item;
    QTRY_VERIFY((item = m_client.focused(options), m_client.roleName(item) == QLatin1String("list item")));
    QCOMPARE(m_client.name(item), QStringLiteral("HTML Hex"));
    QVERIFY2(waitToBeSaid(item, QStringLiteral("HTML Hex")), qPrintable(saidBelow(item).join(u'|')));
    // Another format: the example beside the list is said after it.
    focusAndPress(list, QStringLiteral("Options"), {QStringLiteral("Down")});
    QTRY_VERIFY((item = m_client.focused(options), m_client.name(item) == QLatin1String("Lower Case HTML Hex")));
    QVERIFY2(waitToBeSaid(item, QStringLiteral("Example: ffcc00")), qPrintable(saidBelow(item).join(u'|')));
    closeDialogs();
}

void TestAccessibilityX11::aboutBoxIsNamedOnce()
{
    const AtspiRef about = openWindow(QStringLiteral("About Huebix"));
    QVERIFY(!about.isNull());
    for (const AtspiRef& object : m_client.descendants(about))
        QVERIFY2(m_client.name(object) != QLatin1String("About Huebix"), qPrintable(describe(object)));
    closeDialogs();
}

QTEST_GUILESS_MAIN(TestAccessibilityX11)
#include "tst_accessibility_x11.moc"
