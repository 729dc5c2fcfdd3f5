/*
 * Plays sound files through an audio module that is loaded at run time, on the first play of an
 * existing file or the first call of hasAudioOutput(). The result of that one search is kept, and
 * later calls go straight to the loaded output.
 */
#include "platform/qt/sound_player.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>

#include "platform/qt/sound_output.h"

namespace platform {

SoundPlayer::SoundPlayer(std::function<void()> beep, const QString& module)
    : beep_(std::move(beep)),
      modules_(module.isEmpty() ? ModuleCandidates() : QStringList{module}) {
    if (!beep_) beep_ = [] { QApplication::beep(); };
}

// Defined here, where SoundOutput is a complete type: the header only declares it, and unique_ptr
// needs the whole type to delete it.
SoundPlayer::~SoundPlayer() = default;

QStringList SoundPlayer::ModuleCandidates() {
    const QString name = QStringLiteral(FIVELET_SOUND_MODULE_NAME);
    const QString program = QCoreApplication::applicationDirPath() + QLatin1Char('/');
    return {program + name,
            QDir::cleanPath(program + QStringLiteral(FIVELET_SOUND_FROM_PROGRAM "/") + name),
            QStringLiteral(FIVELET_INSTALLED_SOUND_DIR "/") + name};
}

bool SoundPlayer::hasAudioOutput() {
    if (hasOutput_) return *hasOutput_;
    // Set before the search, so a failed one is remembered too and not repeated at every sound.
    hasOutput_ = false;
    for (const QString& module : modules_) {
        if (!QFileInfo(module).isFile()) continue;
        library_.setFileName(module);
        auto create =
            reinterpret_cast<CreateSoundOutputFunction>(library_.resolve(kCreateSoundOutputSymbol));
        // A file that does not load or lacks the entry point is passed over for the next
        // candidate.
        if (create == nullptr) continue;
        output_.reset(create());
        hasOutput_ = output_->hasDevice();
        break;
    }
    return *hasOutput_;
}

void SoundPlayer::play(const QString& filePath) {
    const QFileInfo file(filePath);
    if (!file.isFile()) {
        beep_();
        return;
    }
    if (!hasAudioOutput()) return;
    output_->play(file.absoluteFilePath(), beep_);
}

}  // namespace platform
