/*
 * Plays one music stream and up to 32 effects at once through SDL_mixer. Effects are decoded on
 * first use and kept until destruction, while each playMusic call reads its file afresh into the
 * buffer the music then plays from. m_channelOwner, indexed by mixer channel, ties the caller's
 * effect ids to channels so that stopEffect can find them. If the device did not open, m_open
 * stays false and later calls leave the mixer alone.
 */
#include "platform/desktop/SdlAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>
#include <fstream>
#include <iterator>

#include "engine/base/Log.h"
#include "engine/storage/FileUtils.h"

namespace {
constexpr int kChannels = 32;

// MIX_MAX_VOLUME is 128, so 0.5 gives 64.
int mixVolume(float v) {
    return static_cast<int>(std::lround(v * MIX_MAX_VOLUME));
}

// An empty file fails just as a missing one does; when the file cannot be opened, out keeps its
// old bytes.
bool readFile(const std::string& path, std::vector<std::uint8_t>& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !out.empty();
}

// The size test comes first so that the twelve bytes exist; bytes 4 to 7 hold a length and are not
// compared.
bool isWave(const std::vector<std::uint8_t>& d) {
    return d.size() >= 12 && std::equal(d.begin(), d.begin() + 4, "RIFF") &&
           std::equal(d.begin() + 8, d.begin() + 12, "WAVE");
}
}  // namespace

SdlAudioBackend::SdlAudioBackend() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(22050, AUDIO_S16SYS, 2, 1024) != 0) {
        eng::log("Sound: no audio device (%s); playing silence", SDL_GetError());
        return;
    }
    m_open = true;
    Mix_AllocateChannels(kChannels);
    m_channelOwner.assign(kChannels, 0);
}

SdlAudioBackend::~SdlAudioBackend() {
    if (!m_open) return;
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    if (m_music) Mix_FreeMusic(m_music);
    for (auto& [name, c] : m_chunks) {
        if (c) Mix_FreeChunk(c);
    }
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioBackend::playMusic(const std::string& file, bool loop) {
    if (!m_open) return;
    // The old music still reads from m_musicData, so it must be halted and freed before readFile
    // overwrites that buffer.
    Mix_HaltMusic();
    if (m_music) Mix_FreeMusic(m_music);
    m_music = nullptr;
    if (!readFile(eng::FileUtils::shared().fullPath(file), m_musicData)) {
        eng::log("Sound: music file %s not found", file.c_str());
        return;
    }
    // Our clips are WAVE data whatever their file ending, so the type comes from the bytes.
    SDL_RWops* rw = SDL_RWFromConstMem(m_musicData.data(), static_cast<int>(m_musicData.size()));
    m_music = isWave(m_musicData) ? Mix_LoadMUSType_RW(rw, MUS_WAV, 1) : Mix_LoadMUS_RW(rw, 1);
    if (!m_music) {
        eng::log("Sound: cannot decode music %s: %s", file.c_str(), Mix_GetError());
        return;
    }
    Mix_PlayMusic(m_music, loop ? -1 : 1);
}

bool SdlAudioBackend::isMusicPlaying() const {
    return m_open && Mix_PlayingMusic() != 0;
}

void SdlAudioBackend::setMusicVolume(float volume) {
    if (m_open) Mix_VolumeMusic(mixVolume(volume));
}

Mix_Chunk* SdlAudioBackend::chunk(const std::string& file) {
    auto it = m_chunks.find(file);
    if (it != m_chunks.end()) return it->second;
    Mix_Chunk* c = nullptr;
    const std::string path = eng::FileUtils::shared().fullPath(file);
    if (SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb")) {
        c = Mix_LoadWAV_RW(rw, 1);  // detects the format from the data
        if (!c) eng::log("Sound: cannot decode effect %s: %s", file.c_str(), Mix_GetError());
    } else {
        eng::log("Sound: effect file %s not found", file.c_str());
    }
    // A failure is stored as null too, so the next request neither opens the file nor logs again.
    m_chunks[file] = c;
    return c;
}

void SdlAudioBackend::playEffect(std::uint32_t id, const std::string& file, bool loop, float volume) {
    if (!m_open || file.empty()) return;
    Mix_Chunk* c = chunk(file);
    if (!c) return;
    // The count here is of repeats, so 0 plays once, whereas Mix_PlayMusic takes 1 for that.
    const int channel = Mix_PlayChannel(-1, c, loop ? -1 : 0);
    if (channel < 0 || channel >= kChannels) return;  // every channel busy: the effect is dropped
    // A channel keeps the volume of its previous effect, so each start sets it anew.
    Mix_Volume(channel, mixVolume(volume));
    m_channelOwner[static_cast<std::size_t>(channel)] = id;
}

void SdlAudioBackend::stopEffect(std::uint32_t id) {
    if (!m_open || id == 0) return;
    // There is no early exit, because one id may have been started on several channels. An effect
    // that ended by itself keeps its entry until the channel is reused; halting that idle channel
    // does nothing.
    for (std::size_t ch = 0; ch < m_channelOwner.size(); ++ch) {
        if (m_channelOwner[ch] == id) {
            Mix_HaltChannel(static_cast<int>(ch));
            m_channelOwner[ch] = 0;
        }
    }
}

void SdlAudioBackend::stopAllEffects() {
    if (!m_open) return;
    Mix_HaltChannel(-1);
    std::fill(m_channelOwner.begin(), m_channelOwner.end(), 0u);
}

void SdlAudioBackend::resumeAllEffects() {
    if (m_open) Mix_Resume(-1);
}

// Changes every channel at once, replacing the volumes given to playEffect; an effect started
// later sets its own again.
void SdlAudioBackend::setEffectsVolume(float volume) {
    m_effectsVolume = volume;
    if (m_open) Mix_Volume(-1, mixVolume(volume));
}
