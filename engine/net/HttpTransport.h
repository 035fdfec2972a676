// How the client's requests travel: the libcurl worker in the product, a recording stand-in in tests.
// A transport reports each finished job through the sink it was given, from any thread.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/net/HttpRequest.h"
#include "engine/net/HttpResponse.h"

namespace eng {

// The plain data of one request, safe to hand to another thread.
struct HttpJob {
    std::uint64_t id = 0;
    HttpRequest::Type type = HttpRequest::Type::Get;
    std::string url;
    std::string tag;
    std::vector<char> body;
};

// Called once per job that finishes; thread-safe.
using HttpResultSink = std::function<void(std::uint64_t id, HttpResult result)>;

class HttpTransport {
public:
    virtual ~HttpTransport() = default;
    // Queues job and returns at once; the result goes to sink later (never inside submit).
    virtual void submit(HttpJob job, HttpResultSink sink) = 0;
    // Drops queued jobs and ends work in progress without reporting them; returns when done.
    virtual void shutdown() = 0;
};

}  // namespace eng
