#pragma once

#include <QHash>

#include "platform/qt/sound_output.h"

class QSoundEffect;

namespace platform {

// Sound files played through Qt Multimedia, each loaded once.
class QtSoundOutput : public SoundOutput {
  public:
    QtSoundOutput() = default;
    ~QtSoundOutput() override;
    QtSoundOutput(const QtSoundOutput&) = delete;
    QtSoundOutput& operator=(const QtSoundOutput&) = delete;

    bool hasDevice() override;
    void play(const QString& file, const std::function<void()>& unreadable) override;

  private:
    QHash<QString, QSoundEffect*> effects_;  // one per file, loaded once
    QSoundEffect* current_ = nullptr;
};

}  // namespace platform
