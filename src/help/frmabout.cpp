// SPDX-License-Identifier: GPL-3.0-or-later
#include "help/frmabout.h"

#include "help/helpcommands.h"
#include "platform/screenfit.h"
#include "platform/accessibility.h"
#include "platform/fixedpalette.h"
#include "platform/services.h"

#include <QEvent>
#include <QFont>
#include <QFrame>
#include <QKeyEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPalette>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

namespace huebix {

namespace {

const QColor AboutBackground(154, 205, 50);
const QColor LinkColour(0, 0, 192);
constexpr int AboutWidth = 440;
constexpr int AboutHeight = 320;

QLabel* addCentredLabel(QVBoxLayout* layout, const QString& name, const QString& text, bool wrap)
{
    auto* label = new QLabel(text);
    label->setObjectName(name);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    label->setWordWrap(wrap);
    // The captions are plain text; an address must never be taken for markup.
    label->setTextFormat(Qt::PlainText);
    layout->addWidget(label);
    return label;
}

void makeLink(QLabel* label, const QString& accessibleDescription)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, LinkColour);
    label->setPalette(palette);
    label->setCursor(Qt::PointingHandCursor);
    label->setAccessibleDescription(accessibleDescription);
    // Reached by Tab and opened by Enter or Space as by a click.
    label->setFocusPolicy(Qt::TabFocus);
    markAsLink(label);
}

} // namespace

FrmAbout::FrmAbout(PlatformServices& services, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
                          | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
    , m_services(services)
{
    setObjectName(QStringLiteral("frmAbout"));
    setProperty("huebixForm", true);
    setWindowTitle(QStringLiteral("About Huebix"));
    setModal(true);

    fillWithLightPalette(this, AboutBackground);

    auto* picInfo = new QFrame(this);
    picInfo->setObjectName(QStringLiteral("picInfo"));
    picInfo->setAccessibleName(QStringLiteral("About Huebix"));
    fillWithLightPalette(picInfo, Qt::white);

    auto* info = new QVBoxLayout(picInfo);
    info->setContentsMargins(16, 12, 16, 12);
    info->setSpacing(4);

    QLabel* lblTitle = addCentredLabel(info, QStringLiteral("lblTitle"), QStringLiteral("Huebix 2004"), false);
    lblTitle->setFont(QFont(QStringLiteral("Arial"), 12, QFont::Bold));
    // The version of this build, as the build names it.
    addCentredLabel(info, QStringLiteral("lblVersion"), QStringLiteral("Version " HUEBIX_VERSION), false);
    addCentredLabel(info, QStringLiteral("lblSlogan"),
                    QStringLiteral("The smart and easy colour manager for developers, designers, "
                                   "and other artistic people."),
                    true);
    addCentredLabel(info, QStringLiteral("lblCopyright"),
                    QStringLiteral("Copyright \u00A9 2004 Orvande. Free software under the GNU General Public "
                                   "License, version 3 or later"),
                    true);
    info->addSpacing(8);
    addCentredLabel(info, QStringLiteral("lblMoreInfo"), QStringLiteral("Learn more about Huebix on the web:"),
                    false);
    lblLink = addCentredLabel(info, QStringLiteral("lblLink"), homePageAddress(), false);
    makeLink(lblLink, QStringLiteral("Opens the Huebix home page in your browser"));
    info->addSpacing(8);
    addCentredLabel(info, QStringLiteral("lblFeedbackInfo"), QStringLiteral("Send comments and suggestions to:"),
                    false);
    lblMailLink = addCentredLabel(info, QStringLiteral("lblMailLink"), feedbackMailAddress(), false);
    makeLink(lblMailLink, QStringLiteral("Starts a mail to the Huebix team"));
    info->addSpacing(8);
    addCentredLabel(info, QStringLiteral("lblDisclaimer"),
                    QStringLiteral("Huebix is free and comes without any warranties. No responsibility is "
                                   "taken for any consequences of its use."),
                    true);
    info->addStretch();

    auto* cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);
    cmdOK->setAutoDefault(true);
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    buttons->addStretch();

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(12, 12, 12, 12);
    outer->setSpacing(10);
    outer->addWidget(picInfo, 1);
    outer->addLayout(buttons);

    lblLink->installEventFilter(this);
    lblMailLink->installEventFilter(this);

    // Its own size, or more where a larger font needs it; the wrapped texts set the height.
    const int width = qMax(AboutWidth, minimumSizeHint().width());
    setFixedSize(width, std::max({AboutHeight, minimumSizeHint().height(), heightForWidth(width)}));
    // Where the screen is smaller than the dialog, its contents scroll.
    fitWindowToRoom(this);
    cmdOK->setFocus();
}

bool FrmAbout::eventFilter(QObject* watched, QEvent* event)
{
    if ((watched == lblLink || watched == lblMailLink) && event->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        auto* label = static_cast<QLabel*>(watched);
        // A click is a left press and release on the label itself.
        if (mouse->button() == Qt::LeftButton && label->rect().contains(mouse->position().toPoint())) {
            if (watched == lblLink)
                openLink();
            else
                openMailLink();
            return true;
        }
    }
    if ((watched == lblLink || watched == lblMailLink) && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) {
            if (watched == lblLink)
                openLink();
            else
                openMailLink();
            return true;
        }
    }
    if ((watched == lblLink || watched == lblMailLink)
        && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)) {
        // The focused link is underlined, so the keyboard user sees where Enter goes.
        auto* label = static_cast<QLabel*>(watched);
        QFont font = label->font();
        font.setUnderline(event->type() == QEvent::FocusIn);
        label->setFont(font);
    }
    return QDialog::eventFilter(watched, event);
}

void FrmAbout::openLink()
{
    openWebAddress(m_services.shell, m_services.messages, this, lblLink->text());
}

void FrmAbout::openMailLink()
{
    startMailTo(m_services.shell, m_services.messages, this, lblMailLink->text());
}

} // namespace huebix
