// The HTTP client on libcurl against a loopback server the test starts (answers, the success range,
// refusals, a silent server and its time-out), and the recording transport.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "engine/base/Object.h"
#include "engine/base/TaskQueue.h"
#include "engine/net/CurlHttpTransport.h"
#include "engine/net/HttpClient.h"
#include "engine/net/HttpRequest.h"
#include "engine/net/HttpResponse.h"
#include "engine/net/RecordingHttpTransport.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "tests/support/LoopbackHttpServer.h"

using namespace std::chrono_literals;

namespace {

// A callback target that records what reached it.
struct Receiver : eng::Object, private eng::LiveCounter<Receiver> {
    using eng::LiveCounter<Receiver>::live;
    // The autorelease pool owns the new object, so it dies at the next drain unless a RefPtr or a
    // request holds it by then.
    static Receiver* create() { return static_cast<Receiver*>((new Receiver())->autorelease()); }

    // Copies what the tests need out of the response, so they can check it after the callback has
    // returned and never need the response itself.
    void onDone(eng::Node* sender, void* data) {
        ++calls;
        senderWasNull = sender == nullptr;
        onGameThread = std::this_thread::get_id() == gameThread;
        auto* r = static_cast<eng::HttpResponse*>(data);
        status = r->getResponseCode();
        succeeded = r->isSucceed();
        error = r->getErrorBuffer();
        // Copies by range, not as a C string, so zero bytes inside a body survive.
        body.assign(r->getResponseData()->begin(), r->getResponseData()->end());
        tag = r->getTag();
        // Goes through a pointer to the test's own variable, because the receiver may be destroyed
        // as soon as the callback returns.
        if (refCountReport) *refCountReport = refCount();
    }

    // Taken when the receiver is built, so receivers must be created on the thread that runs the
    // game-thread tasks.
    std::thread::id gameThread = std::this_thread::get_id();
    int calls = 0;
    bool senderWasNull = false;
    bool onGameThread = false;
    int status = 0;
    bool succeeded = false;
    std::string error, body, tag;
    int* refCountReport = nullptr;  // where onDone writes the target's owner count
};

// A node target, as the game's analytics layer is.
struct NodeReceiver : eng::Layer, private eng::LiveCounter<NodeReceiver> {
    using eng::LiveCounter<NodeReceiver>::live;
    static NodeReceiver* create() {
        auto* r = new NodeReceiver();
        r->init();
        return static_cast<NodeReceiver*>(r->autorelease());
    }
    // What the callback saw, kept outside the target (which dies right after it).
    struct Seen {
        int owners = 0;
        bool senderIsTarget = false;
        std::uint64_t frame = 0;
        int status = 0;
    };
    void onDone(eng::Node* node, void* data) {
        // The pointer is not checked: a test must set seen before the response can be delivered.
        seen->owners = refCount();
        seen->senderIsTarget = node == this;
        seen->frame = eng::Director::shared().frameCount();
        seen->status = static_cast<eng::HttpResponse*>(data)->getResponseCode();
    }
    Seen* seen = nullptr;
};

// Fixture that gives each test a fresh transport setting and leaves no queued task or autoreleased
// object to the next one. After setTransport(nullptr) requests really go over the network, which
// the loopback tests rely on; other tests install their own transport first.
class Http : public ::testing::Test {
protected:
    void SetUp() override { eng::HttpClient::shared().setTransport(nullptr); }
    void TearDown() override {
        eng::HttpClient::shared().setTransport(nullptr);
        // Queued tasks are dropped, not run, so an answer that came late cannot reach a receiver
        // of a finished test.
        eng::TaskQueue::gameThread().clear();
        eng::AutoreleasePool::shared().drain();
    }

    // Sends a GET of url to r's onDone, the way the game does: the caller drops its reference at once.
    static void get(const std::string& url, Receiver* r, const char* tag = "POST test1") {
        // The reference from new belongs to this function and is given up after send. From then on
        // the request lives only as long as the client keeps it.
        auto* request = new eng::HttpRequest();
        request->setRequestType(eng::HttpRequest::Type::Get);
        request->setUrl(url);
        request->setTag(tag);
        request->setResponseCallback(r, httpresponse_selector(Receiver::onDone));
        eng::HttpClient::shared().send(request);
        request->release();
    }

    // Runs game-thread frames (task run + drain) until done() holds, for at most 10 s.
    template <class Pred>
    static bool pump(Pred done) {
        // The steady clock keeps the limit right even if the system time is changed during the
        // wait.
        const auto until = std::chrono::steady_clock::now() + 10s;
        while (!done() && std::chrono::steady_clock::now() < until) {
            eng::TaskQueue::gameThread().runPending();
            eng::AutoreleasePool::shared().drain();
            std::this_thread::sleep_for(1ms);
        }
        // Asks once more, so a condition met in the very last round still counts. A predicate with
        // side effects therefore runs one time more than there were rounds.
        return done();
    }
};

}  // namespace

TEST_F(Http, TheExactRequestLineArrives) {
    test::LoopbackHttpServer server(200, "ok");
    ASSERT_NE(server.port(), 0);
    eng::RefPtr<Receiver> r = Receiver::create();
    get(server.url("/collect?v=1&tid=UA-0&cd=Home%20Screen&sr=768x1024"), r);
    ASSERT_TRUE(pump([&] { return r->calls == 1; }));
    // The query arrives byte for byte: %20 is neither decoded nor escaped a second time.
    EXPECT_EQ(server.requestLines(),
              std::vector<std::string>{"GET /collect?v=1&tid=UA-0&cd=Home%20Screen&sr=768x1024 HTTP/1.1"});
}

TEST_F(Http, AnswersReachTheCallbackOnTheGameThreadWithStatusAndBody) {
    // The length is given because the literal contains zero bytes; without it the string would end
    // after "a". The six bytes are a, 0, b, 0, 0, c.
    const std::string withNul("a\0b\0\0c", 6);
    // The rows sit on the edges of the success range: 299 still succeeds and 300 does not. A
    // status outside the range gets an error text built from its number, yet its body is delivered
    // all the same.
    const struct {
        int status;
        std::string body;
        bool succeeded;
        const char* error;
    } cases[] = {{200, withNul, true, ""},
                 {204, "", true, ""},
                 {299, "edge", true, ""},
                 {300, "choices", false, "HTTP status 300"},
                 {302, "", false, "HTTP status 302"},  // a redirect without a location: not followed, not success
                 {404, "missing", false, "HTTP status 404"}};
    for (const auto& c : cases) {
        test::LoopbackHttpServer server(c.status, c.body);
        eng::RefPtr<Receiver> r = Receiver::create();
        get(server.url("/x"), r, "tagged");
        EXPECT_EQ(r->calls, 0) << "never called inside send";
        ASSERT_TRUE(pump([&] { return r->calls > 0; })) << c.status;
        EXPECT_EQ(r->calls, 1);
        EXPECT_TRUE(r->onGameThread);
        EXPECT_TRUE(r->senderWasNull);  // the target is not a node
        EXPECT_EQ(r->status, c.status);
        EXPECT_EQ(r->succeeded, c.succeeded);
        EXPECT_EQ(r->error, c.error);
        EXPECT_EQ(r->body, c.body);
        EXPECT_EQ(r->body.size(), c.body.size());
        EXPECT_EQ(r->tag, "tagged");
    }
}

TEST_F(Http, ARefusedConnectionReportsFailureWithLibcurlsText) {
    // Nothing listens on this port, so the connection is refused and no HTTP answer exists.
    const std::uint16_t port = test::LoopbackHttpServer::unusedPort();
    ASSERT_NE(port, 0);
    eng::RefPtr<Receiver> r = Receiver::create();
    get("http://127.0.0.1:" + std::to_string(port) + "/collect", r);
    ASSERT_TRUE(pump([&] { return r->calls == 1; }));
    // With no answer there is no status to report, so the code is -1 and the error is the
    // transport's text instead of "HTTP status N".
    EXPECT_EQ(r->status, -1);
    EXPECT_FALSE(r->succeeded);
    // Leaving out the first letter matches both "Connect" and "connect".
    EXPECT_NE(r->error.find("onnect"), std::string::npos) << r->error;
    EXPECT_TRUE(r->body.empty());
}

TEST_F(Http, AServerThatNeverAnswersEndsTheRequestAsFailedAtTheTimeOutWhileFramesRun) {
    test::LoopbackHttpServer server(200, "never sent");
    server.setDelay(std::chrono::hours(1));  // accepts and reads the request, then stays silent
    constexpr auto kTimeout = 400ms;
    // The second value is the limit this test runs into. The first stays far above it at 5 s, so
    // it cannot be what ends the request.
    eng::HttpClient::shared().setTransport(std::make_shared<eng::CurlHttpTransport>(eng::HttpTimeouts{5s, kTimeout}));
    eng::RefPtr<Receiver> r = Receiver::create();
    const auto start = std::chrono::steady_clock::now();
    get(server.url("/silent"), r);
    int frames = 0;
    ASSERT_TRUE(pump([&] {
        // The predicate is asked before each round, so the counter shows that tasks and drains
        // went on during the wait.
        ++frames;
        return r->calls == 1;
    }));
    // The clock was started before the send, so the measured time covers the whole wait and must
    // reach 400 ms.
    EXPECT_GE(std::chrono::steady_clock::now() - start, kTimeout);
    EXPECT_GT(frames, 1) << "the game thread kept running frames while the request waited";
    // The server did read the request, so the failure comes from its silence and not from a
    // connection that never opened.
    EXPECT_EQ(server.requestLines(), std::vector<std::string>{"GET /silent HTTP/1.1"});
    EXPECT_EQ(r->status, -1);
    EXPECT_FALSE(r->succeeded);
    EXPECT_NE(r->error.find("timed out"), std::string::npos) << r->error;
    EXPECT_TRUE(r->body.empty());
}

TEST_F(Http, TheRequestKeepsItsTargetAliveUntilItsCallbackHasRun) {
    test::LoopbackHttpServer server(200, "hello");
    // Counts are compared with a starting value, so receivers alive for other reasons do not
    // matter.
    const int before = Receiver::live();
    Receiver* r = Receiver::create();  // only the autorelease pool owns it
    int ownersInCallback = 0;
    r->refCountReport = &ownersInCallback;
    get(server.url("/"), r);
    eng::AutoreleasePool::shared().drain();
    EXPECT_EQ(Receiver::live(), before + 1);  // the request holds it
    EXPECT_EQ(r->refCount(), 1);
    // Waits on the live count and not on r->calls, because r dangles once the request has let go
    // of it.
    ASSERT_TRUE(pump([&] { return Receiver::live() == before; }));
    EXPECT_EQ(ownersInCallback, 1);  // alive in its callback, held only by the request
    EXPECT_EQ(eng::HttpClient::shared().pendingCount(), 0u);
}

TEST_F(Http, ANodeTargetIsTheSenderAndOutlivesTheReplacementOfItsScene) {
    auto transport = std::make_shared<eng::RecordingHttpTransport>();
    eng::HttpClient::shared().setTransport(transport);
    eng::Director& director = eng::Director::shared();
    director.reset();
    eng::Scene* first = eng::Scene::create();
    NodeReceiver* target = NodeReceiver::create();
    first->addChild(target);
    director.runWithScene(first);
    // One frame makes the first scene the running one, so the later replaceScene really has
    // something to replace.
    director.step();

    // Taken after the target was created, so it includes it: before means still alive, before - 1
    // means destroyed.
    const int before = NodeReceiver::live();
    // Lives in the test's frame because the target is destroyed right after its callback.
    NodeReceiver::Seen seen;
    target->seen = &seen;
    auto* request = eng::HttpRequest::create();
    request->setUrl("http://analytics.invalid/collect");
    request->setResponseCallback(target, httpresponse_selector(NodeReceiver::onDone));
    eng::HttpClient::shared().send(request);
    director.replaceScene(eng::Scene::create());
    for (int i = 0; i < 3; ++i) director.step();
    EXPECT_EQ(NodeReceiver::live(), before);  // the old scene is gone; the request still holds its target

    ASSERT_TRUE(transport->complete(0, 200, "ok"));
    // Read before the step. The callback sees one more, so the frame counter has already advanced
    // when the frame runs its tasks.
    const std::uint64_t frame = director.frameCount();
    director.step();  // delivered in phase 1 of this frame
    EXPECT_EQ(seen.status, 200);
    EXPECT_TRUE(seen.senderIsTarget);
    EXPECT_EQ(seen.owners, 1);  // alive in its callback, held only by the request
    EXPECT_EQ(seen.frame, frame + 1);
    EXPECT_EQ(NodeReceiver::live(), before - 1);
    director.reset();
}

TEST_F(Http, ShutdownDropsPendingRequestsUncalledAndReleasesTheirTargets) {
    test::LoopbackHttpServer server(200, "late");
    // The delay is longer than the 3 s allowed below, so a shutdown that waited for the answer
    // would fail the test.
    server.setDelay(5s);
    const int before = Receiver::live();
    const int requestsBefore = eng::HttpRequest::live();
    Receiver* inFlight = Receiver::create();
    Receiver* queued = Receiver::create();
    get(server.url("/slow"), inFlight);
    get(server.url("/queued"), queued);
    eng::AutoreleasePool::shared().drain();
    // Waits until the first request has reached the server. That gives shutdown both kinds to deal
    // with: one in flight and one still queued behind it.
    ASSERT_TRUE(server.waitForRequests(1, 5s));

    const auto start = std::chrono::steady_clock::now();
    eng::HttpClient::shared().shutdown();
    EXPECT_LT(std::chrono::steady_clock::now() - start, 3s);
    EXPECT_EQ(Receiver::live(), before);  // released, never called
    EXPECT_EQ(eng::HttpRequest::live(), requestsBefore);
    // Both receivers are gone by now, so no task that calls them may be left in the queue.
    eng::TaskQueue::gameThread().runPending();
    // Only /slow arrived; the queued request was dropped before it was sent.
    EXPECT_EQ(server.requestLines().size(), 1u);
}

TEST_F(Http, TheRecordingTransportAnswersWhenTheTestSays) {
    auto transport = std::make_shared<eng::RecordingHttpTransport>();
    eng::HttpClient::shared().setTransport(transport);
    eng::RefPtr<Receiver> r = Receiver::create();
    get("http://analytics.invalid/collect?v=1", r);
    // The transport has recorded the request by the time send returns, so no frame is needed
    // first.
    ASSERT_EQ(transport->requests().size(), 1u);
    EXPECT_EQ(transport->requests()[0].method, "GET");
    EXPECT_EQ(transport->requests()[0].url, "http://analytics.invalid/collect?v=1");
    EXPECT_EQ(transport->requests()[0].tag, "POST test1");

    // Running the tasks before complete shows that no answer turns up on its own.
    eng::TaskQueue::gameThread().runPending();
    EXPECT_EQ(r->calls, 0);
    ASSERT_TRUE(transport->complete(0, 500, "down"));
    EXPECT_FALSE(transport->complete(0, 200));  // answered once only
    EXPECT_EQ(r->calls, 0);                     // delivered by the game thread's task run, not inside complete
    eng::TaskQueue::gameThread().runPending();
    EXPECT_EQ(r->calls, 1);
    EXPECT_EQ(r->status, 500);
    EXPECT_EQ(r->error, "HTTP status 500");

    get("http://analytics.invalid/2", r);
    // Requests are numbered in sending order and an answered one keeps its place, so the second is
    // number 1. The text given to fail arrives unchanged as the error.
    ASSERT_TRUE(transport->fail(1, "Could not resolve host: analytics.invalid"));
    eng::TaskQueue::gameThread().runPending();
    EXPECT_EQ(r->status, -1);
    EXPECT_EQ(r->error, "Could not resolve host: analytics.invalid");
}
