// The sound facade the game calls: background music and effects with ids and two volumes.
// It hands out effect ids, clamps volumes and keeps playing music; a backend does the sound.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>

#include "engine/audio/AudioBackend.h"

namespace eng {

class RecordingAudioBackend;

class SoundEngine {
public:
    // The process-wide facade; starts with a RecordingAudioBackend (the headless default). Game thread only.
    static SoundEngine& shared();

    // Starts file as background music; the same file while it is still playing is kept, not restarted.
    void playBackgroundMusic(const std::string& file, bool loop = true);
    // Music volume, clamped to 0-1 (NaN counts as 0).
    void setBackgroundMusicVolume(float volume);
    [[nodiscard]] float backgroundMusicVolume() const { return m_musicVolume; }

    // Plays an effect at the effects volume in force; returns its id: 1, 2, 3, ... never 0, never reused,
    // also for an empty or missing file (which plays nothing).
    std::uint32_t playEffect(const std::string& file, bool loop = false);
    // Stops one effect; 0, unknown, finished or stopped ids do nothing.
    void stopEffect(std::uint32_t id);
    // Stops every effect, also ones started earlier in this frame; music is untouched.
    void stopAllEffects();
    // Stops every looping effect not stopped yet, oldest first; one-shot effects play out.
    void stopAllLoopingEffects();
    // Nothing is ever paused, so this only reaches the backend (which records it).
    void resumeAllEffects();
    // Effects volume, clamped to 0-1 (NaN counts as 0); applies at once to playing effects.
    void setEffectsVolume(float volume);
    [[nodiscard]] float effectsVolume() const { return m_effectsVolume; }

    // Where recording backends take their entries' frame numbers from: the one in place and every one made
    // later (none: frame 0). Headless runs set the director's frame count; reset() keeps it.
    void setFrameSource(std::function<std::uint64_t()> source);

    // The host's life cycle (its pause and resume entries call these): the backend holds the music while
    // the app is away and goes on with it on return. The game's view is unchanged: nothing is paused.
    void pauseMusic();
    void resumeMusic();

    // Replaces the backend (null installs a fresh recording one); volumes in force are handed to it.
    void setBackend(std::unique_ptr<AudioBackend> backend);
    [[nodiscard]] AudioBackend& backend() { return *m_backend; }
    // The backend when it is the recording one, else null.
    [[nodiscard]] RecordingAudioBackend* recording();
    // Tests: a fresh recording backend (the frame source in force), volumes 1, no music; ids keep counting.
    void reset();

private:
    SoundEngine();
    [[nodiscard]] std::unique_ptr<AudioBackend> makeRecording() const;

    std::function<std::uint64_t()> m_frameSource;  // before m_backend: the first backend is made with it
    std::unique_ptr<AudioBackend> m_backend;
    std::string m_musicFile;
    float m_musicVolume = 1.0f;
    float m_effectsVolume = 1.0f;
    std::uint32_t m_lastId = 0;
    std::set<std::uint32_t> m_looping;  // ids of looping effects started and not stopped since
};

}  // namespace eng
