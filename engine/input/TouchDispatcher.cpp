/*
 * Delivers touches and back-key presses to registered delegates while callbacks register and
 * unregister as they like. Both dispatchers set a flag during a delivery, queue the changes
 * requested meanwhile with the delegate's object retained, and apply them in order at the end.
 * Outside a delivery or the queue delegates are not retained, so an object must unregister before
 * it dies. Nothing here locks, so calls must not overlap between threads.
 */
#include "engine/input/TouchDispatcher.h"

#include <algorithm>
#include <cassert>
#include <initializer_list>

namespace eng {

namespace {
// Keeps every delegate alive for the length of a delivery, whatever its callbacks remove.
struct Retained {
    std::vector<InputDelegate*> delegates;
    ~Retained() {
        for (InputDelegate* d : delegates) d->delegateObject()->release();
    }
    void add(InputDelegate* d) {
        d->delegateObject()->retain();
        delegates.push_back(d);
    }
};
}  // namespace

TouchDispatcher& TouchDispatcher::shared() {
    static TouchDispatcher d;
    return d;
}

void TouchDispatcher::addStandardDelegate(InputDelegate* delegate, int priority) {
    assert(delegate && "addStandardDelegate of null");
    request(Change{true, delegate, priority, false, false});
}

void TouchDispatcher::addTargetedDelegate(InputDelegate* delegate, int priority, bool swallows) {
    assert(delegate && "addTargetedDelegate of null");
    request(Change{true, delegate, priority, true, swallows});
}

void TouchDispatcher::removeDelegate(InputDelegate* delegate) {
    if (!delegate) return;
    request(Change{false, delegate, 0, false, false});
}

void TouchDispatcher::request(const Change& c) {
    // Changing the lists now would invalidate the iterators of the delivery loops that are calling
    // back into this code.
    if (m_dispatching) {
        c.delegate->delegateObject()->retain();  // kept until the change applies after the delivery
        m_pending.push_back(c);
    } else {
        apply(c);
    }
}

void TouchDispatcher::apply(const Change& c) {
    auto same = [&](const Handler& h) { return h.delegate == c.delegate; };
    // Erasing from both lists first leaves a delegate with at most one handler. Adding a targeted
    // delegate again as standard therefore moves it over, and its old claims go with the old
    // handler.
    std::erase_if(m_targeted, same);
    std::erase_if(m_standard, same);
    if (c.add) insert(Handler{c.delegate, c.priority, c.targeted, c.swallows, m_nextOrder++, {}});
}

void TouchDispatcher::insert(Handler h) {
    auto& list = h.targeted ? m_targeted : m_standard;
    // Orders only grow, so a new handler goes last among those of its priority.
    auto at = std::upper_bound(list.begin(), list.end(), h.priority,
                               [](int p, const Handler& other) { return p < other.priority; });
    list.insert(at, std::move(h));
}

bool TouchDispatcher::isRegistered(const InputDelegate* delegate) const {
    auto same = [&](const Handler& h) { return h.delegate == delegate; };
    return std::any_of(m_targeted.begin(), m_targeted.end(), same) ||
           std::any_of(m_standard.begin(), m_standard.end(), same);
}

std::optional<TouchDispatcher::Registration> TouchDispatcher::registration(const InputDelegate* delegate) const {
    for (const auto* list : {&m_targeted, &m_standard})
        for (const Handler& h : *list)
            if (h.delegate == delegate) return Registration{h.priority, h.targeted, h.swallows};
    return std::nullopt;
}

bool TouchDispatcher::hasClaim(const InputDelegate* delegate, int id) const {
    // Only the targeted list is searched, because ids in a standard handler record a received
    // began, not a claim.
    return std::any_of(m_targeted.begin(), m_targeted.end(),
                       [&](const Handler& h) { return h.delegate == delegate && h.ids.count(id) > 0; });
}

void TouchDispatcher::dispatch(TouchPhase phase, const std::vector<Touch*>& touches) {
    assert(!m_dispatching && "nested touch delivery");
    // With assertions compiled out, a nested delivery is dropped, not queued.
    if (touches.empty() || m_dispatching) return;
    std::vector<Touch*> ordered = touches;
    std::sort(ordered.begin(), ordered.end(), [](const Touch* a, const Touch* b) { return a->getID() < b->getID(); });

    // Registration changes wait until the end, so both lists stay as they are during the delivery.
    m_dispatching = true;
    // Destroyed on return, after the waiting changes are applied, so a delegate that unregistered
    // and lost its other references in a callback stays valid until its handler is gone.
    Retained keep;
    for (const Handler& h : m_targeted) keep.add(h.delegate);
    for (const Handler& h : m_standard) keep.add(h.delegate);
    for (Touch* t : ordered) t->retain();

    Event event(phase);
    const bool ending = phase == TouchPhase::Ended || phase == TouchPhase::Cancelled;
    // A separate copy, because swallowed touches are erased from it while the loop walks ordered.
    std::vector<Touch*> remaining = ordered;
    for (Touch* t : ordered) {
        const int id = t->getID();
        for (Handler& h : m_targeted) {
            bool mine = false;
            if (phase == TouchPhase::Began) {
                mine = h.delegate->ccTouchBegan(t, &event);
                // Recorded after the callback returns, so hasClaim is still false inside
                // ccTouchBegan. Later phases reach a targeted handler only through this id.
                if (mine) h.ids.insert(id);
            } else if (h.ids.count(id)) {
                mine = true;
                if (phase == TouchPhase::Moved) h.delegate->ccTouchMoved(t, &event);
                if (phase == TouchPhase::Ended) h.delegate->ccTouchEnded(t, &event);
                if (phase == TouchPhase::Cancelled) h.delegate->ccTouchCancelled(t, &event);
                // Erased after the callback, so hasClaim is still true inside ccTouchEnded and
                // ccTouchCancelled.
                if (ending) h.ids.erase(id);
            }
            // Holds in every phase, not just at began. With touches 1 and 2 down and 1 claimed by
            // a swallowing handler, later targeted handlers see only 2 and the standard ones get a
            // set with 2 alone.
            if (mine && h.swallows) {
                std::erase(remaining, t);
                break;
            }
        }
    }

    for (Handler& h : m_standard) {
        // Each standard handler gets its own set, since the touches it knows may differ. One
        // registered while a finger is already down has no id for it and hears nothing of that
        // finger until a new began.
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
                    h.delegate->ccTouchesBegan(set, &event);
                    break;
                case TouchPhase::Moved:
                    h.delegate->ccTouchesMoved(set, &event);
                    break;
                case TouchPhase::Ended:
                    h.delegate->ccTouchesEnded(set, &event);
                    break;
                case TouchPhase::Cancelled:
                    h.delegate->ccTouchesCancelled(set, &event);
                    break;
            }
        }
        set->release();
    }

    for (Touch* t : ordered) t->release();
    // Cleared before the queue is replayed, so a removal triggered by a release below applies
    // directly instead of waiting for another delivery.
    m_dispatching = false;
    std::vector<Change> pending;
    pending.swap(m_pending);
    // Request order decides the outcome: an add followed by a remove leaves the delegate
    // unregistered. The queue's reference is dropped only after the change is applied.
    for (const Change& c : pending) {
        apply(c);
        c.delegate->delegateObject()->release();
    }
}

void TouchDispatcher::clear() {
    assert(!m_dispatching && "clear during a touch delivery");
    m_targeted.clear();
    m_standard.clear();
    // Waiting changes are discarded without being applied, but the reference each one holds must
    // still be given back.
    for (const Change& c : m_pending) c.delegate->delegateObject()->release();
    m_pending.clear();
}

KeypadDispatcher& KeypadDispatcher::shared() {
    static KeypadDispatcher d;
    return d;
}

void KeypadDispatcher::addDelegate(InputDelegate* delegate) {
    assert(delegate && "addDelegate of null");
    if (m_dispatching) {
        delegate->delegateObject()->retain();
        m_pending.emplace_back(true, delegate);
        return;
    }
    // Erasing first keeps one entry per delegate, so a repeated add moves it to the end instead of
    // calling it twice per press.
    std::erase(m_delegates, delegate);
    m_delegates.push_back(delegate);
}

void KeypadDispatcher::removeDelegate(InputDelegate* delegate) {
    if (!delegate) return;
    if (m_dispatching) {
        delegate->delegateObject()->retain();
        m_pending.emplace_back(false, delegate);
        return;
    }
    std::erase(m_delegates, delegate);
}

bool KeypadDispatcher::isRegistered(const InputDelegate* delegate) const {
    return std::find(m_delegates.begin(), m_delegates.end(), delegate) != m_delegates.end();
}

void KeypadDispatcher::dispatchBackKey() {
    if (m_dispatching) return;
    m_dispatching = true;
    Retained keep;
    for (InputDelegate* d : m_delegates) keep.add(d);
    // Walks the list as it stood at the press: a delegate removed by an earlier callback still
    // gets this call, and one just added waits for the next press.
    for (InputDelegate* d : keep.delegates) d->keyBackClicked();
    // Must be false before the replay, or addDelegate and removeDelegate would queue the changes
    // again instead of making them.
    m_dispatching = false;
    std::vector<std::pair<bool, InputDelegate*>> pending;
    pending.swap(m_pending);
    for (auto& [add, delegate] : pending) {
        if (add)
            addDelegate(delegate);
        else
            removeDelegate(delegate);
        delegate->delegateObject()->release();
    }
}

void KeypadDispatcher::clear() {
    m_delegates.clear();
    for (auto& change : m_pending) change.second->delegateObject()->release();
    m_pending.clear();
}

}  // namespace eng
