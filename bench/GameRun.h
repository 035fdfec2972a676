// The game booted headless for the game-logic benchmarks, the way a host starts it: the renderer's start
// entry with a window size, a writable folder of its own, no analytics endpoint, silent sound, quiet log.
// Frames step exactly 1/60 s; touches are delivered on their own so that their handling can be timed.
#pragma once

#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/input/Touch.h"
#include "engine/render/Canvas.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

class PlayArea;

namespace gbench {

class GameRun {
public:
    // Boots the game at width x height and runs its first frame (the splash).
    GameRun(int width, int height);
    ~GameRun();
    GameRun(const GameRun&) = delete;
    GameRun& operator=(const GameRun&) = delete;

    // Steps n whole frames.
    void step(int n = 1);
    // Delivers one touch of phase at view point (x, y) (origin top left, y down) now, as the input phase
    // of a frame does, and returns the seconds its handling took; the rest of that frame is not run.
    double touch(eng::TouchPhase phase, float x, float y);
    // A touch of phase at (x, y) followed by one whole frame, as a host delivers it.
    void touchAndStep(eng::TouchPhase phase, float x, float y);
    // Down and up at (x, y), a frame each.
    void tap(float x, float y);

    // Replaces the running screen with s and steps one frame, so that it runs.
    void show(eng::Scene* s);
    // The running screen's layer as T, or null.
    template <class T>
    [[nodiscard]] T* screen() const {
        eng::Scene* s = eng::Director::shared().getRunningScene();
        if (!s || s->getChildren().empty()) return nullptr;
        return dynamic_cast<T*>(s->getChildren().front());
    }

    // Draws the running screen whole into canvas (sized to the window when it is not).
    void draw(eng::Canvas& canvas) const;
    [[nodiscard]] int width() const { return m_width; }
    [[nodiscard]] int height() const { return m_height; }

private:
    int m_width, m_height;
    std::string m_writable;
};

// The box of the salon's shown long strands (scene points), where strokes go; its width is negative
// when no strand is shown.
[[nodiscard]] eng::Rect hairBox(const PlayArea& salon);
// A stroke over box: passes to and fro across it at passes heights, ten points a move, as view points
// (y down) of a window viewHeight high.
[[nodiscard]] std::vector<eng::Vec2> strokeOver(const eng::Rect& box, int passes, float viewHeight);

// Seconds on a monotonic clock.
[[nodiscard]] double now();

// The process's resident size now and at its peak so far, in bytes (0 where unknown).
[[nodiscard]] long residentBytes();
[[nodiscard]] long peakResidentBytes();

}  // namespace gbench
