#include "platform/qt/sound_player.h"

#include <QApplication>
#include <QAudioDevice>
#include <QFileInfo>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

namespace platform {
namespace {

// Looking for audio outputs on a machine without a sound server makes the
// multimedia backend complain on the terminal; having no sound is normal for
// this game, so those lines are dropped while we look.
QtMessageHandler previousHandler = nullptr;

void QuietAudioHandler(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    const QLatin1String category(context.category ? context.category : "");
    if (type != QtFatalMsg && (category.startsWith(QLatin1String("qt.multimedia")) ||
                               text.startsWith(QLatin1String("PulseAudioService")) ||
                               text.contains(QLatin1String("pa_context")))) {
        return;
    }
    if (previousHandler != nullptr) previousHandler(type, context, text);
}

bool FindAudioOutput() {
    previousHandler = qInstallMessageHandler(QuietAudioHandler);
    const bool found = !QMediaDevices::audioOutputs().isEmpty();
    qInstallMessageHandler(previousHandler);
    previousHandler = nullptr;
    return found;
}

}  // namespace

SoundPlayer::SoundPlayer(std::function<void()> beep) : beep_(std::move(beep)) {
    if (!beep_) beep_ = [] { QApplication::beep(); };
}

bool SoundPlayer::hasAudioOutput() {
    if (!hasOutput_) hasOutput_ = FindAudioOutput();
    return *hasOutput_;
}

SoundPlayer::~SoundPlayer() { qDeleteAll(effects_); }

void SoundPlayer::play(const QString& filePath) {
    const QFileInfo file(filePath);
    if (!file.isFile()) {
        beep_();
        return;
    }
    if (!hasAudioOutput()) return;
    const QString key = file.absoluteFilePath();
    QSoundEffect* effect = effects_.value(key);
    if (effect == nullptr) {
        effect = new QSoundEffect();
        effect->setSource(QUrl::fromLocalFile(key));
        // A file the player cannot read counts as a missing one.
        QObject::connect(effect, &QSoundEffect::statusChanged, effect, [this, effect] {
            if (effect->status() == QSoundEffect::Error) beep_();
        });
        effects_.insert(key, effect);
    }
    if (current_ != nullptr && current_ != effect) current_->stop();
    current_ = effect;
    if (effect->status() == QSoundEffect::Error) {
        beep_();
        return;
    }
    // Playing it again starts it from the beginning.
    if (effect->isPlaying()) effect->stop();
    effect->play();
}

}  // namespace platform
