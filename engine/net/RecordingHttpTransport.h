// A test transport: records each request (method, URL, tag) and sends nothing; the test completes
// each one when it likes, and the answer reaches its callback at the next game-thread task run.
#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "engine/net/HttpTransport.h"

namespace eng {

struct RecordedHttpRequest {
    std::string method;  // "GET" or "POST"
    std::string url;
    std::string tag;
    std::vector<char> body;
    bool answered = false;
};

class RecordingHttpTransport final : public HttpTransport {
public:
    void submit(HttpJob job, HttpResultSink sink) override;
    void shutdown() override;

    // Requests seen so far, oldest first (a copy).
    [[nodiscard]] std::vector<RecordedHttpRequest> requests() const;
    // Answers request `index` with an HTTP status and body; false when out of range or answered.
    bool complete(std::size_t index, int status, std::string body = {});
    // Fails request `index` without an HTTP answer, with the given error text.
    bool fail(std::size_t index, std::string error);

private:
    struct Entry {
        RecordedHttpRequest seen;
        std::uint64_t id;
        HttpResultSink sink;
    };
    bool finish(std::size_t index, HttpResult result);

    mutable std::mutex m_mutex;
    std::vector<Entry> m_entries;
};

}  // namespace eng
