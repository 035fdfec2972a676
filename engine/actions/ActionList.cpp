/*
 * Collects actions into vectors that hold a reference to each one, keeping the order given.
 */
#include "engine/actions/ActionList.h"

#include "engine/base/Array.h"
#include "engine/base/Log.h"

namespace eng {

std::vector<RefPtr<Action>> actionsFromList(Action* first, std::va_list rest) {
    std::vector<RefPtr<Action>> members;
    // The null is the only end mark, so callers must pass one; a null first gives an empty list
    // without reading rest.
    for (Action* a = first; a; a = va_arg(rest, Action*)) members.emplace_back(a);
    return members;
}

std::vector<RefPtr<Action>> actionsFromArray(const Array* items, const char* kind) {
    std::vector<RefPtr<Action>> members;
    if (!items) return members;
    for (Object* o : *items) {
        if (auto* a = dynamic_cast<Action*>(o)) {
            members.emplace_back(a);
        } else {
            log("%s: skipping an array element that is not an action", kind);
        }
    }
    return members;
}

}  // namespace eng
