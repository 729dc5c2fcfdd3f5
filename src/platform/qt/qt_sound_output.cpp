#include "platform/qt/qt_sound_output.h"

#include <QAudioDevice>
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

}  // namespace

QtSoundOutput::~QtSoundOutput() { qDeleteAll(effects_); }

bool QtSoundOutput::hasDevice() {
    previousHandler = qInstallMessageHandler(QuietAudioHandler);
    const bool found = !QMediaDevices::audioOutputs().isEmpty();
    qInstallMessageHandler(previousHandler);
    previousHandler = nullptr;
    return found;
}

void QtSoundOutput::play(const QString& file, const std::function<void()>& unreadable) {
    QSoundEffect* effect = effects_.value(file);
    if (effect == nullptr) {
        effect = new QSoundEffect();
        effect->setSource(QUrl::fromLocalFile(file));
        // A file the player cannot read counts as a missing one.
        QObject::connect(effect, &QSoundEffect::statusChanged, effect, [effect, unreadable] {
            if (effect->status() == QSoundEffect::Error) unreadable();
        });
        effects_.insert(file, effect);
    }
    if (current_ != nullptr && current_ != effect) current_->stop();
    current_ = effect;
    if (effect->status() == QSoundEffect::Error) {
        unreadable();
        return;
    }
    // Playing it again starts it from the beginning.
    if (effect->isPlaying()) effect->stop();
    effect->play();
}

}  // namespace platform

extern "C" Q_DECL_EXPORT platform::SoundOutput* fivelet_create_sound_output() {
    return new platform::QtSoundOutput();
}
