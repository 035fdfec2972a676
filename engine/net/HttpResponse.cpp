/*
 * Settles a transfer's outcome once, at construction, so that status, success flag and error text
 * agree.
 */
#include "engine/net/HttpResponse.h"

namespace eng {

HttpResponse::HttpResponse(HttpRequest* request, HttpResult result) : m_request(request), m_result(std::move(result)) {
    if (!m_result.completed) m_result.status = -1;
    m_succeeded = m_result.completed && m_result.status >= 200 && m_result.status <= 299;
    if (m_succeeded) {
        m_result.error.clear();
    } else if (m_result.completed) {
        // Replaces whatever text the transport left: a complete 404 answer reads "HTTP status
        // 404".
        m_result.error = "HTTP status " + std::to_string(m_result.status);
    } else if (m_result.error.empty()) {
        m_result.error = "request failed";
    }
    if (m_result.error.size() > 255) m_result.error.resize(255);
}

}  // namespace eng
