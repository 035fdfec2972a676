// Sound on the desktop through SDL2_mixer: music on its own stream, effects on mixer channels with
// ids, a global effects volume. A missing or undecodable file is logged once and plays silence.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

class SdlAudioBackend final : public eng::AudioBackend {
public:
    // Opens the audio device; without one every call is silent (and logged once here).
    SdlAudioBackend();
    ~SdlAudioBackend() override;

    void playMusic(const std::string& file, bool loop) override;
    [[nodiscard]] bool isMusicPlaying() const override;
    void setMusicVolume(float volume) override;
    void playEffect(std::uint32_t id, const std::string& file, bool loop, float volume) override;
    void stopEffect(std::uint32_t id) override;
    void stopAllEffects() override;
    void resumeAllEffects() override;
    void setEffectsVolume(float volume) override;

private:
    Mix_Chunk* chunk(const std::string& file);

    bool m_open = false;
    Mix_Music* m_music = nullptr;
    std::vector<std::uint8_t> m_musicData;       // the music file's bytes, alive while it plays
    std::map<std::string, Mix_Chunk*> m_chunks;  // null entries: files that failed, logged once
    std::vector<std::uint32_t> m_channelOwner;   // effect id last started on each channel
    float m_effectsVolume = 1.0f;
};
