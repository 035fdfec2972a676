// Member-function callbacks: timers, node call-backs, menu actions and HTTP responses.
// A callback is a (target, member) pair; the macros cast a derived member to the base type.
#pragma once

namespace eng {

class Object;
class Node;

// Timer callback; dt is always one frame (1/60 s).
using SEL_SCHEDULE = void (Object::*)(float dt);
// Call-back without arguments.
using SEL_CallFunc = void (Object::*)();
// Call-back with the node the action runs on.
using SEL_CallFuncN = void (Object::*)(Node* node);
// Menu item action; sender is the item.
using SEL_MenuHandler = void (Object::*)(Object* sender);
// HTTP completion; sender is the request's target, data the response.
using SEL_HttpResponse = void (Object::*)(Node* sender, void* data);

}  // namespace eng

#define schedule_selector(X) static_cast<eng::SEL_SCHEDULE>(&X)
#define callfunc_selector(X) static_cast<eng::SEL_CallFunc>(&X)
#define callfuncN_selector(X) static_cast<eng::SEL_CallFuncN>(&X)
#define menu_selector(X) static_cast<eng::SEL_MenuHandler>(&X)
#define httpresponse_selector(X) static_cast<eng::SEL_HttpResponse>(&X)
