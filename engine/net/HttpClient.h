// The shared asynchronous HTTP client: send returns at once, the transport does the transfer, and the
// response callback runs on the game thread when TaskQueue::gameThread() runs (phase 1 of a frame).
#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include "engine/net/HttpRequest.h"
#include "engine/net/HttpResponse.h"
#include "engine/net/HttpTransport.h"

namespace eng {

class HttpClient {
public:
    // The process-wide client, on the libcurl transport. Game thread only.
    static HttpClient& shared();

    // Retains request until its callback has run and hands it to the transport; never calls back inside.
    // A null request is logged and ignored.
    void send(HttpRequest* request);
    // Drops every request not yet called back, uncalled, releasing them (and their targets) here, and
    // stops the transport; a later send starts it again.
    void shutdown();
    // Installs a transport (null: a fresh libcurl one) after a shutdown of the current one.
    void setTransport(std::shared_ptr<HttpTransport> transport);
    [[nodiscard]] HttpTransport& transport() { return *m_transport; }
    // Requests sent whose callback has not run yet.
    [[nodiscard]] std::size_t pendingCount() const { return m_inFlight.size(); }

    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;
    ~HttpClient();

private:
    HttpClient();
    void deliver(std::uint64_t generation, std::uint64_t id, HttpResult result);

    std::shared_ptr<HttpTransport> m_transport;
    std::map<std::uint64_t, HttpRequest*> m_inFlight;  // each holds one reference
    std::uint64_t m_nextId = 0;
    std::uint64_t m_generation = 0;  // bumped at shutdown so late results are dropped
};

}  // namespace eng
