#include "engine/input/TouchDispatcher.h"

#include <algorithm>
#include <cassert>
#include <initializer_list>

#include "engine/scene/Layer.h"

namespace eng {

namespace {
// Keeps every layer alive for the length of a delivery, whatever its callbacks remove.
struct Retained {
    std::vector<Layer*> layers;
    ~Retained() {
        for (Layer* l : layers) l->release();
    }
    void add(Layer* l) {
        l->retain();
        layers.push_back(l);
    }
};
}  // namespace

TouchDispatcher& TouchDispatcher::shared() {
    static TouchDispatcher d;
    return d;
}

void TouchDispatcher::addStandardDelegate(Layer* layer, int priority) {
    assert(layer && "addStandardDelegate of null");
    request(Change{true, layer, priority, false, false});
}

void TouchDispatcher::addTargetedDelegate(Layer* layer, int priority, bool swallows) {
    assert(layer && "addTargetedDelegate of null");
    request(Change{true, layer, priority, true, swallows});
}

void TouchDispatcher::removeDelegate(Layer* layer) {
    if (!layer) return;
    request(Change{false, layer, 0, false, false});
}

void TouchDispatcher::request(const Change& c) {
    if (m_dispatching) {
        c.layer->retain();  // kept until the change applies after the delivery
        m_pending.push_back(c);
    } else {
        apply(c);
    }
}

void TouchDispatcher::apply(const Change& c) {
    auto same = [&](const Handler& h) { return h.layer == c.layer; };
    std::erase_if(m_targeted, same);
    std::erase_if(m_standard, same);
    if (c.add) insert(Handler{c.layer, c.priority, c.targeted, c.swallows, m_nextOrder++, {}});
}

void TouchDispatcher::insert(Handler h) {
    auto& list = h.targeted ? m_targeted : m_standard;
    // Orders only grow, so a new handler goes last among those of its priority.
    auto at = std::upper_bound(list.begin(), list.end(), h.priority,
                               [](int p, const Handler& other) { return p < other.priority; });
    list.insert(at, std::move(h));
}

bool TouchDispatcher::isRegistered(const Layer* layer) const {
    auto same = [&](const Handler& h) { return h.layer == layer; };
    return std::any_of(m_targeted.begin(), m_targeted.end(), same) ||
           std::any_of(m_standard.begin(), m_standard.end(), same);
}

std::optional<TouchDispatcher::Registration> TouchDispatcher::registration(const Layer* layer) const {
    for (const auto* list : {&m_targeted, &m_standard})
        for (const Handler& h : *list)
            if (h.layer == layer) return Registration{h.priority, h.targeted, h.swallows};
    return std::nullopt;
}

bool TouchDispatcher::hasClaim(const Layer* layer, int id) const {
    return std::any_of(m_targeted.begin(), m_targeted.end(),
                       [&](const Handler& h) { return h.layer == layer && h.ids.count(id) > 0; });
}

void TouchDispatcher::dispatch(TouchPhase phase, const std::vector<Touch*>& touches) {
    assert(!m_dispatching && "nested touch delivery");
    if (touches.empty() || m_dispatching) return;
    std::vector<Touch*> ordered = touches;
    std::sort(ordered.begin(), ordered.end(), [](const Touch* a, const Touch* b) { return a->getID() < b->getID(); });

    // Registration changes wait until the end, so both lists stay as they are during the delivery.
    m_dispatching = true;
    Retained keep;
    for (const Handler& h : m_targeted) keep.add(h.layer);
    for (const Handler& h : m_standard) keep.add(h.layer);
    for (Touch* t : ordered) t->retain();

    Event event(phase);
    const bool ending = phase == TouchPhase::Ended || phase == TouchPhase::Cancelled;
    std::vector<Touch*> remaining = ordered;
    for (Touch* t : ordered) {
        const int id = t->getID();
        for (Handler& h : m_targeted) {
            bool mine = false;
            if (phase == TouchPhase::Began) {
                mine = h.layer->ccTouchBegan(t, &event);
                if (mine) h.ids.insert(id);
            } else if (h.ids.count(id)) {
                mine = true;
                if (phase == TouchPhase::Moved) h.layer->ccTouchMoved(t, &event);
                if (phase == TouchPhase::Ended) h.layer->ccTouchEnded(t, &event);
                if (phase == TouchPhase::Cancelled) h.layer->ccTouchCancelled(t, &event);
                if (ending) h.ids.erase(id);
            }
            if (mine && h.swallows) {
                std::erase(remaining, t);
                break;
            }
        }
    }

    for (Handler& h : m_standard) {
        TouchSet* set = TouchSet::create();
        set->retain();
        for (Touch* t : remaining) {
            const int id = t->getID();
            if (phase == TouchPhase::Began) {
                h.ids.insert(id);
                set->add(t);
            } else if (h.ids.count(id)) {
                set->add(t);
                if (ending) h.ids.erase(id);
            }
        }
        if (!set->empty()) {
            switch (phase) {
                case TouchPhase::Began:
                    h.layer->ccTouchesBegan(set, &event);
                    break;
                case TouchPhase::Moved:
                    h.layer->ccTouchesMoved(set, &event);
                    break;
                case TouchPhase::Ended:
                    h.layer->ccTouchesEnded(set, &event);
                    break;
                case TouchPhase::Cancelled:
                    h.layer->ccTouchesCancelled(set, &event);
                    break;
            }
        }
        set->release();
    }

    for (Touch* t : ordered) t->release();
    m_dispatching = false;
    std::vector<Change> pending;
    pending.swap(m_pending);
    for (const Change& c : pending) {
        apply(c);
        c.layer->release();
    }
}

void TouchDispatcher::clear() {
    assert(!m_dispatching && "clear during a touch delivery");
    m_targeted.clear();
    m_standard.clear();
    for (const Change& c : m_pending) c.layer->release();
    m_pending.clear();
}

KeypadDispatcher& KeypadDispatcher::shared() {
    static KeypadDispatcher d;
    return d;
}

void KeypadDispatcher::addDelegate(Layer* layer) {
    assert(layer && "addDelegate of null");
    if (m_dispatching) {
        layer->retain();
        m_pending.emplace_back(true, layer);
        return;
    }
    std::erase(m_layers, layer);
    m_layers.push_back(layer);
}

void KeypadDispatcher::removeDelegate(Layer* layer) {
    if (!layer) return;
    if (m_dispatching) {
        layer->retain();
        m_pending.emplace_back(false, layer);
        return;
    }
    std::erase(m_layers, layer);
}

bool KeypadDispatcher::isRegistered(const Layer* layer) const {
    return std::find(m_layers.begin(), m_layers.end(), layer) != m_layers.end();
}

void KeypadDispatcher::dispatchBackKey() {
    if (m_dispatching) return;
    m_dispatching = true;
    Retained keep;
    for (Layer* l : m_layers) keep.add(l);
    for (Layer* l : keep.layers) l->keyBackClicked();
    m_dispatching = false;
    std::vector<std::pair<bool, Layer*>> pending;
    pending.swap(m_pending);
    for (auto& [add, layer] : pending) {
        if (add)
            addDelegate(layer);
        else
            removeDelegate(layer);
        layer->release();
    }
}

void KeypadDispatcher::clear() {
    m_layers.clear();
    for (auto& change : m_pending) change.second->release();
    m_pending.clear();
}

}  // namespace eng
