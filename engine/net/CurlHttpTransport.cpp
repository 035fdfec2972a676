/*
 * Runs HTTP jobs one at a time on a worker thread that submit starts when needed and shutdown
 * joins. The mutex guards the queue, the stop flag and the thread handle, while transfers and
 * result sinks run without it, the sinks on the worker thread. An atomic abort flag, polled during
 * a transfer, lets shutdown cut it short.
 */
#include "engine/net/CurlHttpTransport.h"

#include <curl/curl.h>

#include "engine/base/Log.h"

namespace eng {

namespace {

struct Transfer {
    std::vector<char>* body;
    const std::atomic<bool>* abort;
    bool tooLarge = false;
};

size_t writeBody(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    const size_t n = size * count;
    // Checked before the insert, so the body never exceeds the limit; one of exactly kMaxBody
    // bytes still passes.
    if (t->body->size() + n > CurlHttpTransport::kMaxBody) {
        t->tooLarge = true;
        return 0;  // makes libcurl end the transfer with a write error
    }
    t->body->insert(t->body->end(), data, data + n);
    return n;
}

int progress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    // A nonzero return makes libcurl abort the transfer.
    return static_cast<Transfer*>(user)->abort->load() ? 1 : 0;
}

}  // namespace

CurlHttpTransport::~CurlHttpTransport() {
    shutdown();
}

void CurlHttpTransport::submit(HttpJob job, HttpResultSink sink) {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_worker.joinable()) {
        static std::once_flag curlInit;
        std::call_once(curlInit, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
        // A previous shutdown left both flags set; a new worker would quit at once without this
        // reset.
        m_stopping = false;
        m_abort = false;
        m_worker = std::thread([this] { run(); });
    }
    m_queue.emplace_back(std::move(job), std::move(sink));
    m_wake.notify_one();
}

void CurlHttpTransport::shutdown() {
    std::thread worker;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stopping = true;
        m_abort = true;
        // Queued jobs are dropped without their sinks being called.
        m_queue.clear();
        // Moved out so the join happens without the mutex, which the worker needs to finish. Call
        // this from a thread other than the worker, which cannot join itself.
        worker = std::move(m_worker);
        m_wake.notify_all();
    }
    if (worker.joinable()) worker.join();
}

void CurlHttpTransport::run() {
    for (;;) {
        std::pair<HttpJob, HttpResultSink> next;
        {
            std::unique_lock<std::mutex> lock(m_mutex);
            m_wake.wait(lock, [this] { return m_stopping || !m_queue.empty(); });
            if (m_stopping) return;
            next = std::move(m_queue.front());
            m_queue.pop_front();
        }
        HttpResult result = perform(next.first);
        {
            // A shutdown during the transfer drops its result unreported.
            std::lock_guard<std::mutex> lock(m_mutex);
            if (m_stopping) return;
        }
        next.second(next.first.id, std::move(result));
    }
}

HttpResult CurlHttpTransport::perform(const HttpJob& job) {
    HttpResult result;
    CURL* curl = curl_easy_init();
    if (!curl) {
        result.error = "cannot create a libcurl handle";
        return result;
    }
    char errorText[CURL_ERROR_SIZE] = {0};
    Transfer transfer{&result.body, &m_abort};
    curl_easy_setopt(curl, CURLOPT_URL, job.url.c_str());
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorText);
    // Keeps libcurl from using signals for timeouts, which is unsuitable with several threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(m_timeouts.connect.count()));
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(m_timeouts.total.count()));
    // A redirect is handed back as the result, with its 3xx status.
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, writeBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);
    // Without this libcurl never calls progress, and shutdown would wait for the transfer to end.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, progress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &transfer);
    if (job.type == HttpRequest::Type::Post) {
        curl_easy_setopt(curl, CURLOPT_POST, 1L);
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(job.body.size()));
        // libcurl does not copy these bytes, so job must outlive the transfer. The explicit size
        // allows zero bytes in the body.
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, job.body.empty() ? "" : job.body.data());
    }
    const CURLcode code = curl_easy_perform(curl);
    if (code == CURLE_OK) {
        long status = -1;
        curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
        // Completed means an HTTP answer arrived, not success: a 404 counts, with status 404.
        result.completed = status > 0;
        result.status = static_cast<int>(status);
        if (!result.completed) result.error = "no HTTP status in the answer";
    } else {
        // Drops a partial body. The size limit is tested first because libcurl itself reports only
        // a write error.
        result.body.clear();
        result.error = transfer.tooLarge ? "response body too large"
                       : errorText[0]    ? errorText
                                         : curl_easy_strerror(code);
    }
    curl_easy_cleanup(curl);
    return result;
}

}  // namespace eng
