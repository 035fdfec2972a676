// A frame animation: whole pictures, loaded by name through the texture cache and retained, each shown
// for the same delay. A picture that fails to load is still a timed frame, drawn as nothing.
#pragma once

#include <string>
#include <vector>

#include "engine/base/Object.h"
#include "engine/base/RefPtr.h"
#include "engine/render/Texture.h"

namespace eng {

class Animation : public Object, private LiveCounter<Animation> {
public:
    using LiveCounter<Animation>::live;
    // No frames, delay 0 (autoreleased).
    static Animation* create();
    // No frames, delaySeconds per frame (autoreleased).
    static Animation* createWithDelay(float delaySeconds);

    // Appends the picture file as a frame (null texture when it cannot be loaded; the cache logs it).
    void addSpriteFrameWithFileName(const std::string& file);
    // Appends texture (retained; null = a frame that draws nothing).
    void addFrame(Texture* texture);
    // Room for n frames, so that adding them allocates once.
    void reserveFrames(std::size_t n) { m_frames.reserve(n); }
    // Seconds each frame shows; negative or non-finite values are logged and taken as 0.
    void setDelayPerUnit(float seconds);
    [[nodiscard]] float getDelayPerUnit() const { return m_delay; }
    // Whether the animate action puts back the sprite's picture from before it when it ends (default false).
    void setRestoreOriginalFrame(bool restore) { m_restore = restore; }
    [[nodiscard]] bool getRestoreOriginalFrame() const { return m_restore; }

    [[nodiscard]] std::size_t frameCount() const { return m_frames.size(); }
    // Frame i's texture (non-owning; null for a missing picture). i < frameCount().
    [[nodiscard]] Texture* frameAt(std::size_t i) const { return m_frames.at(i); }
    // frames x delay, in seconds.
    [[nodiscard]] float getDuration() const { return static_cast<float>(m_frames.size()) * m_delay; }

private:
    Animation() = default;
    std::vector<RefPtr<Texture>> m_frames;
    float m_delay = 0.0f;
    bool m_restore = false;
};

}  // namespace eng
