#include "engine/net/HttpClient.h"

#include "engine/base/Log.h"
#include "engine/base/TaskQueue.h"
#include "engine/net/CurlHttpTransport.h"

namespace eng {

HttpClient& HttpClient::shared() {
    static HttpClient client;
    return client;
}

HttpClient::HttpClient() : m_transport(std::make_shared<CurlHttpTransport>()) {
    // Built first, so the queue the worker posts to outlives this client at exit.
    (void)TaskQueue::gameThread();
}

HttpClient::~HttpClient() {
    // At exit the worker stops; requests still in flight are left to the process end, since their
    // targets' owners (scene, director) may already be gone. Call shutdown() first to release them.
    m_transport->shutdown();
}

void HttpClient::send(HttpRequest* request) {
    if (!request) {
        log("HttpClient: send of a null request ignored");
        return;
    }
    request->retain();
    const std::uint64_t id = ++m_nextId;
    m_inFlight.emplace(id, request);
    HttpJob job;
    job.id = id;
    job.type = request->getRequestType();
    job.url = request->getUrl();
    job.tag = request->getTag();
    job.body = request->getRequestData();
    const std::uint64_t generation = m_generation;
    m_transport->submit(std::move(job), [this, generation](std::uint64_t doneId, HttpResult result) {
        auto shared = std::make_shared<HttpResult>(std::move(result));
        TaskQueue::gameThread().post(
            [this, generation, doneId, shared] { deliver(generation, doneId, std::move(*shared)); });
    });
}

void HttpClient::deliver(std::uint64_t generation, std::uint64_t id, HttpResult result) {
    if (generation != m_generation) return;
    auto it = m_inFlight.find(id);
    if (it == m_inFlight.end()) return;
    HttpRequest* request = it->second;
    m_inFlight.erase(it);
    auto* response = new HttpResponse(request, std::move(result));
    Object* target = request->getTarget();
    if (target && request->getSelector()) (target->*request->getSelector())(request->getSender(), response);
    request->releaseTarget();
    response->release();
    request->release();
}

void HttpClient::shutdown() {
    ++m_generation;
    m_transport->shutdown();
    auto dropped = std::move(m_inFlight);
    m_inFlight.clear();
    for (auto& [id, request] : dropped) {
        request->releaseTarget();
        request->release();
    }
}

void HttpClient::setTransport(std::shared_ptr<HttpTransport> transport) {
    shutdown();
    m_transport = transport ? std::move(transport) : std::make_shared<CurlHttpTransport>();
}

}  // namespace eng
