// The libcurl transport: one worker thread takes jobs in order; time-outs 10 s to connect and 30 s in all
// (or as given), no redirects, http and https only. The worker starts with the first job, ends at shutdown.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>

#include "engine/net/HttpTransport.h"

namespace eng {

// How long one transfer may take to connect, and in all; past either it ends as failed.
struct HttpTimeouts {
    std::chrono::milliseconds connect{10000};
    std::chrono::milliseconds total{30000};
};

class CurlHttpTransport final : public HttpTransport {
public:
    // Bodies beyond this many bytes end the transfer as failed.
    static constexpr std::size_t kMaxBody = 16u << 20;

    // The game's time-outs: 10 s to connect, 30 s in all.
    CurlHttpTransport() = default;
    // Other time-outs (tests use short ones).
    explicit CurlHttpTransport(HttpTimeouts timeouts) : m_timeouts(timeouts) {}
    CurlHttpTransport(const CurlHttpTransport&) = delete;
    CurlHttpTransport& operator=(const CurlHttpTransport&) = delete;
    ~CurlHttpTransport() override;

    void submit(HttpJob job, HttpResultSink sink) override;
    void shutdown() override;

private:
    void run();
    [[nodiscard]] HttpResult perform(const HttpJob& job);

    HttpTimeouts m_timeouts;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<std::pair<HttpJob, HttpResultSink>> m_queue;
    std::thread m_worker;
    bool m_stopping = false;
    std::atomic<bool> m_abort{false};  // read by libcurl's progress callback to end a transfer
};

}  // namespace eng
