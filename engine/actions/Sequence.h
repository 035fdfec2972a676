// Actions run one after another. Each member starts (capturing its start values) when it is reached;
// the next member starts in the same step with the ticks left over, so zero-length members run together.
#pragma once

#include <cstdarg>
#include <cstdint>
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/scene/Action.h"

namespace eng {

class Array;

class Sequence : public FiniteTimeAction {
public:
    // The actions of a null-terminated list, retained (autoreleased). Duration = sum of the members'.
    static Sequence* create(Action* first, ...);
    // From a null-terminated va_list that follows first.
    static Sequence* createWithList(Action* first, std::va_list rest);
    // From the actions of items, in order; other objects are logged and skipped.
    static Sequence* createWithArray(const Array* items);

    // Starts the first member (a running member of an earlier run is stopped first).
    void startWithTarget(Node* target) override;
    // Steps the current member; on its end starts the next with the leftover, in the same step.
    void step(double ticks) override;
    // Stops the member that is running.
    void stop() override;
    [[nodiscard]] double leftover() const override { return m_leftover; }
    [[nodiscard]] std::size_t memberCount() const { return m_members.size(); }

private:
    explicit Sequence(std::vector<RefPtr<Action>> members);
    std::vector<RefPtr<Action>> m_members;
    std::size_t m_current = 0;
    bool m_memberActive = false;
    double m_leftover = 0.0;
    std::uint64_t m_run = 0;  // bumped by every start, so a step notices a restart from a callback
};

}  // namespace eng
