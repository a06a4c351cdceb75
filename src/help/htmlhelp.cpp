// SPDX-License-Identifier: GPL-3.0-or-later
#include "help/htmlhelp.h"

#include "platform/helpviewerservice.h"

#include <exception>

namespace huebix {

HTMLHelp::HTMLHelp(HelpViewerService& viewer)
    : m_viewer(viewer)
{
}

void HTMLHelp::setTopicUrl(const QString& value)
{
    m_topicUrl = value;
}

QString HTMLHelp::topicUrl() const
{
    return m_topicUrl;
}

void HTMLHelp::setChmFile(const QString& value)
{
    m_chmFile = value;
}

QString HTMLHelp::chmFile() const
{
    return m_chmFile;
}

bool HTMLHelp::displayTopicUrl()
{
    // A viewer that fails by throwing has failed the request all the same.
    try {
        return m_viewer.displayTopic(m_chmFile, m_topicUrl);
    } catch (const std::exception&) {
        return false;
    }
}

void HTMLHelp::closeAll()
{
    m_viewer.closeAll();
}

} // namespace huebix
