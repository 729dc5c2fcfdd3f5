// How long a press of Deal takes in the real main window at each dealing
// speed, pictures held on screen included: the speed a player sees.
#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "game/game.h"
#include "platform/qt/card_images.h"
#include "highscores/high_score_files.h"
#include "settings/settings.h"
#include "settings/settings_file.h"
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

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
