#include "platform/qt/sound_player.h"

#include <QApplication>
#include <QAudioDevice>
#include <QFileInfo>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

namespace platform {

SoundPlayer::SoundPlayer() { hasOutput_ = !QMediaDevices::audioOutputs().isEmpty(); }

SoundPlayer::~SoundPlayer() { qDeleteAll(effects_); }

void SoundPlayer::play(const QString& filePath) {
    const QFileInfo file(filePath);
    if (!file.isFile()) {
        QApplication::beep();
        return;
    }
    if (!hasOutput_) return;
    const QString key = file.absoluteFilePath();
    QSoundEffect* effect = effects_.value(key);
    if (effect == nullptr) {
        effect = new QSoundEffect();
        effect->setSource(QUrl::fromLocalFile(key));
        // A file the player cannot read counts as a missing one.
        QObject::connect(effect, &QSoundEffect::statusChanged, effect, [effect] {
            if (effect->status() == QSoundEffect::Error) QApplication::beep();
        });
        effects_.insert(key, effect);
    }
    if (current_ != nullptr && current_ != effect) current_->stop();
    if (effect->isPlaying()) effect->stop();
    current_ = effect;
    if (effect->status() == QSoundEffect::Error) {
        QApplication::beep();
        return;
    }
    effect->play();
}

}  // namespace platform
