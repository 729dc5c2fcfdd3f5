#pragma once

// The part of the sound player that uses the audio system. It is built as a
// module of its own (fivelet_sound), so the program loads the audio system
// and its many libraries only when a sound is first wanted.

#include <QString>
#include <functional>

namespace platform {

class SoundOutput {
  public:
    virtual ~SoundOutput() = default;

    // Whether the machine has an audio output; looking is quiet.
    virtual bool hasDevice() = 0;
    // Plays `file` (an absolute path) without waiting, cutting off the sound
    // still playing; `unreadable` is called when the file cannot be played.
    virtual void play(const QString& file, const std::function<void()>& unreadable) = 0;
};

// The module's one entry point: a new output, which the caller owns.
using CreateSoundOutputFunction = SoundOutput* (*)();
inline constexpr char kCreateSoundOutputSymbol[] = "fivelet_create_sound_output";

}  // namespace platform
