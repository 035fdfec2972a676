// The frame loop and the running scene: window size, view-to-scene conversion, deferred scene
// replacement, host input queued for the next frame, and per-frame steppers (particle systems).
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "engine/base/Clock.h"
#include "engine/base/Geometry.h"
#include "engine/base/RefPtr.h"
#include "engine/base/Ticks.h"
#include "engine/input/Touch.h"
#include "engine/render/Canvas.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Scene.h"

namespace eng {

class SurfaceRenderer;

// Counts of the drawing-state calls a host makes when its surface is recreated.
struct DrawingStateCounts {
    int invalidateStateCache = 0;
    int reloadDefaultShaders = 0;
    int reinitPrimitives = 0;
    int setDefaultValues = 0;
};

class Director final : public ViewMapping {
public:
    // One frame, in seconds (the tick; never the wall-clock gap).
    static constexpr float kFrameSeconds = kTickSeconds;
    static Director& shared();

    // Window size in points (= surface pixels).
    void setFrameSize(float width, float height);
    [[nodiscard]] Size winSize() const { return m_winSize; }
    // View point (origin top left, y down) -> scene point (origin bottom left): (x, H - y).
    [[nodiscard]] Vec2 toScene(Vec2 viewPoint) const override { return {viewPoint.x, m_winSize.height - viewPoint.y}; }

    // Both only keep s as pending (retained); the switch happens at the next frame boundary. A second call
    // before it wins and the earlier pending scene is released unrun.
    void runWithScene(Scene* s);
    void replaceScene(Scene* s);
    // The running scene (non-owning), or null before the first switch.
    [[nodiscard]] Scene* getRunningScene() const { return m_running.get(); }
    [[nodiscard]] Scene* getPendingScene() const { return m_pending.get(); }

    // One frame: 0 scene switch, 1 queued input and tasks, 2 timers, 3 actions, 4 steppers, 5 draw when a
    // window canvas is set, 6 autorelease drain. Does nothing while the loop is stopped.
    void step();
    // Frames run so far (during a frame: its number, counting from 1).
    [[nodiscard]] std::uint64_t frameCount() const { return m_frames; }
    // Stops / restarts the loop; while stopped, step() counts no frame and queued input waits.
    void stopAnimation() { m_animating = false; }
    void startAnimation() { m_animating = true; }
    [[nodiscard]] bool isAnimating() const { return m_animating; }
    // Desired frame interval for a host's pacing; the tick stays 1/60 s.
    void setAnimationInterval(double seconds) { m_animationInterval = seconds; }
    [[nodiscard]] double animationInterval() const { return m_animationInterval; }
    // Orthographic 2D is the only projection: the window's points on the whole surface; recorded, and
    // passed to the surface renderer.
    void setProjection2D();
    [[nodiscard]] int projectionCalls() const { return m_projectionCalls; }
    void setDisplayStats(bool on) { m_displayStats = on; }
    [[nodiscard]] bool isDisplayStats() const { return m_displayStats; }

    // Drawing-state operations of a recreated surface, in this order: recorded and made by the surface
    // renderer (nothing else without one, as in software).
    void invalidateStateCache();
    void reloadDefaultShaders();
    void reinitPrimitives();
    void setDefaultValues();
    [[nodiscard]] const DrawingStateCounts& drawingStateCounts() const { return m_drawingState; }
    // A renderer that draws every frame whole on the host's surface in phase 5 (non-owning; null: none).
    void setSurfaceRenderer(SurfaceRenderer* renderer) { m_surfaceRenderer = renderer; }
    [[nodiscard]] SurfaceRenderer* surfaceRenderer() const { return m_surfaceRenderer; }

    // Host input, from the host's thread: delivered in phase 1 of the next frame, in arrival order.
    void queueTouches(TouchPhase phase, std::vector<TouchPoint> touches);
    void queueBackKey();

    // Calls fn(dt) in phase 4 of every frame until removed; owner is retained during the call.
    // Added during phase 4: from the next frame. The same owner again replaces its function.
    void addStepper(Object* owner, std::function<void(float dt)> fn);
    void removeStepper(Object* owner);

    // Draws the running scene into canvas (cleared to opaque black), scaled from the window to its size.
    void renderFrame(Canvas& canvas);
    // The draw list of the running scene for a canvas of width x height pixels.
    [[nodiscard]] DrawList collectFrame(int width, int height) const;
    // The same into out, cleared first; its storage is kept, so a host drawing every frame allocates none.
    void collectFrame(int width, int height, DrawList& out) const;
    // A canvas drawn in phase 5 of every frame (non-owning), or null for headless runs.
    void setWindowCanvas(Canvas* canvas);

    // Time of day that follows frames: headless runs install it with setClock(&frameClock()).
    [[nodiscard]] FrameClock& frameClock() { return m_frameClock; }

    // Tests: ends the running scene and clears scenes, input, timers, actions, handlers, steppers, counters.
    void reset();

private:
    Director() = default;
    void switchScene();
    void deliverTouches(TouchPhase phase, const std::vector<TouchPoint>& points);
    void runSteppers();
    void drawOnSurface();

    struct Stepper {
        Object* owner;
        std::function<void(float)> fn;
        bool removed;
    };

    Size m_winSize{768.0f, 1024.0f};
    RefPtr<Scene> m_running;
    RefPtr<Scene> m_pending;
    std::uint64_t m_frames = 0;
    bool m_animating = true;
    bool m_displayStats = false;
    double m_animationInterval = 1.0 / kTicksPerSecond;
    int m_projectionCalls = 0;
    DrawingStateCounts m_drawingState;
    std::map<int, RefPtr<Touch>> m_touches;  // touches down, by id
    std::vector<Stepper> m_steppers;
    bool m_stepping = false;
    Canvas* m_windowCanvas = nullptr;
    void (*m_drawWindow)(Director&, Canvas&) = nullptr;  // set with the window canvas
    SurfaceRenderer* m_surfaceRenderer = nullptr;
    DrawList m_surfaceList;  // the surface's frame, its storage kept
    FrameClock m_frameClock;
};

}  // namespace eng
