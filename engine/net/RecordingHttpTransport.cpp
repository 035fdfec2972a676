/*
 * Keeps submitted jobs in a list and answers them on demand. submit stores the visible data with
 * the job's id and sink; complete and fail each build a result for finish, which takes the sink
 * out and calls it. One mutex guards the list, and entries are not removed, so an index stays
 * valid.
 */
#include "engine/net/RecordingHttpTransport.h"

namespace eng {

void RecordingHttpTransport::submit(HttpJob job, HttpResultSink sink) {
    std::lock_guard<std::mutex> lock(m_mutex);
    RecordedHttpRequest seen{job.type == HttpRequest::Type::Post ? "POST" : "GET", job.url, job.tag, job.body};
    m_entries.push_back({std::move(seen), job.id, std::move(sink)});
}

void RecordingHttpTransport::shutdown() {
    // Unanswered requests can no longer be answered; the record stays.
    std::lock_guard<std::mutex> lock(m_mutex);
    for (Entry& e : m_entries) {
        // Marking the entry makes a later complete or fail return false.
        e.seen.answered = true;
        e.sink = nullptr;
    }
}

std::vector<RecordedHttpRequest> RecordingHttpTransport::requests() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    std::vector<RecordedHttpRequest> out;
    for (const Entry& e : m_entries) out.push_back(e.seen);
    return out;
}

bool RecordingHttpTransport::complete(std::size_t index, int status, std::string body) {
    HttpResult result;
    result.completed = true;
    result.status = status;
    result.body.assign(body.begin(), body.end());
    return finish(index, std::move(result));
}

bool RecordingHttpTransport::fail(std::size_t index, std::string error) {
    HttpResult result;
    result.error = std::move(error);
    return finish(index, std::move(result));
}

bool RecordingHttpTransport::finish(std::size_t index, HttpResult result) {
    HttpResultSink sink;
    std::uint64_t id = 0;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (index >= m_entries.size() || m_entries[index].seen.answered || !m_entries[index].sink) return false;
        m_entries[index].seen.answered = true;
        sink = std::move(m_entries[index].sink);
        id = m_entries[index].id;
    }
    // Called after the lock is released: a sink that came back into this object would otherwise
    // lock the same non-recursive mutex twice.
    sink(id, std::move(result));
    return true;
}

}  // namespace eng
