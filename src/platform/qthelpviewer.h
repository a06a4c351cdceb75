// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/announcer.h"
#include "platform/helpviewerservice.h"

#include <QByteArray>
#include <QPointer>
#include <QString>
#include <QTextBrowser>
#include <QUrl>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

struct chmFile;
class QToolButton;

namespace huebix {

// Read-only access to the pages, stylesheets and pictures of one compiled HTML help file.
class ChmArchive {
public:
    // Opens the file; null when it does not exist or is no readable help file.
    static std::shared_ptr<ChmArchive> open(const QString& path);
    ~ChmArchive();
    ChmArchive(const ChmArchive&) = delete;
    ChmArchive& operator=(const ChmArchive&) = delete;

    // The bytes of one stored file ("/huebix1.htm", "images/x.png"); nullopt when it is not there.
    std::optional<QByteArray> read(const QString& name);
    // The page the file names as its start page (its contents), or empty text.
    QString defaultTopic();
    QString path() const { return m_path; }

private:
    ChmArchive(chmFile* handle, QString path);

    chmFile* m_handle;
    QString m_path;
};

// The browser of the help window. Pages, stylesheets and pictures all come from the help file;
// links between topics stay inside it, web and mail links go to the opener.
class HelpBrowser final : public QTextBrowser {
    Q_OBJECT

public:
    using LinkOpener = std::function<bool(const QUrl&)>;

    explicit HelpBrowser(LinkOpener opener, QWidget* parent = nullptr);

    // The address of a topic inside the current help file.
    static QUrl topicUrl(const QString& topic);

    void setArchive(std::shared_ptr<ChmArchive> archive);
    std::shared_ptr<ChmArchive> archive() const { return m_archive; }
    // Shows a topic of the current file; a missing one shows a "topic not found" page.
    void showTopic(const QString& topic);
    // Follows a link as a click on it would: href may be relative to the page shown.
    void followLink(const QUrl& href);

    QVariant loadResource(int type, const QUrl& name) override;
    // The link the caret stands on (the character after it, or else before it), or empty.
    QString linkAtCaret() const;

protected:
    // Tab leaves the topic instead of stepping through its links.
    bool focusNextPrevChild(bool next) override;
    // Return follows the link at the caret.
    void keyPressEvent(QKeyEvent* event) override;

private:
    std::shared_ptr<ChmArchive> m_archive;
    LinkOpener m_opener;
};

// The help window: the browser under a row of Back, Forward and Contents buttons.
class HelpViewerWindow final : public QWidget {
    Q_OBJECT

public:
    explicit HelpViewerWindow(HelpBrowser::LinkOpener opener, QWidget* parent = nullptr);

    HelpBrowser* browser() const { return m_browser; }
    // Shows topic of archive and brings the window to the front.
    void showTopic(std::shared_ptr<ChmArchive> archive, const QString& topic);

private:
    void updateTitle();
    void showContents();
    // The shown page's title, or the help's own name for a page without one.
    QString pageTitle() const;

    HelpBrowser* m_browser;
    QToolButton* m_contents;
    Announcer m_announcer;
};

// Shows help topics in the program's own help window; one window is reused for every topic.
// The service deletes its window, so it must go before the QApplication does.
class QtHelpViewerService final : public HelpViewerService {
public:
    // opener receives web and mail links of the pages; by default the desktop opens them.
    explicit QtHelpViewerService(HelpBrowser::LinkOpener opener = {});
    ~QtHelpViewerService() override;
    QtHelpViewerService(const QtHelpViewerService&) = delete;
    QtHelpViewerService& operator=(const QtHelpViewerService&) = delete;

    bool displayTopic(const QString& chmPath, const QString& topic) override;
    void closeAll() override;

    // The help window while one is open, else null.
    HelpViewerWindow* window() const { return m_window; }

private:
    HelpBrowser::LinkOpener m_opener;
    QPointer<HelpViewerWindow> m_window;
};

} // namespace huebix
