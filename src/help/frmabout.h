// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace huebix {

struct PlatformServices;

// The About box: name, slogan, notice of rights, the home page and feedback links and the
// disclaimer. Modal; OK, Enter and Escape close it. The caller owns it and shows it with exec().
class FrmAbout final : public QDialog {
    Q_OBJECT

public:
    explicit FrmAbout(PlatformServices& services, QWidget* parent = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Opens exactly the address the link label shows.
    void openLink();
    // Starts a mail to exactly the address the mail label shows.
    void openMailLink();

    PlatformServices& m_services;
    QLabel* lblLink = nullptr;
    QLabel* lblMailLink = nullptr;
};

} // namespace huebix
