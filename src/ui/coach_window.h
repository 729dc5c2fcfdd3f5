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

// The non-modal Coach window: what to do in words, the best holds against
// the best one and, for each open box, the hand's score there now and after
// the best hold aimed at it.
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
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    // Column widths, row heights and the window's size from the font in use,
    // so every zoom step shows the texts whole.
    void fitToFont();
    // The whole window inside the screen's free area.
    void keepOnScreen();
    QString advicePhrase(const coach::Situation& situation, const coach::Advice& advice);

    CoachUi& coach_;
    settings::SettingsStore& settings_;
    platform::MessageBoxPort& messages_;
    QLabel* status_ = nullptr;  // what to do, in words
    QLabel* total_ = nullptr;   // the expected final total and the draws left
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
