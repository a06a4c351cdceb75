#pragma once

#include <QObject>

namespace huebix {

class FrmMain;

// Screen colour picking from the selected mark's sample: press, drag anywhere, release.
class ScreenPick : public QObject {
    Q_OBJECT
public:
    explicit ScreenPick(FrmMain& window);
    ~ScreenPick() override;

private:
    FrmMain& m_window;
};

} // namespace huebix
