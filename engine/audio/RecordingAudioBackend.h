// The headless sound backend: plays nothing and records every call in order, for tests.
// Each entry carries a frame number from a settable source (the facade hands on the one it was given).
#pragma once

#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace eng {

struct SoundCall {
    std::uint64_t frame = 0;
    std::string call;  // playMusic, setMusicVolume, playEffect, stopEffect, stopAllEffects, resumeAllEffects,
                       // setEffectsVolume, pauseMusic, resumeMusic
    std::string file;  // playMusic / playEffect only
    bool loop = false;
    std::uint32_t id = 0;  // playEffect / stopEffect only
    float volume = 0.0f;   // the volume set, or the one a play used
};

class RecordingAudioBackend final : public AudioBackend {
public:
    void playMusic(const std::string& file, bool loop) override;
    [[nodiscard]] bool isMusicPlaying() const override { return m_musicPlaying; }
    void setMusicVolume(float volume) override;
    void playEffect(std::uint32_t id, const std::string& file, bool loop, float volume) override;
    void stopEffect(std::uint32_t id) override;
    void stopAllEffects() override;
    void resumeAllEffects() override;
    void setEffectsVolume(float volume) override;
    void pauseMusic() override;
    void resumeMusic() override;

    // Every call so far, oldest first.
    [[nodiscard]] const std::vector<SoundCall>& calls() const { return m_calls; }
    void clearCalls() { m_calls.clear(); }
    // Ids of effects with a file that were played and not stopped since (empty names never play).
    [[nodiscard]] const std::set<std::uint32_t>& playingEffects() const { return m_playing; }
    // Where entries take their frame number from (none: frame 0).
    void setFrameSource(std::function<std::uint64_t()> source) { m_frameSource = std::move(source); }

private:
    SoundCall& record(const char* call);

    std::vector<SoundCall> m_calls;
    std::set<std::uint32_t> m_playing;
    std::function<std::uint64_t()> m_frameSource;
    bool m_musicPlaying = false;
};

}  // namespace eng
