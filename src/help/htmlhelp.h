#pragma once

#include <QString>

namespace huebix {

class HelpViewerService;

// The help wrapper: a help file path and a topic, shown through the help viewer.
class HTMLHelp {
public:
    explicit HTMLHelp(HelpViewerService& viewer);

    void setTopicURL(const QString& vData);
    QString TopicURL() const;
    void setCHMFile(const QString& vData);
    QString CHMFile() const;

    // Shows TopicURL of CHMFile; false when the viewer cannot be asked.
    [[nodiscard]] bool DisplayTopicURL();
    // Closes every help window the program opened.
    void HelpClose();

private:
    HelpViewerService& m_viewer;
    QString m_chmFile;
    QString m_topicUrl;
};

} // namespace huebix
