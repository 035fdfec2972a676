// Delivers touches: single-touch handlers first (by priority, then registration order; claim at began,
// optional swallow), then all-at-once handlers with the remaining touches. Changes during a delivery wait.
#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <vector>

#include "engine/input/InputDelegate.h"
#include "engine/input/Touch.h"

namespace eng {

class TouchDispatcher {
public:
    // How a delegate is registered.
    struct Registration {
        int priority = 0;
        bool targeted = false;  // single-touch handler (else all-at-once)
        bool swallows = false;
    };

    static TouchDispatcher& shared();

    // Registers delegate for whole sets of touches; one already registered is moved last in its priority group.
    void addStandardDelegate(InputDelegate* delegate, int priority);
    // Registers delegate for one touch at a time: it claims touches at began; a swallowing claim hides the
    // touch from every later handler.
    void addTargetedDelegate(InputDelegate* delegate, int priority, bool swallows);
    // Unregisters delegate (its claims are dropped silently); no-op when not registered.
    void removeDelegate(InputDelegate* delegate);
    [[nodiscard]] bool isRegistered(const InputDelegate* delegate) const;
    // delegate's registration in force (changes still waiting for a delivery's end not included), or nothing.
    [[nodiscard]] std::optional<Registration> registration(const InputDelegate* delegate) const;
    // True while the single-touch handler delegate holds its claim on touch id (unregistering drops claims).
    [[nodiscard]] bool hasClaim(const InputDelegate* delegate, int id) const;
    [[nodiscard]] bool isDispatching() const { return m_dispatching; }

    // One delivery of touches (any order) in phase; empty sets are never delivered.
    void dispatch(TouchPhase phase, const std::vector<Touch*>& touches);
    // Drops every handler and pending change (tests, scene reset).
    void clear();

private:
    struct Handler {
        InputDelegate* delegate;
        int priority;
        bool targeted;
        bool swallows;
        std::uint64_t order;
        std::set<int> ids;  // targeted: claimed touches; standard: touches whose began it received
    };
    struct Change {
        bool add;
        InputDelegate* delegate;  // retained while waiting
        int priority;
        bool targeted;
        bool swallows;
    };
    // Applies c now, or after the delivery in progress.
    void request(const Change& c);
    void apply(const Change& c);
    void insert(Handler h);

    std::vector<Handler> m_targeted;
    std::vector<Handler> m_standard;
    std::vector<Change> m_pending;
    std::uint64_t m_nextOrder = 0;
    bool m_dispatching = false;
};

// The back key: every registered delegate in registration order; changes during a delivery wait.
class KeypadDispatcher {
public:
    static KeypadDispatcher& shared();
    void addDelegate(InputDelegate* delegate);
    void removeDelegate(InputDelegate* delegate);
    [[nodiscard]] bool isRegistered(const InputDelegate* delegate) const;
    void dispatchBackKey();
    void clear();

private:
    std::vector<InputDelegate*> m_delegates;
    std::vector<std::pair<bool, InputDelegate*>> m_pending;  // (add, delegate retained while waiting)
    bool m_dispatching = false;
};

}  // namespace eng
