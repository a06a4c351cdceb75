// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow/clipboardcopier.h"

#include "colour/channeltext.h"
#include "colour/codeformats.h"
#include "colour/referencetables.h"
#include "mainwindow/colourdrag.h"
#include "mainwindow/mainlayout.h"
#include "mainwindow/textfit.h"
#include "mainwindow/unexpectederror.h"
#include "platform/clipboardservice.h"
#include "platform/fixedpalette.h"
#include "settings/settings.h"

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QTimer>

namespace huebix {

using namespace mainlayout;

ClipboardCopier::ClipboardCopier(Settings& settings, ClipboardService& clipboard, QWidget* area)
    : QObject(area)
    , m_settings(settings)
    , m_clipboard(clipboard)
{
    setObjectName(QStringLiteral("clipboardCopier"));
    lstAutocopy = new QListWidget(area);
    lstAutocopy->setObjectName(QStringLiteral("lstAutocopy"));
    lstAutocopy->setGeometry(Margin, LowerTop, 250, 212);
    lstAutocopy->setToolTip(QStringLiteral("Select the format you want to copy to the clipboard"));
    lstAutocopy->setSelectionMode(QAbstractItemView::SingleSelection);
    lstAutocopy->setAccessibleName(QStringLiteral("Code format"));
    lstAutocopy->setAccessibleDescription(lstAutocopy->toolTip());

    lblClipboardInfo = new QLabel(QStringLiteral("On the clipboard"), area);
    lblClipboardInfo->setObjectName(QStringLiteral("lblClipboardInfo"));
    lblClipboardInfo->setGeometry(Margin, LowerTop + 218, 250, 18);

    lblClipboard = new QLabel(area);
    lblClipboard->setObjectName(QStringLiteral("lblClipboard"));
    lblClipboard->setGeometry(Margin, LowerTop + 238, 250, 22);
    lblClipboard->setTextFormat(Qt::PlainText);
    lblClipboard->setFrameShape(QFrame::Box);
    lblClipboard->setToolTip(QStringLiteral("This is what you get if you paste right now in another application"));
    lblClipboard->setAccessibleDescription(QStringLiteral("On the clipboard"));
    fillWithLightPalette(lblClipboard, Qt::white);
    // The standard formats' codes of a colour with wide digits; a long custom template may still be cut.
    QStringList codes;
    for (int format = 0; format < formatListTexts().size() - 1; ++format)
        codes << formatCodeText(format, 255, 204, 0, QString()) << formatCodeText(format, 88, 88, 88, QString());
    lblClipboard->setProperty(FitTextsProperty, codes);

    tmrClip = new QTimer(this);
    tmrClip->setObjectName(QStringLiteral("tmrClip"));
    tmrClip->setInterval(200);
    tmrClip->setTimerType(Qt::CoarseTimer);

    connect(lstAutocopy, &QListWidget::currentRowChanged, this, guarded([this](int) { emit formatChosen(); }));
    // Ctrl+click or Ctrl+Space would deselect the format whose codes keep coming: in
    // format mode the current format always shows selected.
    connect(lstAutocopy, &QListWidget::itemSelectionChanged, this, [this] {
        QListWidgetItem* current = lstAutocopy->currentItem();
        if (!m_copyJavaScriptNames && current && !current->isSelected())
            current->setSelected(true);
    });
    connect(tmrClip, &QTimer::timeout, this, guarded([this] { tick(); }));
}

QWidget* ClipboardCopier::firstInFocusChain() const
{
    return lstAutocopy;
}

void ClipboardCopier::buildModeCheck(QWidget* area)
{
    chkJSNamesOnly = new QCheckBox(QStringLiteral("Copy JavaScript Names"), area);
    chkJSNamesOnly->setObjectName(QStringLiteral("chkJSNamesOnly"));
    chkJSNamesOnly->setToolTip(QStringLiteral("Check this check box if you want to copy the JavaScript name instead of the RGB colour code"));
    chkJSNamesOnly->setGeometry(MiddleLeft, LowerTop + 136, 200, 22);
    connect(chkJSNamesOnly, &QCheckBox::toggled, this, guarded([this](bool on) { switchMode(on); }));
}

void ClipboardCopier::fillFormatList()
{
    lstAutocopy->addItems(formatListTexts());
}

void ClipboardCopier::allowDragOut(std::function<Rgb()> colour)
{
    new ColourDragSource(lblClipboard, [this, colour = std::move(colour)] {
        return colourMimeData(lblClipboard->text(), colour());
    });
}

void ClipboardCopier::setDragTest(std::function<bool()> dragging)
{
    m_dragging = std::move(dragging);
}

void ClipboardCopier::showCode(Rgb colour)
{
    if (m_copyJavaScriptNames) {
        const int k = findJavaScriptColour(colourLong(colour.red, colour.green, colour.blue));
        lblClipboard->setText(k == -1 ? QString() : preferredJavaScriptName(k));
        m_ticks = 0;
        return;
    }
    const int format = lstAutocopy->currentRow();
    if (format >= 0 && format < CodeFormatCount)
        lblClipboard->setText(formatCodeText(format, colour.red, colour.green, colour.blue, m_settings.customFormat));
    m_ticks = 0;
}

void ClipboardCopier::dropPendingCopy()
{
    // Counted as written: the tick that would write has passed, and only a new change
    // starts the count again.
    if (m_ticks < 3)
        m_ticks = 3;
}

void ClipboardCopier::endDrag()
{
    if (m_ticks < 3)
        m_ticks = 0;
}

void ClipboardCopier::rememberFormat()
{
    if (!m_copyJavaScriptNames)
        m_settings.currentFormatIndex = static_cast<qint16>(lstAutocopy->currentRow());
}

void ClipboardCopier::restoreFormat()
{
    if (!m_copyJavaScriptNames)
        lstAutocopy->setCurrentRow(m_settings.currentFormatIndex);
}

void ClipboardCopier::start()
{
    m_ticks = 0;
    tmrClip->start();
}

void ClipboardCopier::stop()
{
    tmrClip->stop();
}

void ClipboardCopier::tick()
{
    // A drag is one change: it ends when the thumb is let go. Only a write still to come
    // waits for the release; holding the thumb without moving it starts none.
    if (m_dragging && m_dragging()) {
        if (m_ticks < 3)
            m_ticks = 0;
        return;
    }
    ++m_ticks;
    if (m_ticks == 3) {
        emit aboutToWrite();
        putClipboardText();
    }
    if (m_ticks > 1000000000)
        m_ticks = 0;
}

void ClipboardCopier::putClipboardText()
{
    try {
        m_clipboard.putText(lblClipboard->text());
    } catch (...) {
        // A clipboard that another program holds is simply not updated this time.
    }
}

void ClipboardCopier::switchMode(bool javaScriptNames)
{
    if (javaScriptNames) {
        m_copyJavaScriptNames = true;
        m_settings.currentFormatIndex = static_cast<qint16>(lstAutocopy->currentRow());
        lstAutocopy->setCurrentRow(-1);
        lstAutocopy->clearSelection();
        lstAutocopy->setEnabled(false);
    } else {
        m_copyJavaScriptNames = false;
        lstAutocopy->setEnabled(true);
        lstAutocopy->setCurrentRow(m_settings.currentFormatIndex);
    }
    emit modeChanged();
}

} // namespace huebix
