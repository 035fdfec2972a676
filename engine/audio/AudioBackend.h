// What a sound backend does: the facade (SoundEngine) hands it ids, names and volumes already decided.
// Backends are used on the game thread only.
#pragma once

#include <cstdint>
#include <string>

namespace eng {

class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    // Starts file as background music (replacing any), looping or once.
    virtual void playMusic(const std::string& file, bool loop) = 0;
    // True while music started by playMusic is still playing.
    [[nodiscard]] virtual bool isMusicPlaying() const = 0;
    // Music volume, already clamped to 0-1.
    virtual void setMusicVolume(float volume) = 0;
    // Plays file as effect `id` (fresh, non-zero) at `volume`; an empty or unplayable file plays nothing.
    virtual void playEffect(std::uint32_t id, const std::string& file, bool loop, float volume) = 0;
    // Stops effect id; unknown, finished or stopped ids do nothing.
    virtual void stopEffect(std::uint32_t id) = 0;
    virtual void stopAllEffects() = 0;
    // Nothing is ever paused; backends may treat this as a no-op.
    virtual void resumeAllEffects() = 0;
    // Effects volume, already clamped; applies at once to playing effects.
    virtual void setEffectsVolume(float volume) = 0;
    // The host's life cycle, not the game's: the app left the screen or came back. The player holds or
    // goes on with the music; the music stays current (isMusicPlaying is unchanged). By default nothing.
    virtual void pauseMusic() {}
    virtual void resumeMusic() {}
};

}  // namespace eng
