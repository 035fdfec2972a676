// The member lists of the container actions (sequence, spawn), built from the three ways game code
// passes them: a null-terminated argument list, a va_list, or an Array.
#pragma once

#include <cstdarg>
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/scene/Action.h"

namespace eng {

class Array;

// first and the actions of rest up to its null, retained, in order.
[[nodiscard]] std::vector<RefPtr<Action>> actionsFromList(Action* first, std::va_list rest);
// The actions of items, in order (null: none); other objects are skipped with one log line each, naming kind.
[[nodiscard]] std::vector<RefPtr<Action>> actionsFromArray(const Array* items, const char* kind);

}  // namespace eng
