// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

namespace huebix {

class MessageBoxService;
class RegistryStringHandler;
struct Settings;

// Runs loadSettings; when it restored the defaults, shows UnusableSettingsMessage
// (information icon, OK, title "Huebix") over owner. Returns loadSettings' result.
bool loadSettingsAndReport(Settings& settings, RegistryStringHandler& store, MessageBoxService& messages,
                           QWidget* owner, bool copyJavaScriptNames);

} // namespace huebix
