/*
 * Serves one connection at a time on a background thread, so a delayed answer also holds up the
 * next client. The test's thread sets the answer and reads the recorded lines under m_mutex; serve
 * copies what it needs under that lock and sends without holding it. Polls and delays are cut into
 * short slices that recheck m_stop, which lets stop() set the flag and join.
 */
#include "tests/support/LoopbackHttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace test {

namespace {

int listenOnLoopback(std::uint16_t& port) {
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return -1;
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the kernel pick a free port, which getsockname reads back below. On failure the
    // caller's port stays unchanged.
    addr.sin_port = 0;
    socklen_t len = sizeof addr;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(fd, 16) != 0 ||
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len) != 0) {
        ::close(fd);
        return -1;
    }
    port = ntohs(addr.sin_port);
    return fd;
}

const char* reason(int status) {
    switch (status) {
        case 200:
            return "OK";
        case 404:
            return "Not Found";
        case 500:
            return "Internal Server Error";
        default:
            // Other codes still go out with their number: 503 is sent as "503 Status".
            return "Status";
    }
}

}  // namespace

LoopbackHttpServer::LoopbackHttpServer(int status, std::string body, std::chrono::milliseconds lifetime)
    : m_status(status), m_body(std::move(body)) {
    m_listen = listenOnLoopback(m_port);
    // With no thread started, stop() has nothing to join and waitForRequests can only time out for
    // a count above zero.
    if (m_listen < 0) {
        std::fprintf(stderr, "LoopbackHttpServer: cannot listen on 127.0.0.1: %s\n", std::strerror(errno));
        m_port = 0;
        return;
    }
    const auto deadline = std::chrono::steady_clock::now() + lifetime;
    // The socket already listens, so clients may connect before the thread first runs; the kernel
    // queues them.
    m_thread = std::thread([this, deadline] { run(deadline); });
}

LoopbackHttpServer::~LoopbackHttpServer() {
    stop();
}

std::string LoopbackHttpServer::url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(m_port) + path;
}

// A request whose head has already been recorded keeps the answer copied for it. A non-empty raw
// answer still takes precedence over this one.
void LoopbackHttpServer::setResponse(int status, std::string body) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_status = status;
    m_body = std::move(body);
}

void LoopbackHttpServer::setRawAnswer(std::string bytes) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_raw = std::move(bytes);
}

void LoopbackHttpServer::setDelay(std::chrono::milliseconds delay) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_delay = delay;
}

std::vector<std::string> LoopbackHttpServer::requestLines() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_lines;
}

bool LoopbackHttpServer::waitForRequests(std::size_t count, std::chrono::milliseconds timeout) const {
    std::unique_lock<std::mutex> lock(m_mutex);
    // Counts from construction, not from this call, so it returns at once when enough requests are
    // already recorded.
    return m_arrived.wait_for(lock, timeout, [&] { return m_lines.size() >= count; });
}

void LoopbackHttpServer::stop() {
    m_stop = true;
    // Joining before closing keeps run from polling a closed descriptor. The joinable check and
    // the -1 make a second call do nothing.
    if (m_thread.joinable()) m_thread.join();
    if (m_listen >= 0) {
        ::close(m_listen);
        m_listen = -1;
    }
}

std::uint16_t LoopbackHttpServer::unusedPort() {
    std::uint16_t port = 0;
    const int fd = listenOnLoopback(port);
    if (fd >= 0) ::close(fd);
    return port;
}

void LoopbackHttpServer::run(std::chrono::steady_clock::time_point deadline) {
    // The deadline is checked only between clients, so a request accepted just before it is still
    // served.
    while (!m_stop && std::chrono::steady_clock::now() < deadline) {
        pollfd p{m_listen, POLLIN, 0};
        if (::poll(&p, 1, 20) <= 0) continue;
        const int client = ::accept4(m_listen, nullptr, nullptr, SOCK_CLOEXEC);
        if (client < 0) continue;
        serve(client);
        ::close(client);
    }
}

void LoopbackHttpServer::serve(int client) {
    // Reads the head (bounded in size and time), then any body its Content-Length announces.
    std::string data;
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    std::size_t headEnd = std::string::npos;
    std::size_t wanted = 0;
    char buf[4096];
    // Gives up after 5 seconds or once 1 MiB has been read; a request without a complete head is
    // neither recorded nor answered.
    while (!m_stop && std::chrono::steady_clock::now() < giveUp && data.size() < (1u << 20)) {
        // The 4 covers the blank line's CRLFCRLF: with the head ending at 90 and a body of 10,
        // reading stops at 104 bytes.
        if (headEnd != std::string::npos && data.size() >= headEnd + 4 + wanted) break;
        pollfd p{client, POLLIN, 0};
        if (::poll(&p, 1, 20) <= 0) continue;
        const ssize_t n = ::recv(client, buf, sizeof buf, 0);
        if (n <= 0) break;
        data.append(buf, static_cast<std::size_t>(n));
        // Searches all data so far, since the terminator may be split between two reads.
        if (headEnd == std::string::npos && (headEnd = data.find("\r\n\r\n")) != std::string::npos) {
            const std::size_t cl = data.find("Content-Length:");
            // 15 is the length of "Content-Length:"; strtoul skips the space after it. Without
            // that header, wanted stays 0 and no body is awaited.
            if (cl != std::string::npos && cl < headEnd) wanted = std::strtoul(data.c_str() + cl + 15, nullptr, 10);
        }
    }
    if (headEnd == std::string::npos) return;

    int status;
    std::string body;
    std::string raw;
    std::chrono::milliseconds delay;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Recorded before the delay, so waitForRequests can return while the answer is still held
        // back.
        m_lines.push_back(data.substr(0, data.find("\r\n")));
        status = m_status;
        body = m_body;
        raw = m_raw;
        delay = m_delay;
    }
    m_arrived.notify_all();
    const auto answerAt = std::chrono::steady_clock::now() + delay;
    while (!m_stop && std::chrono::steady_clock::now() < answerAt)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    // A stop during the delay drops the answer; the client just sees the connection close.
    if (m_stop) return;

    const std::string answer =
        !raw.empty() ? raw
                     : "HTTP/1.1 " + std::to_string(status) + " " + reason(status) +
                           "\r\nContent-Length: " + std::to_string(body.size()) +
                           "\r\nContent-Type: application/octet-stream\r\nConnection: close\r\n\r\n" + body;
    std::size_t sent = 0;
    while (sent < answer.size()) {
        // send may take only part of the bytes, hence the loop. MSG_NOSIGNAL turns a client that
        // hung up into an error return instead of a SIGPIPE that would end the test process.
        const ssize_t n = ::send(client, answer.data() + sent, answer.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) break;
        sent += static_cast<std::size_t>(n);
    }
}

}  // namespace test
