// Notifications, the message box backends, and the JNI utility without a Java VM.
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "engine/base/Log.h"
#include "engine/host/JniHelper.h"
#include "engine/host/MessageBox.h"
#include "engine/host/NotificationCenter.h"

namespace {

// Observer for the notification test. It keeps the last object as well as a count, so a post
// without an object can be told from one that carries a pointer. With removeSelf set, it
// unregisters while post is still delivering to it.
struct Listener : eng::Object {
    Listener() = default;
    void onEvent(eng::Object* object) {
        ++calls;
        last = object;
        if (removeSelf) eng::NotificationCenter::shared().removeObserver(this, "event_come_to_foreground");
    }
    int calls = 0;
    eng::Object* last = nullptr;
    bool removeSelf = false;
};

// Redirects the log for one scope: setLogSink hands back the sink it replaces, and the destructor
// puts that one back. Each line is copied into a string because a string_view owns no text. The
// sink captures this, so the object must stay where it was built until it is destroyed.
struct LogCapture {
    LogCapture() {
        previous = eng::setLogSink([this](std::string_view l) { lines.emplace_back(l); });
    }
    ~LogCapture() { eng::setLogSink(previous); }
    std::vector<std::string> lines;
    eng::LogSink previous;
};

}  // namespace

TEST(Notifications, ObserversOfANameAreCalledSynchronouslyUntilRemoved) {
    auto& center = eng::NotificationCenter::shared();
    Listener a, b;
    center.addObserver(&a, callfuncO_selector(Listener::onEvent), "event_come_to_foreground");
    center.addObserver(&a, callfuncO_selector(Listener::onEvent), "event_come_to_foreground");  // ignored
    center.addObserver(&b, callfuncO_selector(Listener::onEvent), "other");
    center.post("event_come_to_foreground");
    EXPECT_EQ(a.calls, 1);
    EXPECT_EQ(a.last, nullptr);
    EXPECT_EQ(b.calls, 0);
    center.post("other", &a);
    EXPECT_EQ(b.last, &a);

    a.removeSelf = true;  // removing itself from its own callback is safe
    center.post("event_come_to_foreground");
    center.post("event_come_to_foreground");
    // One call from the first post and one from the first of the last two, during which a
    // unregistered itself.
    EXPECT_EQ(a.calls, 2);
    center.removeAllObservers(&b);
    center.post("other");
    EXPECT_EQ(b.calls, 1);
    // Zero also shows that the ignored second registration of a left no entry behind.
    EXPECT_EQ(center.observerCount(), 0u);
}

TEST(MessageBoxes, TheRecordingBackendKeepsTextAndTitleFromAnyThread) {
    auto recorder = std::make_shared<eng::RecordingMessageBoxBackend>();
    auto previous = eng::setMessageBoxBackend(recorder);
    std::thread host([] { eng::messageBox("AdColony ad Available", "AdColony ad Available"); });
    // Joining before the next call fixes the order of the two recorded boxes.
    host.join();
    // A null text is recorded as an empty string and its title is kept.
    eng::messageBox(nullptr, "t");
    using Box = std::pair<std::string, std::string>;
    EXPECT_EQ(recorder->shown(), (std::vector<Box>{{"AdColony ad Available", "AdColony ad Available"}, {"", "t"}}));

    LogCapture log;
    eng::setMessageBoxBackend(nullptr);  // back to the logging one
    eng::messageBox("text", "title");
    EXPECT_EQ(log.lines, std::vector<std::string>{"MessageBox: title: text"});
    eng::setMessageBoxBackend(previous);
}

TEST(Jni, WithoutAVmEveryLookupFailsWithOneLogLine) {
    eng::JniHelper::setJavaVM(nullptr);
    LogCapture log;
    EXPECT_EQ(eng::JniHelper::getEnv(), nullptr);
    eng::JniMethodInfo info;
    EXPECT_FALSE(
        eng::JniHelper::getStaticMethodInfo(info, "com/quorvane/engine/EngineActivity", "showInterstitialAd", "()V"));
    EXPECT_EQ(info.env, nullptr);
    EXPECT_EQ(info.classID, nullptr);
    EXPECT_FALSE(eng::JniHelper::getStaticMethodInfo(info, nullptr, nullptr, nullptr));
    // The two lines come from the two lookups, so getEnv logs nothing itself. Null names print as
    // empty text, which leaves only the dot between class and method.
    EXPECT_EQ(log.lines, (std::vector<std::string>{
                             "JNI: static method com/quorvane/engine/EngineActivity.showInterstitialAd()V not found",
                             "JNI: static method . not found"}));
}
