// The libcurl transport: one worker thread takes jobs in order; connect time-out 10 s, transfer 30 s,
// no redirects, http and https only. The worker starts with the first job and ends at shutdown.
#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>

#include "engine/net/HttpTransport.h"

namespace eng {

class CurlHttpTransport final : public HttpTransport {
public:
    // Bodies beyond this many bytes end the transfer as failed.
    static constexpr std::size_t kMaxBody = 16u << 20;

    CurlHttpTransport() = default;
    CurlHttpTransport(const CurlHttpTransport&) = delete;
    CurlHttpTransport& operator=(const CurlHttpTransport&) = delete;
    ~CurlHttpTransport() override;

    void submit(HttpJob job, HttpResultSink sink) override;
    void shutdown() override;

private:
    void run();
    [[nodiscard]] HttpResult perform(const HttpJob& job);

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<std::pair<HttpJob, HttpResultSink>> m_queue;
    std::thread m_worker;
    bool m_stopping = false;
    std::atomic<bool> m_abort{false};  // read by libcurl's progress callback to end a transfer
};

}  // namespace eng
