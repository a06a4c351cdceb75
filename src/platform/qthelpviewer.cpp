// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qthelpviewer.h"

#include "platform/accessibility.h"
#include "platform/screenfit.h"
#include "platform/sharedlibrary.h"

#include <QDesktopServices>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QImage>
#include <QKeySequence>
#include <QScrollBar>
#include <QShortcut>
#include <QStringDecoder>
#include <QTextDocument>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtEndian>

#include <chm_lib.h>

namespace huebix {

namespace {

const QString TopicScheme = QStringLiteral("chm");
const QString WindowTitle = QStringLiteral("Huebix Help");

// No page or picture of a help file comes near this; a larger entry means a damaged file.
constexpr LONGUINT64 LargestEntry = 64ull * 1024 * 1024;
// The record of the #SYSTEM file that names the start page.
constexpr quint16 DefaultTopicRecord = 2;

// The functions of chmlib the viewer uses, resolved when the first help file is opened;
// all null when the library cannot be loaded.
struct ChmLib {
    decltype(&chm_open) open = nullptr;
    decltype(&chm_close) close = nullptr;
    decltype(&chm_resolve_object) resolveObject = nullptr;
    decltype(&chm_retrieve_object) retrieveObject = nullptr;
};

const ChmLib& chmLib()
{
    static const ChmLib functions = [] {
        static SharedLibrary library(QStringLiteral("chm"), 1);
        ChmLib f;
        f.open = library.resolve<decltype(&chm_open)>("chm_open");
        f.close = library.resolve<decltype(&chm_close)>("chm_close");
        f.resolveObject = library.resolve<decltype(&chm_resolve_object)>("chm_resolve_object");
        f.retrieveObject = library.resolve<decltype(&chm_retrieve_object)>("chm_retrieve_object");
        if (!f.open || !f.close || !f.resolveObject || !f.retrieveObject) {
            qWarning("chmlib could not be loaded: %s", qPrintable(library.errorString()));
            return ChmLib{};
        }
        return f;
    }();
    return functions;
}

QString storedName(const QString& name)
{
    return name.startsWith(QLatin1Char('/')) ? name : QLatin1Char('/') + name;
}

QString decodePage(const QByteArray& bytes)
{
    QStringDecoder decoder = QStringDecoder::decoderForHtml(bytes);
    if (!decoder.isValid())
        decoder = QStringDecoder(QStringDecoder::Utf8);
    return decoder.decode(bytes);
}

QString topicNotFoundPage(const QString& topic, const QString& helpFile)
{
    return QStringLiteral("<html><head><title>Topic not found</title></head><body>"
                          "<h1>Topic not found</h1>"
                          "<p>The page %1 is not in the help file %2.</p></body></html>")
        .arg(topic.toHtmlEscaped(), helpFile.toHtmlEscaped());
}

bool isPageRequest(int type)
{
    return type == QTextDocument::HtmlResource || type == QTextDocument::UnknownResource;
}

bool opensOutside(const QUrl& url)
{
    const QString scheme = url.scheme().toLower();
    return scheme == QLatin1String("http") || scheme == QLatin1String("https")
        || scheme == QLatin1String("mailto");
}

} // namespace

std::shared_ptr<ChmArchive> ChmArchive::open(const QString& path)
{
    if (!QFileInfo(path).isFile())
        return nullptr;
    if (!chmLib().open)
        return nullptr;
    chmFile* handle = chmLib().open(QFile::encodeName(path).constData());
    if (!handle)
        return nullptr;
    return std::shared_ptr<ChmArchive>(new ChmArchive(handle, path));
}

ChmArchive::ChmArchive(chmFile* handle, QString path)
    : m_handle(handle)
    , m_path(std::move(path))
{
}

ChmArchive::~ChmArchive()
{
    chmLib().close(m_handle);
}

std::optional<QByteArray> ChmArchive::read(const QString& name)
{
    const QByteArray key = storedName(name).toUtf8();
    chmUnitInfo entry{};
    if (chmLib().resolveObject(m_handle, key.constData(), &entry) != CHM_RESOLVE_SUCCESS)
        return std::nullopt;
    if (entry.length > LargestEntry)
        return std::nullopt;
    const auto length = static_cast<LONGINT64>(entry.length);
    QByteArray bytes(static_cast<qsizetype>(length), Qt::Uninitialized);
    if (length > 0) {
        const LONGINT64 got = chmLib().retrieveObject(m_handle, &entry,
                                                  reinterpret_cast<unsigned char*>(bytes.data()), 0, length);
        if (got != length)
            return std::nullopt;
    }
    return bytes;
}

QString ChmArchive::defaultTopic()
{
    // #SYSTEM: a 4-byte version, then records of a 2-byte code, a 2-byte length and the data.
    const std::optional<QByteArray> system = read(QStringLiteral("/#SYSTEM"));
    if (!system)
        return {};
    const auto* data = reinterpret_cast<const uchar*>(system->constData());
    const qsizetype size = system->size();
    qsizetype at = 4;
    while (at + 4 <= size) {
        const quint16 code = qFromLittleEndian<quint16>(data + at);
        const quint16 length = qFromLittleEndian<quint16>(data + at + 2);
        at += 4;
        if (at + length > size)
            break;
        if (code == DefaultTopicRecord) {
            QByteArray topic(system->constData() + at, length);
            const qsizetype end = topic.indexOf('\0');
            if (end >= 0)
                topic.truncate(end);
            return QString::fromUtf8(topic);
        }
        at += length;
    }
    return {};
}

HelpBrowser::HelpBrowser(LinkOpener opener, QWidget* parent)
    : QTextBrowser(parent)
    , m_opener(std::move(opener))
{
    // Every link goes through followLink, so nothing leaves the help file unasked.
    setOpenLinks(false);
    setOpenExternalLinks(false);
    connect(this, &QTextBrowser::anchorClicked, this, &HelpBrowser::followLink);
}

QUrl HelpBrowser::topicUrl(const QString& topic)
{
    return QUrl(TopicScheme + QStringLiteral(":///")).resolved(QUrl(topic));
}

void HelpBrowser::setArchive(std::shared_ptr<ChmArchive> archive)
{
    if (archive == m_archive)
        return;
    m_archive = std::move(archive);
    // Pages of the previous file must not come back through the history.
    clearHistory();
    if (source().isValid())
        reload();
}

void HelpBrowser::showTopic(const QString& topic)
{
    setSource(topicUrl(topic), QTextDocument::HtmlResource);
}

void HelpBrowser::followLink(const QUrl& href)
{
    const QUrl url = href.isRelative() ? source().resolved(href) : href;
    if (url.scheme() == TopicScheme) {
        setSource(url, QTextDocument::HtmlResource);
        return;
    }
    if (opensOutside(url) && m_opener)
        m_opener(url);
}

QVariant HelpBrowser::loadResource(int type, const QUrl& name)
{
    // Only the help file is ever read: never the local file system, never the network.
    std::optional<QByteArray> bytes;
    if (name.scheme() == TopicScheme && m_archive)
        bytes = m_archive->read(name.path());

    if (isPageRequest(type)) {
        if (!bytes)
            return topicNotFoundPage(name.path().mid(1), m_archive ? m_archive->path() : QString());
        return decodePage(*bytes);
    }
    if (!bytes)
        return {};
    if (type == QTextDocument::StyleSheetResource)
        return QString::fromUtf8(*bytes);
    if (type == QTextDocument::ImageResource) {
        const QImage image = QImage::fromData(*bytes);
        return image.isNull() ? QVariant() : QVariant(image);
    }
    return *bytes;
}

HelpViewerWindow::HelpViewerWindow(HelpBrowser::LinkOpener opener, QWidget* parent)
    : QWidget(parent, Qt::Window)
    , m_browser(new HelpBrowser(std::move(opener), this))
    , m_contents(new QToolButton(this))
{
    setObjectName(QStringLiteral("frmHelpViewer"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(WindowTitle);
    markAsFrame(this);

    auto* back = new QToolButton(this);
    back->setObjectName(QStringLiteral("cmdBack"));
    back->setText(QStringLiteral("Back"));
    back->setToolTip(QStringLiteral("Show the previous page"));
    back->setEnabled(false);
    auto* forward = new QToolButton(this);
    forward->setObjectName(QStringLiteral("cmdForward"));
    forward->setText(QStringLiteral("Forward"));
    forward->setToolTip(QStringLiteral("Show the next page"));
    forward->setEnabled(false);
    m_contents->setObjectName(QStringLiteral("cmdContents"));
    m_contents->setText(QStringLiteral("Contents"));
    m_contents->setToolTip(QStringLiteral("Show the contents of the help"));

    m_browser->setObjectName(QStringLiteral("txtHelpTopic"));
    m_browser->setAccessibleName(QStringLiteral("Help topic"));
    m_browser->verticalScrollBar()->setAccessibleName(QStringLiteral("Scroll the help topic up and down"));
    m_browser->horizontalScrollBar()->setAccessibleName(QStringLiteral("Scroll the help topic sideways"));

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(back);
    buttons->addWidget(forward);
    buttons->addWidget(m_contents);
    buttons->addStretch();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addLayout(buttons);
    layout->addWidget(m_browser, 1);

    connect(back, &QToolButton::clicked, m_browser, &QTextBrowser::backward);
    connect(forward, &QToolButton::clicked, m_browser, &QTextBrowser::forward);
    connect(m_browser, &QTextBrowser::backwardAvailable, back, &QWidget::setEnabled);
    connect(m_browser, &QTextBrowser::forwardAvailable, forward, &QWidget::setEnabled);
    connect(m_contents, &QToolButton::clicked, this, &HelpViewerWindow::showContents);
    connect(m_browser, &QTextBrowser::sourceChanged, this, &HelpViewerWindow::updateTitle);

    // Escape closes the help, as it closes the program's dialogs.
    auto* close = new QShortcut(QKeySequence(Qt::Key_Escape), this, this, &QWidget::close);
    close->setObjectName(QStringLiteral("escapeCloses"));

    // As large as a page reads well, or as the screen allows.
    resize(QSize(680, 560).boundedTo(clientRoom(this).size()));
}

void HelpViewerWindow::showTopic(std::shared_ptr<ChmArchive> archive, const QString& topic)
{
    const QString start = archive->defaultTopic();
    m_contents->setEnabled(!start.isEmpty());
    m_browser->setArchive(std::move(archive));
    m_browser->showTopic(topic.isEmpty() ? start : topic);
    updateTitle();
    show();
    keepWindowOnScreen(this);
    raise();
    activateWindow();
}

void HelpViewerWindow::updateTitle()
{
    const QString title = m_browser->documentTitle();
    // A page titled with the help's own name (the contents) is not prefixed a second time.
    if (title.isEmpty() || title.startsWith(WindowTitle))
        setWindowTitle(title.isEmpty() ? WindowTitle : title);
    else
        setWindowTitle(WindowTitle + QStringLiteral(" - ") + title);
}

void HelpViewerWindow::showContents()
{
    if (const auto archive = m_browser->archive()) {
        const QString start = archive->defaultTopic();
        if (!start.isEmpty())
            m_browser->showTopic(start);
    }
}

QtHelpViewerService::QtHelpViewerService(HelpBrowser::LinkOpener opener)
    : m_opener(opener ? std::move(opener) : [](const QUrl& url) { return QDesktopServices::openUrl(url); })
{
}

QtHelpViewerService::~QtHelpViewerService()
{
    delete m_window.data();
}

bool QtHelpViewerService::displayTopic(const QString& chmPath, const QString& topic)
{
    std::shared_ptr<ChmArchive> archive = ChmArchive::open(chmPath);
    if (!archive)
        return false;
    if (!m_window)
        m_window = new HelpViewerWindow(m_opener);
    m_window->showTopic(std::move(archive), topic);
    return true;
}

void QtHelpViewerService::closeAll()
{
    if (m_window)
        m_window->close();
}

} // namespace huebix
