#pragma once

#include <QHash>
#include <QString>
#include <functional>
#include <optional>

class QSoundEffect;

namespace platform {

// Plays short wave files without waiting. A new sound cuts off the one still
// playing; a missing file gives the desktop's beep. On a machine without an
// audio output nothing is played and nothing is printed. The audio system is
// looked at when a sound is first wanted, so a game without sound never
// loads it.
class SoundPlayer {
  public:
    // `beep` stands in for the desktop's beep (tests); by default QApplication::beep.
    explicit SoundPlayer(std::function<void()> beep = {});
    ~SoundPlayer();
    SoundPlayer(const SoundPlayer&) = delete;
    SoundPlayer& operator=(const SoundPlayer&) = delete;

    void play(const QString& filePath);

    // False when the machine has no audio output (then play() of an existing
    // file does nothing).
    bool hasAudioOutput();

  private:
    std::function<void()> beep_;
    std::optional<bool> hasOutput_;          // not looked at yet
    QHash<QString, QSoundEffect*> effects_;  // one per file, loaded once
    QSoundEffect* current_ = nullptr;
};

}  // namespace platform
