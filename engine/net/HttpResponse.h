// What the client hands a response callback: the request, HTTP status, success, error text and body.
// Created by the client on the game thread; valid during the callback (retain it to keep it).
#pragma once

#include <string>
#include <vector>

#include "engine/base/Object.h"
#include "engine/base/RefPtr.h"
#include "engine/net/HttpRequest.h"

namespace eng {

// The outcome of one transfer, as a transport reports it (any thread).
struct HttpResult {
    bool completed = false;  // an HTTP answer arrived in full
    int status = -1;         // its status code, -1 without an HTTP answer
    std::string error;       // the transport's error text when !completed
    std::vector<char> body;  // counted bytes, may hold NUL
};

class HttpResponse : public Object {
public:
    // A response for request (retained) made from result; the error text is filled in from the status.
    HttpResponse(HttpRequest* request, HttpResult result);

    [[nodiscard]] HttpRequest* getHttpRequest() const { return m_request.get(); }
    [[nodiscard]] const std::string& getTag() const { return m_request->getTag(); }
    // The HTTP status code, or -1 when no HTTP answer came.
    [[nodiscard]] int getResponseCode() const { return m_result.status; }
    // True when a complete answer with status 200-299 came.
    [[nodiscard]] bool isSucceed() const { return m_succeeded; }
    // libcurl's error text, or "HTTP status <code>" for a non-2xx answer; empty on success; at most
    // 255 characters.
    [[nodiscard]] const char* getErrorBuffer() const { return m_result.error.c_str(); }
    // The body bytes (not NUL-terminated; may hold NUL).
    [[nodiscard]] const std::vector<char>* getResponseData() const { return &m_result.body; }

private:
    RefPtr<HttpRequest> m_request;
    HttpResult m_result;
    bool m_succeeded = false;
};

}  // namespace eng
