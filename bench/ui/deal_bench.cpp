// How long a press of Deal takes in the real main window at each dealing
// speed, pictures held on screen included: the speed a player sees; and how
// long the first Hint takes from its key.
#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "game/game.h"
#include "highscores/high_score_files.h"
#include "platform/qt/card_images.h"
#include "settings/settings.h"
#include "settings/settings_file.h"
#include "ui/hint_mark.h"
#include "ui/main_window.h"

namespace {

const char* const kSpeedNames[] = {"", "Sluggish", "Slow", "Medium", "Quick", "Flying"};

class AnswerYes : public platform::MessageBoxPort {
  public:
    int MessageBox(const std::string&, const std::string&, int) override {
        return platform::kAnswerYes;
    }
};

void BM_DealAtSpeed(benchmark::State& state) {
    const int speed = static_cast<int>(state.range(0));
    QTemporaryDir dir;
    QDir::setCurrent(dir.path());
    const std::string settingsFile = dir.filePath(QStringLiteral("FIVELET.INI")).toStdString();
    AnswerYes messages;
    settings::WriteAllDefaults(settingsFile, messages);
    for (const auto& [key, value] : {std::pair<std::string, std::string>{"name", "Ann"},
                                     {"dealspeed", settings::SignedText(speed)},
                                     {"sound", " 0"}}) {
        settings::WriteSetting(settings::kConfiguration, settingsFile, key, value, messages);
    }

    platform::CardImages images;
    highscores::HighScoreFiles highScores;  // in the working folder
    auto window = std::make_unique<ui::MainWindow>(settings::SettingsFile::At(settingsFile),
                                                   highScores, images, &messages);
    window->show();
    if (!QTest::qWaitForWindowExposed(window.get())) {
        state.SkipWithError("the window was never shown");
        return;
    }
    auto* deal = window->findChild<QPushButton*>(QStringLiteral("deal"));
    // Choosing the column count in force starts a new sheet, ready to deal.
    auto* sameColumns = window->findChild<QAction*>(QStringLiteral("numcolumns_1"));

    for (auto _ : state) {
        deal->click();
        state.PauseTiming();
        sameColumns->trigger();
        state.ResumeTiming();
    }
    state.SetLabel(kSpeedNames[speed]);
    state.counters["pictures"] = 5.0 * (window->game().flickerCount() + 1);
    window.reset();
    QDir::setCurrent(QDir::tempPath());
}
BENCHMARK(BM_DealAtSpeed)->DenseRange(1, 5)->Unit(benchmark::kMillisecond)->Iterations(5);

// The first Hint of a session in the real main window: from the key press to
// the marks on the table, the hand dealt as a player deals it. The hand
// tables are built once a process, so only the first line is a session's
// very first hint; run with --benchmark_filter=FirstHint/200/3 for another.
// After the deal the player looks at the cards for `range(0)` ms, then
// presses H.
void BM_FirstHintAfterTheDeal(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir dir;
        QDir::setCurrent(dir.path());
        const std::string file = dir.filePath(QStringLiteral("FIVELET.INI")).toStdString();
        AnswerYes messages;
        settings::WriteAllDefaults(file, messages);
        for (const auto& [key, value] :
             {std::pair<std::string, std::string>{"name", "Ann"},
              {"dealspeed", " 5"},
              {"sound", " 0"},
              {"columns", settings::SignedText(static_cast<int>(state.range(1)))}})
            settings::WriteSetting(settings::kConfiguration, file, key, value, messages);
        platform::CardImages images;
        highscores::HighScoreFiles highScores;
        auto window = std::make_unique<ui::MainWindow>(settings::SettingsFile::At(file), highScores,
                                                       images, &messages);
        window->show();
        if (!QTest::qWaitForWindowExposed(window.get())) {
            state.SkipWithError("the window was never shown");
            return;
        }
        QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("deal")), Qt::LeftButton);
        QTest::qWait(static_cast<int>(state.range(0)));
        QElapsedTimer clock;
        clock.start();
        QTest::keyClick(window.get(), Qt::Key_H);
        while (window->findChildren<ui::HintMark*>().isEmpty() && clock.elapsed() < 20000)
            QTest::qWait(1);
        state.SetIterationTime(clock.nsecsElapsed() * 1e-9);
        state.counters["first_hint_ms"] = clock.nsecsElapsed() * 1e-6;
        window.reset();
        QDir::setCurrent(QDir::tempPath());
        state.ResumeTiming();
    }
}
// A player who presses H at once, while the coach still builds its tables
// (run as the first line of a fresh process, with the program's pages out
// of the page cache, `dd if=build/bench/fivelet_deal_bench iflag=nocache
// count=0` before, this is the coldest first hint), a quick player (200 ms
// after the deal) and one who looks for a second, in one and three columns.
BENCHMARK(BM_FirstHintAfterTheDeal)
    ->Args({0, 1})
    ->Args({0, 3})
    ->Args({200, 1})
    ->Args({1000, 1})
    ->Args({200, 3})
    ->Args({1000, 3})
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
