// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qthelpviewer.h"
#include "testenvironment.h"

#include <QApplication>
#include <QImage>
#include <QPointer>
#include <QSet>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>
#include <QToolButton>
#include <QtTest>

using namespace huebix;

namespace {

const QString HelpFile = QStringLiteral(HUEBIX_HELP_FILE_PATH);

// Records the links the viewer hands to the desktop.
struct OpenedLinks {
    QList<QUrl> urls;
    HelpBrowser::LinkOpener opener()
    {
        return [this](const QUrl& url) {
            urls.append(url);
            return true;
        };
    }
};

// Every link (anchor href) and every picture name of the page the browser shows.
struct PageReferences {
    QStringList links;
    QStringList pictures;
};

PageReferences referencesOf(const QTextDocument& document)
{
    PageReferences found;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            if (format.isImageFormat())
                found.pictures.append(format.toImageFormat().name());
            else if (format.isAnchor() && !format.anchorHref().isEmpty())
                found.links.append(format.anchorHref());
        }
    }
    found.links.removeDuplicates();
    return found;
}

HelpBrowser* browserOf(const QtHelpViewerService& service)
{
    return service.window() ? service.window()->browser() : nullptr;
}

QList<QWidget*> helpWindows()
{
    QList<QWidget*> windows;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->objectName() == QLatin1String("frmHelpViewer"))
            windows.append(w);
    }
    return windows;
}

} // namespace

class TestQtHelpViewer : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void showsTheMainTopicInTheHelpWindow();
    void followsALinkToAnotherTopic();
    void backAndContentsButtonsMoveBetweenTopics();
    void captionNamesTheTopicOnce_data();
    void captionNamesTheTopicOnce();
    void everyLinkOfEveryPageLeadsToAPage();
    void loadsPicturesAndStylesheetFromTheFile();
    void readsNothingOutsideTheHelpFile();
    void webAndMailLinksOpenOutside_data();
    void webAndMailLinksOpenOutside();
    void missingTopicShowsANotFoundPage();
    void unreadableFileIsRefused_data();
    void unreadableFileIsRefused();
    void oneWindowServesEveryTopic();
    void closeAllClosesTheHelpWindow();
    void escapeClosesTheHelpWindow();
};

void TestQtHelpViewer::initTestCase()
{
    QVERIFY2(QFileInfo::exists(HelpFile), qPrintable(HelpFile));
}

void TestQtHelpViewer::cleanup()
{
    QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty());
}

void TestQtHelpViewer::escapeClosesTheHelpWindow()
{
    QtHelpViewerService service;
    QVERIFY(service.displayTopic(HelpFile, QStringLiteral("huebix1.htm")));
    QPointer<HelpViewerWindow> window = service.window();
    QVERIFY(QTest::qWaitForWindowActive(window));
    // From the page, where a reader's keys go.
    window->browser()->setFocus();
    QTest::keyClick(window->browser(), Qt::Key_Escape);
    QTRY_VERIFY(window.isNull());
    QVERIFY(!service.window());
}

void TestQtHelpViewer::showsTheMainTopicInTheHelpWindow()
{
    OpenedLinks opened;
    QtHelpViewerService service(opened.opener());
    QVERIFY(service.displayTopic(HelpFile, QStringLiteral("huebix1.htm")));

    HelpViewerWindow* window = service.window();
    QVERIFY(window);
    QVERIFY(window->isVisible());
    QVERIFY(window->isWindow());
    QCOMPARE(window->objectName(), QStringLiteral("frmHelpViewer"));
    QVERIFY(!window->property("huebixForm").toBool());

    HelpBrowser* browser = window->browser();
    QCOMPARE(browser->documentTitle(), QStringLiteral("The Huebix main window"));
    QVERIFY(browser->toPlainText().contains(QStringLiteral("The Huebix main window")));
    QVERIFY(browser->toPlainText().contains(QStringLiteral("The six colour marks")));
    QVERIFY(window->windowTitle().contains(QStringLiteral("The Huebix main window")));
    QVERIFY(opened.urls.isEmpty());
}

void TestQtHelpViewer::followsALinkToAnotherTopic()
{
    QtHelpViewerService service;
    QVERIFY(service.displayTopic(HelpFile, QStringLiteral("huebix1.htm")));
    HelpBrowser* browser = browserOf(service);

    const PageReferences refs = referencesOf(*browser->document());
    QVERIFY2(refs.links.contains(QStringLiteral("huebix2.htm")), qPrintable(refs.links.join(u' ')));

    browser->followLink(QUrl(QStringLiteral("huebix2.htm")));

    QCOMPARE(browser->source(), HelpBrowser::topicUrl(QStringLiteral("huebix2.htm")));
    QCOMPARE(browser->documentTitle(), QStringLiteral("Palette files"));
    QVERIFY(browser->toPlainText().contains(QStringLiteral("Open Palette In Huebix")));
}

void TestQtHelpViewer::captionNamesTheTopicOnce_data()
{
    QTest::addColumn<QString>("topic");
    QTest::addColumn<QString>("caption");
    QTest::newRow("main-topic") << QStringLiteral("huebix1.htm") << QStringLiteral("Huebix Help - The Huebix main window");
    QTest::newRow("contents") << QStringLiteral("contents.htm") << QStringLiteral("Huebix Help: Contents");
    QTest::newRow("missing-topic") << QStringLiteral("nothere.htm") << QStringLiteral("Huebix Help - Topic not found");
}

void TestQtHelpViewer::captionNamesTheTopicOnce()
{
    QFETCH(QString, topic);
    QFETCH(QString, caption);
    QtHelpViewerService service;
    QVERIFY(service.displayTopic(HelpFile, topic));
    QCOMPARE(service.window()->windowTitle(), caption);
}

void TestQtHelpViewer::backAndContentsButtonsMoveBetweenTopics()
{
    QtHelpViewerService service;
    QVERIFY(service.displayTopic(HelpFile, QStringLiteral("huebix10.htm")));
    HelpViewerWindow* window = service.window();
    HelpBrowser* browser = window->browser();
    auto* back = window->findChild<QToolButton*>(QStringLiteral("cmdBack"));
    auto* contents = window->findChild<QToolButton*>(QStringLiteral("cmdContents"));
    QVERIFY(back && contents);
    QVERIFY(!back->isEnabled());
    QVERIFY(contents->isEnabled());

    QTest::mouseClick(contents, Qt::LeftButton);
    QCOMPARE(browser->source(), HelpBrowser::topicUrl(QStringLiteral("contents.htm")));
    QCOMPARE(browser->documentTitle(), QStringLiteral("Huebix Help: Contents"));
    QVERIFY(back->isEnabled());

    QTest::mouseClick(back, Qt::LeftButton);
    QCOMPARE(browser->source(), HelpBrowser::topicUrl(QStringLiteral("huebix10.htm")));
    QCOMPARE(browser->documentTitle(), QStringLiteral("Custom format"));
}

void TestQtHelpViewer::everyLinkOfEveryPageLeadsToAPage()
{
    QtHelpViewerService service;
    QVERIFY(service.displayTopic(HelpFile, QStringLiteral("contents.htm")));
    HelpBrowser* browser = browserOf(service);

    // Walk every page that can be reached from the contents.
    QStringList queue{QStringLiteral("contents.htm")};
    QSet<QString> seen(queue.cbegin(), queue.cend());
    while (!queue.isEmpty()) {
        const QString page = queue.takeFirst();
        browser->showTopic(page);
        QVERIFY2(!browser->documentTitle().isEmpty(), qPrintable(page));
        QVERIFY2(browser->documentTitle() != QStringLiteral("Topic not found"), qPrintable(page));
        const PageReferences refs = referencesOf(*browser->document());
        for (const QString& href : refs.links) {
            const QUrl target = browser->source().resolved(QUrl(href));
            if (target.scheme() != QLatin1String("chm"))
                continue;
            const QString name = target.path().mid(1);
            if (!seen.contains(name)) {
                seen.insert(name);
                queue.append(name);
            }
        }
    }
    QVERIFY(seen.contains(QStringLiteral("huebix1.htm")));
    QVERIFY(seen.contains(QStringLiteral("colourdetails.htm")));
    QVERIFY(seen.contains(QStringLiteral("huebix10.htm")));
    QVERIFY(seen.contains(QStringLiteral("exchange.htm")));
    QVERIFY(seen.contains(QStringLiteral("keyboard.htm")));
    QVERIFY(seen.contains(QStringLiteral("pickanywhere.htm")));
    QCOMPARE(seen.size(), 17);
}

void TestQtHelpViewer::loadsPicturesAndStylesheetFromTheFile()
{
    QtHelpViewerService service;
    QVERIFY(service.displayTopic(HelpFile, QStringLiteral("huebix1.htm")));
    HelpBrowser* browser = browserOf(service);

    const PageReferences refs = referencesOf(*browser->document());
    QCOMPARE(refs.pictures, QStringList{QStringLiteral("images/marks.png")});
    const QUrl picture = browser->source().resolved(QUrl(refs.pictures.constFirst()));
    const QImage image = browser->loadResource(QTextDocument::ImageResource, picture).value<QImage>();
    QVERIFY(!image.isNull());
    QCOMPARE(image.size(), QSize(360, 48));
    // The first mark of a new palette is red.
    QCOMPARE(image.pixelColor(30, 24), QColor(255, 0, 0));

    const QUrl stylesheet = browser->source().resolved(QUrl(QStringLiteral("huebix.css")));
    const QString css = browser->loadResource(QTextDocument::StyleSheetResource, stylesheet).toString();
    QVERIFY(css.contains(QStringLiteral("font-family")));

    const QUrl missing = browser->source().resolved(QUrl(QStringLiteral("images/none.png")));
    QVERIFY(browser->loadResource(QTextDocument::ImageResource, missing).isNull());
}

void TestQtHelpViewer::readsNothingOutsideTheHelpFile()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString picturePath = folder.filePath(QStringLiteral("outside.png"));
    QImage outside(4, 4, QImage::Format_RGB32);
    outside.fill(Qt::red);
    QVERIFY(outside.save(picturePath));

    QtHelpViewerService service;
    QVERIFY(service.displayTopic(HelpFile, QStringLiteral("huebix1.htm")));
    HelpBrowser* browser = browserOf(service);
    QVERIFY(browser->loadResource(QTextDocument::ImageResource, QUrl::fromLocalFile(picturePath)).isNull());

    const QString before = browser->toPlainText();
    browser->followLink(QUrl::fromLocalFile(picturePath));
    QCOMPARE(browser->toPlainText(), before);
}

void TestQtHelpViewer::webAndMailLinksOpenOutside_data()
{
    QTest::addColumn<QString>("href");
    QTest::newRow("home-page") << "https://huebix.example.org/";
    QTest::newRow("mail") << "mailto:feedback@huebix.example.org";
}

void TestQtHelpViewer::webAndMailLinksOpenOutside()
{
    QFETCH(QString, href);
    OpenedLinks opened;
    QtHelpViewerService service(opened.opener());
    QVERIFY(service.displayTopic(HelpFile, QStringLiteral("huebix12.htm")));
    HelpBrowser* browser = browserOf(service);
    QVERIFY(referencesOf(*browser->document()).links.contains(href));
    const QUrl before = browser->source();

    browser->followLink(QUrl(href));

    QCOMPARE(opened.urls, QList<QUrl>{QUrl(href)});
    QCOMPARE(browser->source(), before);
}

void TestQtHelpViewer::missingTopicShowsANotFoundPage()
{
    OpenedLinks opened;
    QtHelpViewerService service(opened.opener());
    QVERIFY(service.displayTopic(HelpFile, QStringLiteral("huebix99.htm")));
    HelpBrowser* browser = browserOf(service);
    QVERIFY(service.window()->isVisible());
    QCOMPARE(browser->documentTitle(), QStringLiteral("Topic not found"));
    QVERIFY(browser->toPlainText().contains(QStringLiteral("huebix99.htm")));
    QVERIFY(QApplication::activeModalWidget() == nullptr);
}

void TestQtHelpViewer::unreadableFileIsRefused_data()
{
    QTest::addColumn<QString>("content");
    QTest::newRow("no-such-file") << QString();
    QTest::newRow("text-file") << "This is not a help file.";
    QTest::newRow("empty-file") << "";
}

void TestQtHelpViewer::unreadableFileIsRefused()
{
    QFETCH(QString, content);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("huebix.chm"));
    if (!content.isNull()) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content.toUtf8());
    }

    QtHelpViewerService service;
    QVERIFY(!service.displayTopic(path, QStringLiteral("huebix1.htm")));
    QVERIFY(!service.window());
    QVERIFY(helpWindows().isEmpty());
}

void TestQtHelpViewer::oneWindowServesEveryTopic()
{
    QtHelpViewerService service;
    QVERIFY(service.displayTopic(HelpFile, QStringLiteral("huebix1.htm")));
    HelpViewerWindow* first = service.window();
    QVERIFY(service.displayTopic(HelpFile, QStringLiteral("huebix10.htm")));

    QCOMPARE(service.window(), first);
    QCOMPARE(helpWindows().size(), 1);
    QCOMPARE(first->browser()->documentTitle(), QStringLiteral("Custom format"));

    // A refused request leaves the open window as it was.
    QVERIFY(!service.displayTopic(HelpFile + QStringLiteral(".missing"), QStringLiteral("huebix1.htm")));
    QCOMPARE(service.window(), first);
    QCOMPARE(first->browser()->documentTitle(), QStringLiteral("Custom format"));
}

void TestQtHelpViewer::closeAllClosesTheHelpWindow()
{
    QtHelpViewerService service;
    service.closeAll(); // nothing open: nothing happens
    QVERIFY(service.displayTopic(HelpFile, QStringLiteral("huebix1.htm")));
    QPointer<HelpViewerWindow> window = service.window();

    service.closeAll();

    QVERIFY(!window || !window->isVisible());
    QTRY_VERIFY(!window);
    QVERIFY(!service.window());

    // The next request opens a fresh window.
    QVERIFY(service.displayTopic(HelpFile, QStringLiteral("huebix10.htm")));
    QVERIFY(service.window());
    QVERIFY(service.window()->isVisible());
}

HUEBIX_GUI_TEST_MAIN(TestQtHelpViewer, QApplication)
#include "tst_qthelpviewer.moc"
