// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qtservices.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <functional>

using namespace huebix;

Q_DECLARE_METATYPE(huebix::MessageButtons)
Q_DECLARE_METATYPE(huebix::MessageAnswer)

namespace {

enum class Closing { Escape, CloseRequest, Click };

// Waits from the event loop for the real box to come up, then acts on it. A box that
// stays open after the action is recorded and closed by its first button, so a
// faulty service fails the test instead of hanging it.
class BoxDriver : public QObject {
public:
    explicit BoxDriver(std::function<void(QMessageBox&)> action) : m_action(std::move(action))
    {
        QTimer::singleShot(0, this, &BoxDriver::poll);
    }
    bool acted = false;
    bool stayedOpen = false;
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList buttonTexts;

private:
    void poll()
    {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) {
            QTimer::singleShot(5, this, &BoxDriver::poll);
            return;
        }
        acted = true;
        title = box->windowTitle();
        text = box->text();
        icon = box->icon();
        for (QAbstractButton* button : box->buttons())
            buttonTexts.append(button->text().remove(QLatin1Char('&')));
        QPointer<QMessageBox> guard(box);
        m_action(*box);
        QTimer::singleShot(200, this, [this, guard] {
            if (guard && guard->isVisible()) {
                stayedOpen = true;
                guard->buttons().constFirst()->click();
            }
        });
    }
    std::function<void(QMessageBox&)> m_action;
};

// The window system's close request, as the title bar's close button sends it.
void requestClose(QMessageBox& box)
{
    QCloseEvent event;
    QCoreApplication::sendEvent(box.windowHandle(), &event);
}

QAbstractButton* buttonWithText(QMessageBox& box, const QString& text)
{
    for (QAbstractButton* button : box.buttons()) {
        if (button->text().remove(QLatin1Char('&')) == text)
            return button;
    }
    return nullptr;
}

} // namespace

class TestMessageBox : public QObject {
    Q_OBJECT

private slots:
    void answers_data();
    void answers();
    void showsTextTitleAndIcon();
    void cleanup();
};

void TestMessageBox::answers_data()
{
    QTest::addColumn<MessageButtons>("buttons");
    QTest::addColumn<int>("closing");
    QTest::addColumn<QString>("pressed");
    QTest::addColumn<MessageAnswer>("expected");

    const auto escape = static_cast<int>(Closing::Escape);
    const auto closeRequest = static_cast<int>(Closing::CloseRequest);
    const auto click = static_cast<int>(Closing::Click);

    // Closing a box without pressing a button must never answer a button that acts:
    // a save question closed by its title bar keeps the palette, it does not drop it.
    QTest::newRow("ok-escape") << MessageButtons::Ok << escape << QString() << MessageAnswer::Ok;
    QTest::newRow("ok-title-bar") << MessageButtons::Ok << closeRequest << QString() << MessageAnswer::Ok;
    QTest::newRow("yes-no-escape") << MessageButtons::YesNo << escape << QString() << MessageAnswer::No;
    QTest::newRow("yes-no-title-bar") << MessageButtons::YesNo << closeRequest << QString() << MessageAnswer::No;
    QTest::newRow("yes-no-cancel-escape") << MessageButtons::YesNoCancel << escape << QString()
                                          << MessageAnswer::Cancel;
    QTest::newRow("yes-no-cancel-title-bar") << MessageButtons::YesNoCancel << closeRequest << QString()
                                             << MessageAnswer::Cancel;

    QTest::newRow("ok-pressed") << MessageButtons::Ok << click << "OK" << MessageAnswer::Ok;
    QTest::newRow("yes-no-yes") << MessageButtons::YesNo << click << "Yes" << MessageAnswer::Yes;
    QTest::newRow("yes-no-no") << MessageButtons::YesNo << click << "No" << MessageAnswer::No;
    QTest::newRow("yes-no-cancel-yes") << MessageButtons::YesNoCancel << click << "Yes" << MessageAnswer::Yes;
    QTest::newRow("yes-no-cancel-no") << MessageButtons::YesNoCancel << click << "No" << MessageAnswer::No;
    QTest::newRow("yes-no-cancel-cancel") << MessageButtons::YesNoCancel << click << "Cancel"
                                          << MessageAnswer::Cancel;
}

void TestMessageBox::answers()
{
    QFETCH(MessageButtons, buttons);
    QFETCH(int, closing);
    QFETCH(QString, pressed);
    QFETCH(MessageAnswer, expected);

    QWidget owner;
    owner.show();
    QVERIFY(QTest::qWaitForWindowExposed(&owner));

    bool clicked = false;
    BoxDriver driver([&](QMessageBox& box) {
        switch (static_cast<Closing>(closing)) {
        case Closing::Escape: QTest::keyClick(&box, Qt::Key_Escape); break;
        case Closing::CloseRequest: requestClose(box); break;
        case Closing::Click:
            if (QAbstractButton* button = buttonWithText(box, pressed)) {
                button->click();
                clicked = true;
            }
            break;
        }
    });
    QtMessageBoxService service;
    const MessageAnswer answer =
        service.show(&owner, QStringLiteral("Question"), QStringLiteral("Huebix"), MessageIcon::Question, buttons);

    QVERIFY(driver.acted);
    QVERIFY2(!driver.stayedOpen, "the box ignored the way it was closed");
    if (static_cast<Closing>(closing) == Closing::Click)
        QVERIFY(clicked);
    QCOMPARE(answer, expected);
}

void TestMessageBox::showsTextTitleAndIcon()
{
    BoxDriver driver([](QMessageBox& box) { box.buttons().constFirst()->click(); });
    QtMessageBoxService service;
    service.show(nullptr, QStringLiteral("You tried to open the file\r\n\r\n/tmp/a.txt"), QStringLiteral("Huebix"),
                 MessageIcon::Exclamation, MessageButtons::YesNoCancel);

    QVERIFY(driver.acted);
    QCOMPARE(driver.title, QStringLiteral("Huebix"));
    QCOMPARE(driver.text, QStringLiteral("You tried to open the file\n\n/tmp/a.txt"));
    QCOMPARE(driver.icon, QMessageBox::Warning);
    QCOMPARE(driver.buttonTexts.size(), 3);
}

void TestMessageBox::cleanup()
{
    QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty());
}

QTEST_MAIN(TestMessageBox)
#include "tst_messagebox.moc"
