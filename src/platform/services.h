// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/clipboardservice.h"
#include "platform/displayservice.h"
#include "platform/eventloopservice.h"
#include "platform/filedialogservice.h"
#include "platform/messageboxservice.h"
#include "platform/shellservice.h"
#include "platform/windowservice.h"

namespace huebix {

class HelpViewerService;

// The program's one door to the outside world, handed to every window.
// The services outlive the windows that use them.
struct PlatformServices {
    MessageBoxService& messages;
    ClipboardService& clipboard;
    EventLoopService& events;
    DisplayService& display;
    FileDialogService& files;
    ShellService& shell;
    WindowService& windows;
    HelpViewerService& help;
};

} // namespace huebix
