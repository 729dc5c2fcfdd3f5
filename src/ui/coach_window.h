#pragma once

#include <QString>
#include <QWidget>
#include <optional>

#include "coach/coach.h"
#include "settings/settings_store.h"

class QLabel;
class QPushButton;
class QTableWidget;
class QTimer;

namespace platform {
class MessageBoxPort;
}

namespace ui {

class CoachUi;

// The non-modal Coach window: the best holds and, for each open box, the
// hand's score there now and after the best hold aimed at it.
class CoachWindow : public QWidget {
    Q_OBJECT

  public:
    CoachWindow(CoachUi& coach, settings::SettingsStore& settings,
                platform::MessageBoxPort& messages, QWidget* parent);

    void showAdvice(const std::optional<coach::Situation>& situation,
                    const std::optional<coach::Advice>& advice, bool complete);
    void setDemoRunning(bool running);

    QTableWidget* holdsTable() const { return holds_; }
    QTableWidget* boxesTable() const { return boxes_; }

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    CoachUi& coach_;
    settings::SettingsStore& settings_;
    platform::MessageBoxPort& messages_;
    QLabel* status_ = nullptr;
    QTableWidget* holds_ = nullptr;
    QTableWidget* boxes_ = nullptr;
    QLabel* note_ = nullptr;
    QPushButton* demo_ = nullptr;
    bool placing_ = false;    // moves made by the program, not the player
    QTimer* save_ = nullptr;  // writes the place once a drag has settled
};

// The name the coach uses for a card ("Q♥").
QString CardName(int card);

}  // namespace ui
