// Actions run side by side: all start together and step in list order with the same ticks; a member
// that ends early holds its end. The spawn ends with its longest member.
#pragma once

#include <cstdarg>
#include <cstdint>
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/scene/Action.h"

namespace eng {

class Array;

class Spawn : public FiniteTimeAction {
public:
    // The actions of a null-terminated list, retained (autoreleased). Duration = the longest member's.
    static Spawn* create(Action* first, ...);
    static Spawn* createWithList(Action* first, std::va_list rest);
    // From the actions of items, in order; other objects are logged and skipped.
    static Spawn* createWithArray(const Array* items);

    // Starts every member.
    void startWithTarget(Node* target) override;
    // Steps each member not yet done, in list order; done when all are.
    void step(double ticks) override;
    // Stops the members still running.
    void stop() override;
    [[nodiscard]] double leftover() const override { return m_leftover; }

private:
    explicit Spawn(std::vector<RefPtr<Action>> members);
    struct Member {
        RefPtr<Action> action;
        bool active = false;
    };
    std::vector<Member> m_members;
    double m_leftover = 0.0;
    std::uint64_t m_run = 0;
};

}  // namespace eng
