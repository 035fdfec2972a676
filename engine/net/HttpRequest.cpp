/*
 * Hands out pooled requests and sets or clears callback target, sender and selector together.
 */
#include "engine/net/HttpRequest.h"

namespace eng {

HttpRequest* HttpRequest::create() {
    return static_cast<HttpRequest*>((new HttpRequest())->autorelease());
}

void HttpRequest::bindCallback(Object* target, Node* sender, SEL_HttpResponse selector) {
    m_target = target;
    m_sender = sender;
    m_selector = selector;
}

void HttpRequest::releaseTarget() {
    m_sender = nullptr;
    m_selector = nullptr;
    // Reset last: this may destroy the target, which the plain pointer m_sender would then
    // outlive.
    m_target.reset();
}

}  // namespace eng
