/*
 * Turns the record of games into figures, charts with their numbers in words, and a list to
 * review, replay or export. Data comes in through reload(), which copies the history, makes a
 * newest-first copy for the list and ends in showFigures(). The two selectors filter: they run
 * showFigures() again on the copy without reading the history. The list, its selection and the CSV
 * export work on the newest-first copy and ignore the selectors. A zoom change also goes through
 * showFigures(), because a chart gets its fonts while it is being built.
 */
#include "ui/statistics_window.h"

#include <QAbstractTableModel>
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineSeries>
#include <QLocale>
#include <QPushButton>
#include <QSaveFile>
#include <QScrollArea>
#include <QStringList>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QValueAxis>
#include <algorithm>

#include "coach/review.h"
#include "platform/message_box.h"
#include "settings/settings.h"
#include "ui/box_names.h"
#include "ui/history_source.h"
#include "ui/layout.h"
#include "ui/read_only_table.h"

namespace ui {

namespace {

// Pixels at 100 % zoom become pixels at the current zoom: 240 at 150 % gives 360.
int Scaled(int px) { return qRound(px * layout::ZoomPercent() / 100.0); }

QString Figure(double value) { return QString::number(value, 'f', 1); }
// Takes a share from 0 to 1, so 0.125 becomes "12.5%".
QString Percent(double share) { return QString::number(100 * share, 'f', 1) + QLatin1Char('%'); }

// Tall enough for every row, so a figure is never scrolled away.
void FitHeight(QTableWidget* t) {
    // The row height is set first because the sum below reads it back from each row. The table
    // needs its final rows and headings before this call, as the height is fixed afterwards.
    t->verticalHeader()->setDefaultSectionSize(t->fontMetrics().height() + 6);
    int height = t->horizontalHeader()->sizeHint().height() + 2 * t->frameWidth();
    for (int r = 0; r < t->rowCount(); ++r) height += t->rowHeight(r);
    t->setFixedHeight(height);
}

QString Games(int count) {
    return count == 1 ? StatisticsWindow::tr("1 game")
                      : StatisticsWindow::tr("%1 games").arg(count);
}

QChartView* NewChartView(const QString& name, const QString& title, QWidget* parent) {
    auto* view = new QChartView(parent);
    view->setObjectName(name);
    view->setAccessibleName(title);
    view->setRenderHint(QPainter::Antialiasing);
    view->setMinimumHeight(Scaled(240));
    return view;
}

// Puts `chart` in `view` with the window's font, so the zoom reaches it.
void Show(QChartView* view, QChart* chart, const QString& title, const QFont& font) {
    // The axes must already be on the chart when this runs: the loop below reaches those that
    // chart->axes() returns, and an axis added later would keep the default font.
    chart->setTitle(title);
    QFont titleFont = font;
    titleFont.setBold(true);
    chart->setTitleFont(titleFont);
    chart->legend()->setFont(font);
    for (QAbstractAxis* axis : chart->axes()) {
        axis->setLabelsFont(font);
        axis->setTitleFont(font);
    }
    chart->setAnimationOptions(QChart::NoAnimation);
    // The view gives up ownership of its previous chart when a new one is set, so the old pointer
    // is fetched before the call and deleted after it. Without this, each change of a selector
    // would leak a chart.
    QChart* old = view->chart();
    view->setChart(chart);
    if (old != chart) delete old;
}

// The label takes focus and its text can be selected by keyboard, so the numbers behind a chart
// can be reached and copied without a mouse.
QLabel* NewTextEquivalent(const QString& name, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    label->setFocusPolicy(Qt::StrongFocus);
    return label;
}

}  // namespace

QString DateText(const std::string& isoTime) {
    // The record keeps UTC; the list shows the player's own clock.
    const QDateTime at = QDateTime::fromString(QString::fromStdString(isoTime), Qt::ISODateWithMs);
    // A time that does not parse is shown as it was recorded rather than left blank. The
    // conversion below relies on the text carrying its UTC mark, since Qt reads an ISO time
    // without one as local.
    if (!at.isValid()) return QString::fromStdString(isoTime);
    return QLocale().toString(at.toLocalTime(), QStringLiteral("yyyy-MM-dd HH:mm"));
}

// The switch has no default, so a compiler can warn when a new state is added. An open game leaves
// the switch and takes the text at the end.
QString EndText(records::GameState state) {
    switch (state) {
        case records::GameState::kFinished:
            return StatisticsWindow::tr("finished");
        case records::GameState::kAbandoned:
            return StatisticsWindow::tr("abandoned");
        case records::GameState::kOpen:
            break;
    }
    return StatisticsWindow::tr("in play");
}

// The game list, read from the window's newest-first copy; a view over it
// shows 10,000 games without an item each.
class GameListModel : public QAbstractTableModel {
  public:
    // Keeps a reference, not a copy. The window refills the same vector in place and then calls
    // changed().
    explicit GameListModel(const std::vector<records::GameSummary>& games, QObject* parent)
        : QAbstractTableModel(parent), games_(games) {}

    // A reset makes the view read every row count and cell again, and it also clears the selection
    // and current row. That is why reload() picks a row afterwards.
    void changed() {
        beginResetModel();
        endResetModel();
    }
    // A valid parent is a cell, and cells in a flat table have no children, so it gets 0 rows.
    int rowCount(const QModelIndex& parent) const override {
        return parent.isValid() ? 0 : static_cast<int>(games_.size());
    }
    int columnCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : 7; }
    QVariant data(const QModelIndex& index, int role) const override {
        // The row is checked against the vector as it is now, so an index kept from a longer list
        // gives an empty value instead of reading past the end.
        if (!index.isValid() || index.row() >= static_cast<int>(games_.size())) return {};
        const records::GameSummary& g = games_[index.row()];
        // Columns 2 to 4 hold numbers and are aligned right; the others keep the view's default.
        if (role == Qt::TextAlignmentRole)
            return index.column() >= 2 && index.column() <= 4
                       ? QVariant(Qt::AlignRight | Qt::AlignVCenter)
                       : QVariant();
        // Screen readers get the same text as the display; every other role is left to the view's
        // defaults.
        if (role != Qt::DisplayRole && role != Qt::AccessibleTextRole) return {};
        switch (index.column()) {
            case 0:
                return DateText(g.started);
            case 1:
                return QString::fromStdString(g.player);
            case 2:
                return g.columns;
            case 3:
                return g.total;
            case 4:
                // A game number of 0 means the game has none to replay: the cell stays blank, and
                // the Replay button ignores such a row.
                return g.gameNumber == 0 ? QString() : QString::number(g.gameNumber);
            case 5:
                return g.assisted ? StatisticsWindow::tr("assisted") : QString();
            case 6:
                return EndText(g.state);
        }
        return {};
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
        // The order must match the cases in data(), and the number of entries must match
        // columnCount(). The strings are marked under the window's context because they are looked
        // up through StatisticsWindow::tr below.
        static const char* const kHeadings[] = {
            QT_TRANSLATE_NOOP("ui::StatisticsWindow", "Date"),
            QT_TRANSLATE_NOOP("ui::StatisticsWindow", "Player"),
            QT_TRANSLATE_NOOP("ui::StatisticsWindow", "Columns"),
            QT_TRANSLATE_NOOP("ui::StatisticsWindow", "Total"),
            QT_TRANSLATE_NOOP("ui::StatisticsWindow", "Game number"),
            QT_TRANSLATE_NOOP("ui::StatisticsWindow", "Assisted"),
            QT_TRANSLATE_NOOP("ui::StatisticsWindow", "End")};
        return StatisticsWindow::tr(kHeadings[section]);
    }

  private:
    const std::vector<records::GameSummary>& games_;
};

// Builds the widgets empty and fills them in one go with the reload() at the end, which needs the
// tables, the chart views and the model to exist.
StatisticsWindow::StatisticsWindow(HistorySource& history, platform::MessageBoxPort& messages,
                                   Actions actions, QWidget* parent)
    : QWidget(parent, Qt::Window),
      history_(history),
      messages_(messages),
      actions_(std::move(actions)) {
    setObjectName(QStringLiteral("statistics"));
    setWindowTitle(tr("Statistics"));
    auto* column = new QVBoxLayout(this);

    auto* selectors = new QHBoxLayout;
    auto* columnsLabel = new QLabel(tr("&Columns:"), this);
    columns_ = new QComboBox(this);
    columns_->setObjectName(QStringLiteral("stats_columns"));
    // The order carries meaning: showFigures() takes the index plus 1 as the column count.
    columns_->addItems({tr("One"), tr("Two"), tr("Three")});
    columns_->setAccessibleName(tr("Columns"));
    columnsLabel->setBuddy(columns_);
    auto* kindLabel = new QLabel(tr("&Games:"), this);
    kind_ = new QComboBox(this);
    kind_->setObjectName(QStringLiteral("stats_kind"));
    // Index 1 is the one showFigures() reads as assisted.
    kind_->addItems({tr("Unassisted"), tr("Assisted (hint, coach or undo used)")});
    kind_->setAccessibleName(tr("Games"));
    kindLabel->setBuddy(kind_);
    selectors->addWidget(columnsLabel);
    selectors->addWidget(columns_);
    selectors->addSpacing(Scaled(16));
    selectors->addWidget(kindLabel);
    selectors->addWidget(kind_);
    selectors->addStretch(1);
    column->addLayout(selectors);
    // Connected after the items went in. Adding the first item moves the index from -1 to 0 and
    // sends this signal, which would run showFigures() before its tables and charts exist.
    connect(columns_, &QComboBox::currentIndexChanged, this, [this] { showFigures(); });
    connect(kind_, &QComboBox::currentIndexChanged, this, [this] { showFigures(); });

    auto* tabs = new QTabWidget(this);
    tabs->setObjectName(QStringLiteral("stats_tabs"));
    column->addWidget(tabs, 1);

    // Figures.
    auto* figuresScroll = new QScrollArea(tabs);
    figuresScroll->setObjectName(QStringLiteral("stats_figures_page"));
    figuresScroll->setWidgetResizable(true);
    auto* figuresPage = new QWidget(figuresScroll);
    auto* figuresColumn = new QVBoxLayout(figuresPage);
    figures_ = NewReadOnlyTable(QStringLiteral("stats_figures"), {}, figuresPage);
    figures_->setAccessibleName(tr("Figures"));
    figures_->setColumnCount(2);
    figures_->setHorizontalHeaderLabels({tr("Figure"), tr("Value")});
    figuresColumn->addWidget(figures_);
    rows_ = NewReadOnlyTable(QStringLiteral("stats_rows"), {}, figuresPage);
    rows_->setAccessibleName(tr("Rows"));
    figuresColumn->addWidget(rows_);
    // The tables have a fixed height, so the stretch takes up the spare room and keeps them at the
    // top of the page.
    figuresColumn->addStretch(1);
    figuresScroll->setWidget(figuresPage);
    tabs->addTab(figuresScroll, tr("&Figures"));

    // Charts, each with its numbers written out below it.
    auto* scroll = new QScrollArea(tabs);
    scroll->setObjectName(QStringLiteral("stats_charts"));
    scroll->setWidgetResizable(true);
    auto* chartsPage = new QWidget(scroll);
    auto* chartsColumn = new QVBoxLayout(chartsPage);
    histogram_ = NewChartView(QStringLiteral("stats_histogram"), tr("Totals"), chartsPage);
    histogramText_ = NewTextEquivalent(QStringLiteral("stats_histogram_text"), chartsPage);
    recent_ = NewChartView(QStringLiteral("stats_recent"), tr("The last 100 games"), chartsPage);
    recentText_ = NewTextEquivalent(QStringLiteral("stats_recent_text"), chartsPage);
    rowChart_ = NewChartView(QStringLiteral("stats_row_chart"), tr("Rows"), chartsPage);
    // Room for the row names written upwards.
    rowChart_->setMinimumHeight(Scaled(360));
    rowText_ = NewTextEquivalent(QStringLiteral("stats_row_chart_text"), chartsPage);
    for (QWidget* w : {static_cast<QWidget*>(histogram_), static_cast<QWidget*>(histogramText_),
                       static_cast<QWidget*>(recent_), static_cast<QWidget*>(recentText_),
                       static_cast<QWidget*>(rowChart_), static_cast<QWidget*>(rowText_)})
        chartsColumn->addWidget(w);
    scroll->setWidget(chartsPage);
    tabs->addTab(scroll, tr("C&harts"));

    // The game list.
    auto* listPage = new QWidget(tabs);
    auto* listColumn = new QVBoxLayout(listPage);
    // The vector is still empty here; the model follows it by reference, and reload() fills it.
    model_ = new GameListModel(newestFirst_, this);
    list_ = new QTableView(listPage);
    list_->setObjectName(QStringLiteral("stats_games"));
    list_->setAccessibleName(tr("Games, newest first"));
    list_->setModel(model_);
    list_->verticalHeader()->hide();
    list_->setSelectionBehavior(QAbstractItemView::SelectRows);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->horizontalHeader()->setStretchLastSection(true);
    // Widths from the first rows: measuring 10,000 would take longer than the rest.
    list_->horizontalHeader()->setResizeContentsPrecision(50);
    list_->verticalHeader()->setDefaultSectionSize(list_->fontMetrics().height() + 6);
    listColumn->addWidget(list_, 1);
    auto* buttons = new QHBoxLayout;
    // Adds a button to the row in the order of the calls. The window is the context object of the
    // connection, so the slot is dropped when the window goes.
    auto button = [this, buttons, listPage](const QString& name, const QString& text, auto slot) {
        auto* b = new QPushButton(text, listPage);
        b->setObjectName(name);
        connect(b, &QPushButton::clicked, this, slot);
        buttons->addWidget(b);
        return b;
    };
    // Does nothing when no game is selected or when the window was given no review action.
    button(QStringLiteral("stats_review"), tr("&Review"), [this] {
        if (const records::GameSummary* g = selectedGame(); g && actions_.review)
            actions_.review(*g);
    });
    button(QStringLiteral("stats_replay"), tr("Re&play"), [this] {
        const records::GameSummary* g = selectedGame();
        if (g && g->gameNumber != 0 && actions_.replay) actions_.replay(g->gameNumber);
    });
    button(QStringLiteral("stats_export"), tr("&Export CSV..."), [this] { exportCsv(); });
    buttons->addStretch(1);
    listColumn->addLayout(buttons);
    // Activating a row, by Enter or by the platform's click, does the same as the Review button.
    connect(list_, &QTableView::activated, this, [this] {
        if (const records::GameSummary* g = selectedGame(); g && actions_.review)
            actions_.review(*g);
    });
    tabs->addTab(listPage, tr("G&ame List"));

    auto* bottom = new QHBoxLayout;
    auto* reset = new QPushButton(tr("Reset &Statistics"), this);
    reset->setObjectName(QStringLiteral("stats_reset"));
    connect(reset, &QPushButton::clicked, this, [this] { resetStatistics(); });
    bottom->addWidget(reset);
    bottom->addStretch(1);
    auto* close = new QPushButton(tr("Close"), this);
    close->setObjectName(QStringLiteral("stats_close"));
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    bottom->addWidget(close);
    column->addLayout(bottom);

    // Remembers the zoom this size was made for, so changeEvent() can scale the window by the
    // ratio of the new zoom to the old.
    zoom_ = layout::ZoomPercent();
    resize(Scaled(720), Scaled(620));
    reload();
}

StatisticsWindow::~StatisticsWindow() = default;

// Reads the history again and refreshes everything shown. Pointers from selectedGame() point into
// newestFirst_, so none may be kept across this call.
void StatisticsWindow::reload() {
    // The history comes oldest first. That order is kept for the figures, whose chart of recent
    // games runs from oldest to newest, and reversed for the list.
    games_ = history_.Games();
    newestFirst_.assign(games_.rbegin(), games_.rend());
    model_->changed();
    // Comes after the reset, so the widths are measured from the new rows.
    list_->resizeColumnsToContents();
    // The newest game is the one Review and Replay take until another is picked.
    if (!newestFirst_.empty()) list_->setCurrentIndex(model_->index(0, 0));
    showFigures();
}

// Returns the game Review and Replay act on, or null when there is no such row, as in an empty
// list. The pointer is into newestFirst_ and holds until the next reload(). A selected row wins
// over the current one.
const records::GameSummary* StatisticsWindow::selectedGame() const {
    // The row picked by a screen reader's action is selected without being current.
    const QModelIndexList picked = list_->selectionModel()->selectedRows();
    const QModelIndex at = picked.isEmpty() ? list_->currentIndex() : picked.front();
    if (!at.isValid() || at.row() >= static_cast<int>(newestFirst_.size())) return nullptr;
    return &newestFirst_[at.row()];
}

// Rebuilds both tables and all three charts from games_ for the chosen column count and kind.
// Nothing is updated in place in the charts: each block makes a new chart, and Show() deletes the
// one before it.
void StatisticsWindow::showFigures() {
    const int n = columns_->currentIndex() + 1;
    const bool assisted = kind_->currentIndex() == 1;
    const records::Figures f = records::ComputeFigures(games_, n, assisted);
    // With no finished game the averages, extremes and rates have no meaning, so their cells stay
    // blank instead of showing 0. The two counts are shown either way.
    const bool any = f.finished > 0;

    QStringList names = {tr("Games finished"),    tr("Games abandoned"), tr("Average total"),
                         tr("Median total"),      tr("Best total"),      tr("Worst total"),
                         tr("Standard deviation")};
    QStringList values = {QString::number(f.finished),
                          QString::number(f.abandoned),
                          any ? Figure(f.average) : QString(),
                          any ? Figure(f.median) : QString(),
                          any ? QString::number(f.best) : QString(),
                          any ? QString::number(f.worst) : QString(),
                          any ? Figure(f.deviation) : QString()};
    // Names and values must grow together, since the loop below reads both by the same index. With
    // two columns there are 7 + 2 = 9 rows. bonusRate is counted from 1.
    for (int c = 1; c <= n; ++c) {
        names << tr("Bonus reached in column x%1").arg(c);
        values << (any ? Percent(f.bonusRate[c]) : QString());
    }
    figures_->setRowCount(static_cast<int>(names.size()));
    for (int i = 0; i < names.size(); ++i) {
        SetCell(figures_, i, 0, names[i], false);
        SetCell(figures_, i, 1, values[i], true);
    }
    figures_->resizeColumnsToContents();
    FitHeight(figures_);

    // One heading for the row name and two per column: three columns give 7. Column c keeps its
    // average in table column 2c - 1 and its zeroed share in 2c, so x2 uses 3 and 4.
    QStringList headings = {tr("Row")};
    for (int c = 1; c <= n; ++c) headings << tr("Average x%1").arg(c) << tr("Zeroed x%1").arg(c);
    rows_->setColumnCount(static_cast<int>(headings.size()));
    rows_->setHorizontalHeaderLabels(headings);
    rows_->setRowCount(13);
    for (int r = 1; r <= 13; ++r) {
        SetCell(rows_, r - 1, 0, RowName(r), false);
        for (int c = 1; c <= n; ++c) {
            // Boxes are numbered from 1, column after column with 13 to each: row 3 of column 2 is
            // box 13 + 3 = 16.
            const records::BoxFigures& b = f.boxes[13 * (c - 1) + r];
            SetCell(rows_, r - 1, 2 * c - 1, any ? Figure(b.average) : QString(), true);
            SetCell(rows_, r - 1, 2 * c, any ? Percent(b.zeroRate) : QString(), true);
        }
    }
    rows_->resizeColumnsToContents();
    FitHeight(rows_);

    const QFont chartFont = font();
    // Histogram of the totals.
    {
        const auto bins = records::Histogram(f.totals);
        auto* chart = new QChart;
        auto* set = new QBarSet(tr("Games"));
        QStringList categories, words;
        for (const records::HistogramBin& b : bins) {
            *set << b.count;
            // The axis carries just the lower end of each bin to save room; the words below the
            // chart give both ends.
            categories << QString::number(b.from);
            words << tr("%1 to %2: %3").arg(b.from).arg(b.to).arg(Games(b.count));
        }
        auto* series = new QBarSeries;
        series->append(set);
        chart->addSeries(series);
        auto* x = new QBarCategoryAxis;
        x->append(categories);
        x->setTitleText(tr("Total (each bar from the total below it)"));
        x->setLabelsAngle(-45);
        auto* y = new QValueAxis;
        y->setLabelFormat(QStringLiteral("%d"));
        y->setTitleText(tr("Games"));
        // Starts at 1 so that the axis still has a height when there are no bins.
        int most = 1;
        for (const records::HistogramBin& b : bins) most = std::max(most, b.count);
        y->setRange(0, most);
        // Whole numbers only: a tick per game while they are few.
        y->setTickCount(most <= 10 ? most + 1 : 6);
        // With a highest count of 7 the axis has 8 ticks, one for each number from 0 to 7. Above
        // 10 it starts from 6 ticks and Qt rounds the range and the steps.
        if (most > 10) y->applyNiceNumbers();
        chart->addAxis(x, Qt::AlignBottom);
        chart->addAxis(y, Qt::AlignLeft);
        // A series can be attached only to an axis its chart already holds, so both axes are added
        // first.
        series->attachAxis(x);
        series->attachAxis(y);
        chart->legend()->hide();
        Show(histogram_, chart, tr("How often each total came"), chartFont);
        const QString text = bins.empty() ? tr("No finished games yet.")
                                          : tr("Totals: %1.").arg(words.join(QStringLiteral("; ")));
        histogramText_->setText(text);
        histogram_->setAccessibleDescription(text);
    }
    // The last 100 totals and their moving average of 10.
    {
        // Index of the first total to draw: 250 totals start at 150. With 100 or fewer it is 0,
        // and the test also keeps the unsigned subtraction from wrapping round.
        const size_t from = f.totals.size() > 100 ? f.totals.size() - 100 : 0;
        const std::vector<int32_t> last(f.totals.begin() + from, f.totals.end());
        const std::vector<double> average = records::MovingAverage(last, 10);
        auto* chart = new QChart;
        auto* totals = new QLineSeries;
        totals->setName(tr("Total"));
        auto* moving = new QLineSeries;
        moving->setName(tr("Average of the last 10"));
        QStringList totalWords, averageWords;
        for (size_t i = 0; i < last.size(); ++i) {
            totals->append(double(i + 1), last[i]);
            totalWords << QString::number(last[i]);
        }
        for (size_t i = 0; i < average.size(); ++i) {
            // Each average is placed at the last of the ten games it covers, so the first one
            // stands at game 10 and the line starts there.
            moving->append(double(i + 10), average[i]);
            averageWords << Figure(average[i]);
        }
        chart->addSeries(totals);
        chart->addSeries(moving);
        auto* x = new QValueAxis;
        x->setLabelFormat(QStringLiteral("%d"));
        // At least 2, because a single game would otherwise give a range from 1 to 1 with no
        // width.
        x->setRange(1, std::max<double>(2, last.size()));
        x->setTitleText(tr("Game (oldest first)"));
        auto* y = new QValueAxis;
        y->setLabelFormat(QStringLiteral("%d"));
        y->setTitleText(tr("Total"));
        // Without this test the lowest and highest would be read through end iterators of an empty
        // list.
        if (!last.empty()) {
            const auto [lo, hi] = std::minmax_element(last.begin(), last.end());
            // Zero stays in view and the top is at least 10: totals between 120 and 300 give 0 to
            // 300, which is then rounded.
            y->setRange(std::min(0, *lo), std::max(*hi, 10));
            y->applyNiceNumbers();
        }
        chart->addAxis(x, Qt::AlignBottom);
        chart->addAxis(y, Qt::AlignLeft);
        for (QLineSeries* s : {totals, moving}) s->attachAxis(x), s->attachAxis(y);
        // With 37 games the title reads "The last 37 games (up to 100)".
        Show(recent_, chart,
             last.size() == 100 ? tr("The last 100 games")
                                : tr("The last %1 (up to 100)").arg(Games(int(last.size()))),
             chartFont);
        QString text =
            last.empty()
                ? tr("No finished games yet.")
                : tr("Totals, oldest first: %1.").arg(totalWords.join(QStringLiteral(", ")));
        // The sentence on averages is left out when there are none to list.
        if (!average.empty())
            text +=
                QLatin1Char(' ') +
                tr("Average of each 10 in a row: %1.").arg(averageWords.join(QStringLiteral(", ")));
        recentText_->setText(text);
        recent_->setAccessibleDescription(text);
    }
    // Per row: the player's average beside the coach's.
    {
        // Counted from 1 like the rows; entry 0 is not read here.
        const std::array<double, 14>& coachRows = coach::DefaultCoachRowAverages();
        auto* chart = new QChart;
        auto* player = new QBarSet(tr("You"));
        // The coach's figures hold for one column with the standard values only.
        std::vector<int32_t> standard;
        const settings::ValueTable defaults = settings::DefaultValueTable();
        // The value table is read from entry 1, while this list starts at 0, so that it can be
        // compared directly with the values recorded in a game.
        for (int i = 1; i <= settings::kValueCount; ++i) standard.push_back(defaults[i]);
        // One finished game of the chosen kind and column count with different values is enough to
        // make the comparison an estimate. A game that recorded no values does not count as
        // different.
        const bool otherValues =
            std::any_of(games_.begin(), games_.end(), [&](const records::GameSummary& g) {
                return g.columns == n && g.assisted == assisted &&
                       g.state == records::GameState::kFinished && !g.values.empty() &&
                       g.values != standard;
            });
        // Decides the coach's legend and the closing sentence together, so that both say
        // "estimated" or neither does.
        const bool exactCoach = n == 1 && !otherValues;
        auto* coached = new QBarSet(exactCoach ? tr("The coach") : tr("The coach (estimated)"));
        QStringList categories, words;
        for (int r = 1; r <= 13; ++r) {
            // Columns scaled back to x1, so every column count compares with one column.
            double mine = 0;
            // Column c multiplies its scores by c, so dividing by c undoes it. With averages of 20
            // in x1 and 40 in x2 the sum is 20 + 20 = 40, and halving it gives 20.
            for (int c = 1; c <= n; ++c) mine += f.boxes[13 * (c - 1) + r].average / c;
            mine /= n;
            *player << (any ? mine : 0);
            *coached << coachRows[r];
            categories << RowName(r);
            words << tr("%1: you %2, the coach %3")
                         .arg(RowName(r), any ? Figure(mine) : tr("none yet"),
                              Figure(coachRows[r]));
        }
        auto* series = new QBarSeries;
        series->append(player);
        series->append(coached);
        chart->addSeries(series);
        auto* x = new QBarCategoryAxis;
        x->append(categories);
        auto* y = new QValueAxis;
        y->setLabelFormat(QStringLiteral("%d"));
        y->setTitleText(n == 1 ? tr("Points") : tr("Points, as in x1"));
        x->setLabelsAngle(-90);
        chart->addAxis(x, Qt::AlignBottom);
        chart->addAxis(y, Qt::AlignLeft);
        series->attachAxis(x);
        series->attachAxis(y);
        // No range was set, so the axis takes one from the series when attached; rounding has to
        // come after that.
        y->applyNiceNumbers();
        Show(rowChart_, chart, tr("Your average per row beside the coach's"), chartFont);
        QString text = words.join(QStringLiteral("; ")) + QLatin1Char('.');
        text += QLatin1Char(' ') +
                (exactCoach
                     ? tr("The coach's figures: its expected score per row in one column with "
                          "the standard values, from 1,200 games it played with its solved table.")
                     : tr("The coach's figures are estimated: its one-column expected scores with "
                          "the standard values, while these games were played with %1.")
                           .arg(n == 1 ? tr("other values")
                                       : tr("more columns (yours are scaled back to column x1)")));
        rowText_->setText(text);
        rowChart_->setAccessibleDescription(text);
    }
}

// Writes every game in the list, newest first, whatever the selectors show.
void StatisticsWindow::exportCsv() {
    const QString file =
        QFileDialog::getSaveFileName(this, tr("Export the Game List"),
                                     QDir::home().filePath(QStringLiteral("fivelet-games.csv")),
                                     tr("CSV files (*.csv);;All files (*)"));
    // An empty name means the dialog was cancelled.
    if (file.isEmpty()) return;
    const std::string csv = records::GameListCsv(newestFirst_);
    // QSaveFile writes to a temporary file and puts it in place on commit(), so a failed export
    // leaves an existing file of that name as it was.
    QSaveFile out(file);
    // The steps run in order and stop at the first failure. A short write counts as one, so
    // commit() is not reached with part of the list.
    if (!out.open(QIODevice::WriteOnly) ||
        out.write(csv.data(), static_cast<qint64>(csv.size())) != static_cast<qint64>(csv.size()) ||
        !out.commit()) {
        messages_.MessageBox(tr("The game list could not be written to %1:\n%2")
                                 .arg(file, out.errorString())
                                 .toStdString(),
                             tr("Export CSV").toStdString(), 48);
    }
}

void StatisticsWindow::resetStatistics() {
    const int answer = messages_.MessageBox(
        tr("Empty the record of every game? The statistics and the game list start again from "
           "nothing; the high-score tables are kept.")
            .toStdString(),
        tr("Reset Statistics").toStdString(), 36);
    // Any answer but Yes, including closing the question, leaves the record alone.
    if (answer != platform::kAnswerYes) return;
    std::string error;
    if (!history_.Reset(&error)) {
        messages_.MessageBox(tr("The record could not be emptied:\n%1")
                                 .arg(QString::fromStdString(error))
                                 .toStdString(),
                             tr("Reset Statistics").toStdString(), 48);
    }
    // Runs after a failure too, so the window shows what the history holds now and not what was
    // expected.
    reload();
}

// Font changes can arrive while the constructor is still at work, so nothing is touched until the
// model exists.
void StatisticsWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // The zoom changed the font: the tables and charts take it again, and the
    // window grows or shrinks with it.
    if (event->type() != QEvent::FontChange || model_ == nullptr) return;
    const int zoom = layout::ZoomPercent();
    // A font change without a new zoom leaves the window's size to the player.
    if (zoom != zoom_) {
        // Scales the present size, including any resizing by the player: 720 by 620 made at 100
        // becomes 1080 by 930 at 150. zoom_ is updated after its use as the divisor, ready for the
        // next change.
        resize(size() * zoom / zoom_);
        zoom_ = zoom;
    }
    list_->verticalHeader()->setDefaultSectionSize(list_->fontMetrics().height() + 6);
    list_->resizeColumnsToContents();
    // Builds the charts anew, which is how they get the new font, and fits the heights of both
    // tables again.
    showFigures();
}

// A plain QWidget has no Escape handling of its own, unlike a QDialog, so it is added here; other
// keys go on to the base class.
void StatisticsWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

}  // namespace ui
