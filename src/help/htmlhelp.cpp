#include "help/htmlhelp.h"

#include "platform/helpviewerservice.h"

#include <stdexcept>
#include <string>

namespace huebix {

HTMLHelp::HTMLHelp(HelpViewerService& viewer)
    : m_viewer(viewer)
{
}

void HTMLHelp::setTopicURL(const QString& vData)
{
    m_topicUrl = vData;
}

QString HTMLHelp::TopicURL() const
{
    return m_topicUrl;
}

void HTMLHelp::setCHMFile(const QString& vData)
{
    m_chmFile = vData;
}

QString HTMLHelp::CHMFile() const
{
    return m_chmFile;
}

void HTMLHelp::DisplayTopicURL()
{
    if (!m_viewer.displayTopic(m_chmFile, m_topicUrl)) {
        throw std::runtime_error("The help viewer cannot show " + m_topicUrl.toStdString() + " of "
                                 + m_chmFile.toStdString());
    }
}

void HTMLHelp::HelpClose()
{
    m_viewer.closeAll();
}

} // namespace huebix
