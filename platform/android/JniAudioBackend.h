// Sound on a phone: every call of the facade goes, as it is, to a static method of the host's sound
// class com.quorvane.engine.EngineSound, whose players open the files from the app's assets. The engine
// keeps its ids and rules; the host maps the ids to its own streams. Game thread only.
#pragma once

#include <cstdint>
#include <string>

#include "engine/audio/AudioBackend.h"
#include "engine/host/JniStaticMethod.h"

class JniAudioBackend final : public eng::AudioBackend {
public:
    void playMusic(const std::string& file, bool loop) override;
    // Music counts as playing from a play with a file until the next play, as the host's loops never end.
    [[nodiscard]] bool isMusicPlaying() const override { return m_musicPlaying; }
    void setMusicVolume(float volume) override;
    void playEffect(std::uint32_t id, const std::string& file, bool loop, float volume) override;
    void stopEffect(std::uint32_t id) override;
    void stopAllEffects() override;
    void resumeAllEffects() override;
    void setEffectsVolume(float volume) override;
    void pauseMusic() override;
    void resumeMusic() override;

private:
    bool m_musicPlaying = false;
    eng::JniStaticMethod m_playMusic{kClass, "playMusic", "(Ljava/lang/String;Z)V"};
    eng::JniStaticMethod m_setMusicVolume{kClass, "setMusicVolume", "(F)V"};
    eng::JniStaticMethod m_pauseMusic{kClass, "pauseMusic", "()V"};
    eng::JniStaticMethod m_resumeMusic{kClass, "resumeMusic", "()V"};
    eng::JniStaticMethod m_playEffect{kClass, "playEffect", "(ILjava/lang/String;ZF)V"};
    eng::JniStaticMethod m_stopEffect{kClass, "stopEffect", "(I)V"};
    eng::JniStaticMethod m_stopAllEffects{kClass, "stopAllEffects", "()V"};
    eng::JniStaticMethod m_resumeAllEffects{kClass, "resumeAllEffects", "()V"};
    eng::JniStaticMethod m_setEffectsVolume{kClass, "setEffectsVolume", "(F)V"};

    static constexpr const char* kClass = "com/quorvane/engine/EngineSound";
};

// Makes a JniAudioBackend the sound facade's backend when the host's sound class has playEffect; without
// it (logged once) the backend in place stays. Game thread.
void installHostSound();
