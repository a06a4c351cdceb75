// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/loadsettingsreport.h"

#include "platform/messageboxservice.h"
#include "settings/settings.h"

namespace huebix {

bool loadSettingsAndReport(Settings& settings, RegistryStringHandler& store, MessageBoxService& messages,
                           QWidget* owner, bool copyJavaScriptNames)
{
    const bool restored = loadSettings(settings, store, copyJavaScriptNames);
    if (restored) {
        messages.show(owner, UnusableSettingsMessage, MessageTitle, MessageIcon::Information,
                      MessageButtons::Ok);
    }
    return restored;
}

} // namespace huebix
