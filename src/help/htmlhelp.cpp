#include "help/htmlhelp.h"

#include "platform/helpviewerservice.h"

#include <exception>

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

bool HTMLHelp::DisplayTopicURL()
{
    // A viewer that fails by throwing has failed the request all the same.
    try {
        return m_viewer.displayTopic(m_chmFile, m_topicUrl);
    } catch (const std::exception&) {
        return false;
    }
}

void HTMLHelp::HelpClose()
{
    m_viewer.closeAll();
}

} // namespace huebix
