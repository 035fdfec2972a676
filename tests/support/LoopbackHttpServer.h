// A tiny HTTP/1.1 server for tests on 127.0.0.1 at an ephemeral port: records each request line and
// answers every request with the configured status and body. It stops itself after its lifetime.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace test {

class LoopbackHttpServer {
public:
    // Listens at once; answers status + body; stops by itself after lifetime.
    explicit LoopbackHttpServer(int status = 200, std::string body = {},
                                std::chrono::milliseconds lifetime = std::chrono::seconds(20));
    LoopbackHttpServer(const LoopbackHttpServer&) = delete;
    LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;
    ~LoopbackHttpServer();

    // The port, 0 when listening failed (the constructor then logs to stderr).
    [[nodiscard]] std::uint16_t port() const { return m_port; }
    // "http://127.0.0.1:<port>" + path.
    [[nodiscard]] std::string url(const std::string& path) const;
    // The answer for later requests (body bytes may hold NUL).
    void setResponse(int status, std::string body);
    // Later requests are answered with these bytes as they are, not an HTTP answer (empty: HTTP again).
    void setRawAnswer(std::string bytes);
    // Holds each answer back this long after the request arrived (for in-flight tests).
    void setDelay(std::chrono::milliseconds delay);
    // Request lines received so far ("GET /path HTTP/1.1"), oldest first.
    [[nodiscard]] std::vector<std::string> requestLines() const;
    // Waits until count requests arrived or timeout passed; true when they did.
    bool waitForRequests(std::size_t count, std::chrono::milliseconds timeout) const;
    // Stops listening and joins the server thread; idempotent.
    void stop();

    // A 127.0.0.1 port that nobody listens on (bound and closed again at once).
    static std::uint16_t unusedPort();

private:
    void run(std::chrono::steady_clock::time_point deadline);
    void serve(int client);

    int m_listen = -1;
    std::uint16_t m_port = 0;
    std::thread m_thread;
    std::atomic<bool> m_stop{false};
    mutable std::mutex m_mutex;
    mutable std::condition_variable m_arrived;
    std::vector<std::string> m_lines;
    int m_status;
    std::string m_body;
    std::string m_raw;
    std::chrono::milliseconds m_delay{0};
};

}  // namespace test
