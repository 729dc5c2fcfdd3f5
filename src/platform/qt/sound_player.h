#pragma once

#include <QLibrary>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

namespace platform {

class SoundOutput;

// Plays short wave files without waiting. A new sound cuts off the one still
// playing; a missing file gives the desktop's beep. On a machine without an
// audio output nothing is played and nothing is printed. The audio system is
// loaded (the fivelet_sound module) when a sound is first wanted, so a game
// without sound never loads it; without the module the game is silent.
class SoundPlayer {
  public:
    // `beep` stands in for the desktop's beep (tests); by default QApplication::beep.
    // `module` is the sound module's file; by default it is looked for beside
    // the program and where it is installed.
    explicit SoundPlayer(std::function<void()> beep = {}, const QString& module = {});
    ~SoundPlayer();
    SoundPlayer(const SoundPlayer&) = delete;
    SoundPlayer& operator=(const SoundPlayer&) = delete;

    void play(const QString& filePath);

    // False when the machine has no audio output or the module is missing
    // (then play() of an existing file does nothing).
    bool hasAudioOutput();

    // Where the sound module is looked for, first to last.
    static QStringList ModuleCandidates();

  private:
    std::function<void()> beep_;
    QStringList modules_;
    QLibrary library_;  // stays loaded: the output's code lives in it
    std::unique_ptr<SoundOutput> output_;
    std::optional<bool> hasOutput_;  // not looked at yet
};

}  // namespace platform
