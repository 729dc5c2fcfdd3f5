#pragma once

#include <QString>
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include "records/statistics.h"

class QChartView;
class QComboBox;
class QLabel;
class QTableView;
class QTableWidget;
class QTabWidget;

namespace platform {
class MessageBoxPort;
}

namespace ui {

class GameListModel;

// "2026-12-20 19:04" in the local time, from the record's UTC time.
QString DateText(const std::string& isoTime);
// "finished", "abandoned" or "in play".
QString EndText(records::GameState state);
class HistorySource;

// The player's history: the figures and charts of one column count, the
// assisted games apart, and the list of every game with its review, its
// replay and an export.
class StatisticsWindow : public QWidget {
    Q_OBJECT

  public:
    struct Actions {
        std::function<void(const records::GameSummary&)> review;
        std::function<void(uint32_t number)> replay;
    };
    StatisticsWindow(HistorySource& history, platform::MessageBoxPort& messages, Actions actions,
                     QWidget* parent);
    ~StatisticsWindow() override;

    // Reads the record again.
    void reload();
    // The games in the list, newest first.
    const std::vector<records::GameSummary>& listedGames() const { return newestFirst_; }

  protected:
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void showFigures();
    void exportCsv();
    void resetStatistics();
    const records::GameSummary* selectedGame() const;

    HistorySource& history_;
    platform::MessageBoxPort& messages_;
    Actions actions_;
    std::vector<records::GameSummary> games_;  // in the order played
    std::vector<records::GameSummary> newestFirst_;
    QComboBox* columns_ = nullptr;
    QComboBox* kind_ = nullptr;
    QTableWidget* figures_ = nullptr;
    QTableWidget* rows_ = nullptr;
    QChartView* histogram_ = nullptr;
    QChartView* recent_ = nullptr;
    QChartView* rowChart_ = nullptr;
    QLabel* histogramText_ = nullptr;
    QLabel* recentText_ = nullptr;
    QLabel* rowText_ = nullptr;
    QTableView* list_ = nullptr;
    GameListModel* model_ = nullptr;
    int zoom_ = 100;  // the zoom the window's size was made for
};

}  // namespace ui
