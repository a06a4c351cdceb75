// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace huebix {

class HelpViewerService;

// The help wrapper: a help file path and a topic, shown through the help viewer.
class HTMLHelp {
public:
    explicit HTMLHelp(HelpViewerService& viewer);

    void setTopicUrl(const QString& value);
    QString topicUrl() const;
    void setChmFile(const QString& value);
    QString chmFile() const;

    // Shows topicUrl of chmFile; false when the viewer cannot be asked.
    [[nodiscard]] bool displayTopicUrl();
    // Closes every help window the program opened.
    void closeAll();

private:
    HelpViewerService& m_viewer;
    QString m_chmFile;
    QString m_topicUrl;
};

} // namespace huebix
