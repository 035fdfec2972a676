/*
 * Stands in for a real player by appending one entry per call and tracking what would be sounding.
 * Nothing finishes by itself: the music flag changes only through playMusic, and an effect stays
 * listed until it is stopped.
 */
#include "engine/audio/RecordingAudioBackend.h"

namespace eng {

SoundCall& RecordingAudioBackend::record(const char* call) {
    SoundCall entry;
    // Without a frame source the entry gets frame 0.
    entry.frame = m_frameSource ? m_frameSource() : 0;
    entry.call = call;
    m_calls.push_back(std::move(entry));
    // The reference is good only until the next entry is added, as the vector may reallocate;
    // callers fill it in at once.
    return m_calls.back();
}

void RecordingAudioBackend::playMusic(const std::string& file, bool loop) {
    SoundCall& c = record("playMusic");
    c.file = file;
    c.loop = loop;
    // An empty name ends the current music.
    m_musicPlaying = !file.empty();
}

void RecordingAudioBackend::setMusicVolume(float volume) {
    record("setMusicVolume").volume = volume;
}

void RecordingAudioBackend::playEffect(std::uint32_t id, const std::string& file, bool loop, float volume) {
    SoundCall& c = record("playEffect");
    c.file = file;
    c.loop = loop;
    c.id = id;
    c.volume = volume;
    if (!file.empty()) m_playing.insert(id);
}

void RecordingAudioBackend::stopEffect(std::uint32_t id) {
    record("stopEffect").id = id;
    // Unknown ids are recorded too, but erasing them changes nothing.
    m_playing.erase(id);
}

void RecordingAudioBackend::stopAllEffects() {
    record("stopAllEffects");
    m_playing.clear();
}

void RecordingAudioBackend::resumeAllEffects() {
    record("resumeAllEffects");
}

void RecordingAudioBackend::setEffectsVolume(float volume) {
    record("setEffectsVolume").volume = volume;
}

void RecordingAudioBackend::pauseMusic() {
    record("pauseMusic");
}

void RecordingAudioBackend::resumeMusic() {
    record("resumeMusic");
}

}  // namespace eng
