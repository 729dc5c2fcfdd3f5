#pragma once

// Shared by the window tests of the start-up window, the values dialog and
// the help window: a scripted outside world for game::Game and a scratch
// folder for the files.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <string>
#include <vector>

#include "game/ports.h"
#include "game/random.h"

namespace h5test {

struct Shown {
    std::string text;
    std::string title;
    int style;
};

// Records every message box and answers them all with `answer`.
class ScriptedPorts : public game::Ports {
  public:
    int MessageBox(const std::string& text, const std::string& title, int style) override {
        shown.push_back({text, title, style});
        return answer;
    }
    void ShowCardFace(int, int) override {}
    void ShowCardBack(int, int) override {}
    void PlaySound(const std::string&) override {}
    void ShowHighScoreWindow() override {}
    void ShowNameDialog() override {}
    void ShowValuesDialog() override {}
    void ShowHelp(const std::string&) override {}
    std::string CurrentDate() override { return "01/01/24"; }
    std::string CurrentTime() override { return "12:00:00"; }

    std::vector<Shown> shown;
    int answer = platform::kAnswerNo;
};

class FixedRandom : public game::RandomSource {
  public:
    void Reseed() override {}
    double Next() override { return 0.5; }
};

inline QByteArray ReadBytes(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll();
}

inline void WriteBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) file.write(bytes);
}

inline std::string Local(const QString& path) { return QFile::encodeName(path).toStdString(); }

}  // namespace h5test
