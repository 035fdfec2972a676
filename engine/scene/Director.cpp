#include "engine/scene/Director.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <utility>

#include "engine/base/Log.h"
#include "engine/base/TaskQueue.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/ActionManager.h"
#include "engine/scene/Scheduler.h"

namespace eng {

Director& Director::shared() {
    // Never destroyed: the scenes it keeps are not released while the process tears down its other services.
    static Director* const d = new Director;
    return *d;
}

void Director::setFrameSize(float width, float height) {
    // Rejecting zero, negative and non-finite sizes keeps collectFrame(), which divides by both
    // sides, well defined.
    if (!(std::isfinite(width) && std::isfinite(height) && width > 0.0f && height > 0.0f)) {
        log("Director: frame size %gx%g ignored", static_cast<double>(width), static_cast<double>(height));
        return;
    }
    m_winSize = {width, height};
}

void Director::runWithScene(Scene* s) {
    replaceScene(s);
}

void Director::replaceScene(Scene* s) {
    assert(s && "replaceScene of null");
    if (!s) return;
    m_pending = s;
}

void Director::step() {
    if (!m_animating) {
        // Stopped: nothing advances, but a GL surface keeps nothing between frames, so the still frame is
        // drawn again for the host to show.
        if (m_surfaceRenderer) drawOnSurface();
        return;
    }
    assert(!m_stepping && "step inside step");
    m_stepping = true;
    ++m_frames;
    m_frameClock.setFrames(m_frames);
    switchScene();                              // 0
    TaskQueue::gameThread().runPending();       // 1: touches, back key, tasks, in arrival order
    Scheduler::shared().update(kFrameSeconds);  // 2
    ActionManager::shared().update();           // 3
    runSteppers();                              // 4
    if (m_surfaceRenderer) drawOnSurface();     // 5
    if (m_windowCanvas && m_drawWindow) m_drawWindow(*this, *m_windowCanvas);  // 5
    AutoreleasePool::shared().drain();                                         // 6
    m_stepping = false;
}

void Director::switchScene() {
    if (!m_pending) return;
    RefPtr<Scene> next = std::move(m_pending);
    if (m_running) {
        m_running->onExit();
        m_running->cleanup();
    }
    RefPtr<Scene> old = std::exchange(m_running, std::move(next));
    m_running->onEnter();
    // Released only now: the old screen's destructors run after the new one is in place. Its pictures
    // go with it, before the new screen's first touch would drop them: two screens' worth of textures
    // never outlive the switch.
    if (old) {
        old.reset();
        TextureCache::shared().purgeUnused();
    }
}

void Director::queueTouches(TouchPhase phase, std::vector<TouchPoint> touches) {
    // The points are moved into the task, which owns them until it runs.
    TaskQueue::gameThread().post([this, phase, points = std::move(touches)]() { deliverTouches(phase, points); });
}

void Director::queueBackKey() {
    TaskQueue::gameThread().post([]() { KeypadDispatcher::shared().dispatchBackKey(); });
}

void Director::deliverTouches(TouchPhase phase, const std::vector<TouchPoint>& points) {
    std::vector<Touch*> delivery;
    for (const TouchPoint& p : points) {
        if (!std::isfinite(p.viewX) || !std::isfinite(p.viewY)) {
            log("Director: touch %d with a non-finite point ignored", p.id);
            continue;
        }
        const Vec2 view{p.viewX, p.viewY};
        auto it = m_touches.find(p.id);
        if (phase == TouchPhase::Began) {
            if (it != m_touches.end()) {
                log("Director: touch %d began again while down; ignored", p.id);
                continue;
            }
            Touch* t = Touch::create(p.id, view, *this);
            // The map's reference keeps the touch alive between frames, so later phases update
            // this same object.
            m_touches.emplace(p.id, RefPtr<Touch>(t));
            delivery.push_back(t);
        } else {
            if (it == m_touches.end()) {
                log("Director: touch %d is not down; ignored", p.id);
                continue;
            }
            it->second->moveTo(view);
            // An id listed twice in one batch is delivered once, at its last position: touch 3
            // moved to (10, 10) and then (20, 20) arrives as a single touch at (20, 20).
            if (std::find(delivery.begin(), delivery.end(), it->second.get()) == delivery.end())
                delivery.push_back(it->second.get());
        }
    }
    // The touches stay alive through the delivery even once they are no longer down.
    std::vector<RefPtr<Touch>> keep(delivery.begin(), delivery.end());
    if (phase == TouchPhase::Ended || phase == TouchPhase::Cancelled) {
        // Erased before the dispatch, so a handler that causes a nested delivery finds these ids
        // free; keep holds the objects meanwhile.
        for (Touch* t : delivery) m_touches.erase(t->getID());
    }
    TouchDispatcher::shared().dispatch(phase, delivery);
}

void Director::addStepper(Object* owner, std::function<void(float)> fn) {
    assert(owner && fn && "addStepper needs an owner and a function");
    if (!owner || !fn) return;
    for (Stepper& s : m_steppers) {
        if (!s.removed && s.owner == owner) {
            // Replaced in place, so the owner keeps its position in the calling order. An entry
            // already marked removed is not reused; the owner then gets a new one at the end.
            s.fn = std::move(fn);
            return;
        }
    }
    m_steppers.push_back(Stepper{owner, std::move(fn), false});
}

void Director::removeStepper(Object* owner) {
    for (Stepper& s : m_steppers) {
        // Only marked, because this may be called from a stepper while runSteppers() is walking
        // the vector by index.
        if (s.owner == owner) s.removed = true;
    }
}

void Director::runSteppers() {
    // The count is fixed up front, so steppers appended during the loop wait for the next frame.
    // Access goes by index because an append can reallocate the vector.
    const std::size_t n = m_steppers.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (m_steppers[i].removed) continue;
        Object* owner = m_steppers[i].owner;
        auto fn = m_steppers[i].fn;  // a copy: the stepper may replace or remove itself
        // Keeps the owner alive if its own function drops the last other reference to it.
        owner->retain();
        fn(kFrameSeconds);
        owner->release();
    }
    std::erase_if(m_steppers, [](const Stepper& s) { return s.removed; });
}

DrawList Director::collectFrame(int width, int height) const {
    DrawList list;
    collectFrame(width, height, list);
    return list;
}

void Director::collectFrame(int width, int height, DrawList& out) const {
    out.clear();
    if (!m_running || width <= 0 || height <= 0) return;
    // Scene y up -> canvas y down, window points scaled to the canvas.
    const float sx = static_cast<float>(width) / m_winSize.width;
    const float sy = static_cast<float>(height) / m_winSize.height;
    // Canvas y is height - sy * y. With a 768x1024 window and a 384x512 canvas both scales are
    // 0.5, so scene point (100, 200) lands on (50, 412).
    const Affine2 toCanvas{sx, 0.0f, 0.0f, -sy, 0.0f, static_cast<float>(height)};
    m_running->collectDraws(out, toCanvas, 255, Color3B::white());
}

void Director::reset() {
    if (m_running) {
        m_running->onExit();
        m_running->cleanup();
        m_running.reset();
    }
    m_pending.reset();
    m_touches.clear();
    TouchDispatcher::shared().clear();
    KeypadDispatcher::shared().clear();
    TaskQueue::gameThread().clear();
    Scheduler::shared().clear();
    ActionManager::shared().clear();
    m_steppers.clear();
    AutoreleasePool::shared().drain();
    m_frames = 0;
    m_frameClock.setFrames(0);
    m_animating = true;
    m_displayStats = false;
    m_animationInterval = 1.0 / kTicksPerSecond;
    m_projectionCalls = 0;
    m_drawingState = {};
    m_windowCanvas = nullptr;
    m_surfaceRenderer = nullptr;
}

}  // namespace eng
