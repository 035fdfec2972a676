/*
 * Decides ids, volumes and whether music needs starting, then passes the call to the current
 * backend. The facade keeps its own copy of the volumes, the music name and the looping ids, so
 * these can be carried over or cleared when the backend is replaced. A backend is in place from
 * construction on, so calls use it without a null check.
 */
#include "engine/audio/SoundEngine.h"

#include <cmath>
#include <utility>

#include "engine/audio/RecordingAudioBackend.h"

namespace eng {

namespace {

float clampVolume(float v) {
    // NaN needs its own test: it fails both comparisons and would otherwise pass through
    // unchanged.
    if (std::isnan(v) || v < 0.0f) return 0.0f;
    return v > 1.0f ? 1.0f : v;
}

}  // namespace

SoundEngine& SoundEngine::shared() {
    static SoundEngine engine;
    return engine;
}

SoundEngine::SoundEngine() : m_backend(makeRecording()) {}

// A recording backend whose entries carry the frame source's numbers.
std::unique_ptr<AudioBackend> SoundEngine::makeRecording() const {
    auto recording = std::make_unique<RecordingAudioBackend>();
    recording->setFrameSource(m_frameSource);
    return recording;
}

void SoundEngine::setFrameSource(std::function<std::uint64_t()> source) {
    m_frameSource = std::move(source);
    // Other kinds of backend take no frame source; it is still stored for recording ones made
    // later.
    if (RecordingAudioBackend* r = recording()) r->setFrameSource(m_frameSource);
}

void SoundEngine::playBackgroundMusic(const std::string& file, bool loop) {
    // An empty name never counts as already playing, so it always reaches the backend. When the
    // music is kept, the new loop value is ignored.
    if (!file.empty() && file == m_musicFile && m_backend->isMusicPlaying()) return;
    m_musicFile = file;
    m_backend->playMusic(file, loop);
}

void SoundEngine::setBackgroundMusicVolume(float volume) {
    m_musicVolume = clampVolume(volume);
    m_backend->setMusicVolume(m_musicVolume);
}

std::uint32_t SoundEngine::playEffect(const std::string& file, bool loop) {
    // Skips 0 should the counter ever wrap, so 0 keeps meaning "never started".
    if (++m_lastId == 0) ++m_lastId;
    m_backend->playEffect(m_lastId, file, loop, m_effectsVolume);
    if (loop) m_looping.insert(m_lastId);
    return m_lastId;
}

void SoundEngine::stopEffect(std::uint32_t id) {
    m_looping.erase(id);
    m_backend->stopEffect(id);
}

void SoundEngine::stopAllEffects() {
    m_looping.clear();
    m_backend->stopAllEffects();
}

void SoundEngine::stopAllLoopingEffects() {
    // Taking the set out first leaves the member empty before any backend call. The set iterates
    // in ascending id order.
    const std::set<std::uint32_t> looping = std::move(m_looping);
    m_looping.clear();
    for (std::uint32_t id : looping) m_backend->stopEffect(id);
}

void SoundEngine::resumeAllEffects() {
    m_backend->resumeAllEffects();
}

void SoundEngine::setEffectsVolume(float volume) {
    m_effectsVolume = clampVolume(volume);
    m_backend->setEffectsVolume(m_effectsVolume);
}

void SoundEngine::pauseMusic() {
    m_backend->pauseMusic();
}

void SoundEngine::resumeMusic() {
    m_backend->resumeMusic();
}

void SoundEngine::setBackend(std::unique_ptr<AudioBackend> backend) {
    m_backend = backend ? std::move(backend) : makeRecording();
    // The new backend is not playing the old file or effects, so what was known about them is
    // dropped.
    m_musicFile.clear();
    m_looping.clear();
    m_backend->setMusicVolume(m_musicVolume);
    m_backend->setEffectsVolume(m_effectsVolume);
}

RecordingAudioBackend* SoundEngine::recording() {
    return dynamic_cast<RecordingAudioBackend*>(m_backend.get());
}

void SoundEngine::reset() {
    m_backend = makeRecording();
    m_musicFile.clear();
    m_looping.clear();
    // Unlike setBackend, the volumes are not sent on, so the new recording starts with no entries.
    // The id counter is left alone.
    m_musicVolume = 1.0f;
    m_effectsVolume = 1.0f;
}

}  // namespace eng
