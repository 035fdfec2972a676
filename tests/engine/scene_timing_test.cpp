// Frame-exact timers and actions, waiting while not running, restarts, and the end-of-frame release.
#include <gtest/gtest.h>

#include <string>

#include "engine/actions/CallFunc.h"
#include "engine/scene/ActionManager.h"
#include "engine/scene/Scheduler.h"
#include "scene_fixture.h"

using namespace eng;
using scenetest::ProbeAction;

namespace {

// Pins down the exact frame in which timers, actions and steppers run, and what stops, pauses or
// frees them. The helper nodes and actions record the director's frame count or their progress
// when called, and the tests step the director by hand and compare those records with a base
// frame. Within one step, touches come first, then timers, then actions, then steppers, and
// autoreleased objects go at the end. That order decides whether something started during a step
// already runs in the same frame.
class Ticker : public Node {
public:
    static Ticker* create() { return static_cast<Ticker*>((new Ticker())->autorelease()); }
    void tick(float dt) {
        frames.push_back(Director::shared().frameCount());
        lastDt = dt;
        if (unscheduleOnCall) unschedule(schedule_selector(Ticker::tick));
        // Removal comes last because it may release the last reference to this node, after which
        // no member may be touched.
        if (removeOnCall) removeFromParent();
    }
    void other(float) { otherFrames.push_back(Director::shared().frameCount()); }
    std::vector<std::uint64_t> frames, otherFrames;
    float lastDt = 0;
    bool unscheduleOnCall = false;
    bool removeOnCall = false;
};

class TimingTest : public scenetest::SceneTest {};

struct TimerCase {
    // In seconds; zero means a call in each frame.
    float interval;
    // Counts the calls after the first one, so 1 gives two calls, on frames 15 and 30 for a
    // quarter second.
    unsigned repeat;
    // A delay replaces the first interval and is not added to it: a delay of 1.0 with an interval
    // of 0.5 gives frames 60, 90 and 120.
    float delay;
    std::vector<std::uint64_t> expected;  // frames counted from the frame the timer was scheduled in
};

// A timer fires on the first frame at or after its due time, and the overshoot counts towards the
// next call. At 1.8 ticks the due times 1.8, 3.6, 5.4, 7.2 and 9.0 give frames 2, 4, 6, 8 and 9.
TEST_F(TimingTest, IntervalTimersFireOnExactFrames) {
    const TimerCase cases[] = {
        {1.0f, Node::kRepeatForever, 0.0f, {60, 120, 180}},
        {0.25f, 1, 0.0f, {15, 30}},
        {0.5f, 2, 1.0f, {60, 90, 120}},
        {0.0f, Node::kRepeatForever, 0.0f, {1, 2, 3}},
        {0.03f, Node::kRepeatForever, 0.0f, {2, 4, 6, 8, 9}},  // 1.8 ticks with the remainder carried
    };
    for (const TimerCase& c : cases) {
        Director::shared().reset();
        Scene* scene = runScene();
        Ticker* t = Ticker::create();
        scene->addChild(t);
        const std::uint64_t base = Director::shared().frameCount();
        t->schedule(schedule_selector(Ticker::tick), c.interval, c.repeat, c.delay);
        // The 70 extra frames are longer than the longest interval used, so a timer with limited
        // repeats that fired once too often would show up.
        steps(static_cast<int>(c.expected.back()) + 70);
        std::vector<std::uint64_t> got;
        for (std::uint64_t f : t->frames) got.push_back(f - base);
        // An endless timer also fires in the extra frames, so its surplus is cut. Taking the
        // minimum keeps a list that is too short from being padded with zeros.
        if (c.repeat == Node::kRepeatForever) got.resize(std::min(got.size(), c.expected.size()));
        EXPECT_EQ(got, c.expected) << "interval " << c.interval << " repeat " << c.repeat << " delay " << c.delay;
    }
}

// The timers are set before the scene runs, yet the first frame counts in full, so one second ends
// on frame 60. The callback receives the frame step of 1/60, not the interval, and a one-shot
// timer is gone once it has fired.
TEST_F(TimingTest, OneSecondIntervalFiresOnFrameSixtyFromBoot) {
    Scene* scene = Scene::create();
    Ticker* t = Ticker::create();
    scene->addChild(t);
    t->schedule(schedule_selector(Ticker::tick), 1.0f);
    t->scheduleOnce(schedule_selector(Ticker::other), 0.25f);
    Director::shared().runWithScene(scene);
    steps(130);
    EXPECT_EQ(t->frames, (std::vector<std::uint64_t>{60, 120}));
    EXPECT_EQ(t->otherFrames, (std::vector<std::uint64_t>{15}));
    EXPECT_FLOAT_EQ(t->lastDt, 1.0f / 60.0f);
    EXPECT_FALSE(Scheduler::shared().isScheduled(schedule_selector(Ticker::other), t));
}

// The second schedule call changes nothing, so 30 + 30 frames give exactly one call. Switching to
// 0.1 s would give five calls by then, and restarting the full second would give none.
TEST_F(TimingTest, SchedulingTwiceKeepsOneAndUnknownUnscheduleIsHarmless) {
    Scene* scene = runScene();
    Ticker* t = Ticker::create();
    scene->addChild(t);
    t->unschedule(schedule_selector(Ticker::tick));
    t->schedule(schedule_selector(Ticker::tick), 1.0f);
    steps(30);
    t->schedule(schedule_selector(Ticker::tick), 0.1f);  // unchanged: still 1.0 s, not restarted
    steps(30);
    EXPECT_EQ(t->frames.size(), 1u);
    EXPECT_EQ(Scheduler::shared().count(), 1u);
}

TEST_F(TimingTest, TimerUnschedulingOrRemovingItselfStopsAtOnce) {
    Scene* scene = runScene();
    Ticker* a = Ticker::create();
    Ticker* b = Ticker::create();
    scene->addChild(a);
    scene->addChild(b);
    a->unscheduleOnCall = true;
    b->removeOnCall = true;  // b's last owner goes inside its own callback
    a->schedule(schedule_selector(Ticker::tick));
    b->schedule(schedule_selector(Ticker::tick));
    steps(5);
    EXPECT_EQ(a->frames.size(), 1u);
    EXPECT_EQ(scene->getChildrenCount(), 1u);
    EXPECT_EQ(Scheduler::shared().count(), 0u);
}

// Schedules its timers from a touch (frame phase 1) or from a call-back action (phase 3).
class TouchTicker : public Layer {
public:
    static TouchTicker* create() {
        auto* t = new TouchTicker();
        t->init();
        t->setTouchEnabled(true);
        return static_cast<TouchTicker*>(t->autorelease());
    }
    void ccTouchesBegan(TouchSet*, Event*) override { startTimers(); }
    void ccTouchesEnded(TouchSet*, Event*) override { unschedule(schedule_selector(TouchTicker::everyFrame)); }
    void startTimers() {
        started = Director::shared().frameCount();
        schedule(schedule_selector(TouchTicker::everyFrame));
        // Repeat 0 means a single call, a quarter second or 15 frames later.
        schedule(schedule_selector(TouchTicker::tapWait), 0.25f, 0, 0.0f);
    }
    void everyFrame(float) { frames.push_back(Director::shared().frameCount() - started + 1); }
    void tapWait(float) { waits.push_back(Director::shared().frameCount() - started + 1); }
    std::uint64_t started = 0;
    std::vector<std::uint64_t> frames, waits;  // counted from the scheduling frame as 1
};

// A queued touch is delivered at the start of the next step, ahead of the timers, so a timer it
// starts already runs in that frame. An action runs after the timers, so what it schedules begins
// one frame later: 2 instead of 1, and 16 instead of 15. The Ended touch stops the timer before it
// can run a fifth time.
TEST_F(TimingTest, TimersScheduledInPhaseOneCountFromThatFrameAndLaterOnesFromTheNext) {
    Scene* scene = runScene();
    TouchTicker* t = TouchTicker::create();
    scene->addChild(t);
    Director::shared().queueTouches(TouchPhase::Began, {{1, 10, 10}});
    steps(4);
    Director::shared().queueTouches(TouchPhase::Ended, {{1, 10, 10}});  // delivered in frame 5, before its timers
    steps(20);
    EXPECT_EQ(t->frames, (std::vector<std::uint64_t>{1, 2, 3, 4}));
    EXPECT_EQ(t->waits, (std::vector<std::uint64_t>{15}));

    TouchTicker* late = TouchTicker::create();
    scene->addChild(late);
    late->runAction(CallFunc::create(late, callfunc_selector(TouchTicker::startTimers)));
    steps(20);
    ASSERT_FALSE(late->frames.empty());
    EXPECT_EQ(late->frames.front(), 2u) << "scheduled in phase 3: first counted in the next frame";
    EXPECT_EQ(late->waits, (std::vector<std::uint64_t>{16}));
}

TEST_F(TimingTest, ActionEndsOnExactFrameWithProgressOne) {
    struct Case {
        float seconds;
        std::size_t frames;
    } cases[] = {{0.2f, 12}, {0.25f, 15}, {0.5f, 30}, {1.0f, 60}, {2.0f, 120}, {0.0f, 1}};
    for (const Case& c : cases) {
        Director::shared().reset();
        Scene* scene = runScene();
        Node* n = Node::create();
        scene->addChild(n);
        // The reference keeps the action readable after the manager lets go of it, and lets the
        // count of 1 below prove that it did.
        RefPtr<ProbeAction> a = ProbeAction::create(c.seconds);
        const std::uint64_t base = Director::shared().frameCount();
        n->runAction(a);
        EXPECT_TRUE(a->updates.empty()) << "no effect inside runAction";
        // Five frames past the end would expose an action that goes on updating. Zero seconds
        // still takes one frame, with progress 1.
        steps(static_cast<int>(c.frames) + 5);
        ASSERT_EQ(a->updates.size(), c.frames) << c.seconds;
        EXPECT_EQ(a->updates.back(), 1.0f);
        EXPECT_EQ(a->lastFrame - base, c.frames);
        EXPECT_EQ(n->numberOfRunningActions(), 0u);
        EXPECT_EQ(a->refCount(), 1) << "the manager released it";
    }
}

// Both calls register at once, but time stands still until the node enters. The 20 idle frames do
// not count, so the 0.2 s action still needs its full 12 frames after addChild.
TEST_F(TimingTest, ActionsAndTimersOfANodeNotRunningWaitUntilItEnters) {
    Scene* scene = runScene();
    RefPtr<Ticker> n = Ticker::create();  // kept: nothing else holds it before it is added
    RefPtr<ProbeAction> a = ProbeAction::create(0.2f);
    n->runAction(a);
    n->schedule(schedule_selector(Ticker::tick));
    EXPECT_EQ(a->starts, 1) << "start values are captured in the call";
    steps(20);
    EXPECT_TRUE(a->updates.empty());
    EXPECT_TRUE(n->frames.empty());
    EXPECT_EQ(n->numberOfRunningActions(), 1u);

    scene->addChild(n);  // between frames: both get their frame 1 in the next frame
    const std::uint64_t base = Director::shared().frameCount();
    steps(12);
    EXPECT_EQ(a->lastFrame - base, 12u);
    EXPECT_EQ(n->frames.front() - base, 1u);

    n->removeFromParent(false);  // leaving without cleanup pauses, cleanup would end them
    steps(3);
    EXPECT_EQ(n->frames.size(), 12u);
    EXPECT_TRUE(Scheduler::shared().isScheduled(schedule_selector(Ticker::tick), n));
}

TEST_F(TimingTest, StoppedKeptActionRerunsFromItsStartAndRunningInstanceRestarts) {
    Scene* scene = runScene();
    Node* n = Node::create();
    scene->addChild(n);
    RefPtr<ProbeAction> a = ProbeAction::create(0.5f);
    n->runAction(a);
    steps(10);
    n->stopAllActions();
    EXPECT_EQ(n->numberOfRunningActions(), 0u);
    EXPECT_NEAR(n->getScaleX(), 10.0f / 30.0f, 1e-6) << "the node keeps what was last written";
    n->runAction(a);
    EXPECT_EQ(a->starts, 2);
    steps(5);
    n->runAction(a);  // already running: restarts, still one entry
    EXPECT_EQ(a->starts, 3);
    EXPECT_EQ(n->numberOfRunningActions(), 1u);
    steps(30);
    // The probe clears its updates at each start, so this counts the last run alone. A restart
    // that kept the 5 frames already done would end after 25.
    EXPECT_EQ(a->updates.size(), 30u);
    EXPECT_EQ(a->refCount(), 1);
}

// Stops its own node's actions and removes the node from inside its step.
class RemovingAction : public FiniteTimeAction {
public:
    static RemovingAction* create() { return static_cast<RemovingAction*>((new RemovingAction())->autorelease()); }
    void update(float) override {
        // The target is fetched before stopAllActions, so the removal does not depend on what the
        // stopped action still reports.
        Node* t = getTarget();
        t->stopAllActions();
        t->removeFromParent();
        ++calls;
    }
    int calls = 0;

private:
    // One second is far longer than the three steps of the test, so a single call proves that it
    // was stopped and did not just finish.
    RemovingAction() : FiniteTimeAction(1.0f) {}
};

TEST_F(TimingTest, ActionRemovingItsNodeInsideItsStepIsSafe) {
    Scene* scene = runScene();
    Node* n = Node::create();
    scene->addChild(n);
    RefPtr<RemovingAction> a = RemovingAction::create();
    RefPtr<ProbeAction> later = ProbeAction::create(1.0f);
    n->runAction(a);
    n->runAction(later);
    const int liveBefore = Node::live();
    // The first step ends the node's autorelease, and the action has taken it out of the scene, so
    // it is freed and must not be read below.
    steps(3);
    EXPECT_EQ(a->calls, 1);
    EXPECT_TRUE(later->updates.empty()) << "stopped before its step";
    EXPECT_EQ(ActionManager::shared().count(), 0u);
    EXPECT_EQ(Node::live(), liveBefore - 1);
}

TEST_F(TimingTest, AutoreleasedObjectsDieAtTheFrameEndUnlessRetained) {
    const int before = Node::live();
    Node* loose = Node::create();
    RefPtr<Node> kept = Node::create();
    (void)loose;
    EXPECT_EQ(Node::live(), before + 2);
    // A step releases the pool even with no scene running. loose is dead from here on, while kept
    // lives until its reference is reset.
    Director::shared().step();
    EXPECT_EQ(Node::live(), before + 1);
    kept.reset();
    EXPECT_EQ(Node::live(), before);
}

TEST_F(TimingTest, StoppedLoopCountsNoFrameAndInputWaits) {
    runScene();
    const std::uint64_t f = Director::shared().frameCount();
    Director::shared().stopAnimation();
    Director::shared().queueBackKey();
    steps(5);
    EXPECT_EQ(Director::shared().frameCount(), f);
    Director::shared().startAnimation();
    Director::shared().step();
    // Exactly one more frame: the five steps taken while stopped are not caught up.
    EXPECT_EQ(Director::shared().frameCount(), f + 1);
    EXPECT_EQ(Director::shared().frameClock().frames(), f + 1);
}

}  // namespace

namespace {

class Starter : public Node {
public:
    static Starter* create() { return static_cast<Starter*>((new Starter())->autorelease()); }
    void startProbe(float) {
        probe = ProbeAction::create(1.0f);
        runAction(probe);
        unschedule(schedule_selector(Starter::startProbe));
    }
    RefPtr<ProbeAction> probe;
};

// The stepper looks at the probe's updates, which tells it whether the actions of this frame have
// already run. It also adds a second stepper from inside its own call, which must wait for the
// next frame.
TEST_F(TimingTest, FramePhasesRunTimersThenActionsThenSteppers) {
    Scene* scene = runScene();
    Starter* n = Starter::create();
    scene->addChild(n);
    n->schedule(schedule_selector(Starter::startProbe));
    std::vector<std::string> order;
    RefPtr<Node> owner = Node::create();
    RefPtr<Node> lateOwner = Node::create();
    Director::shared().addStepper(owner, [&](float) {
        order.push_back(n->probe && !n->probe->updates.empty() ? "stepper after action" : "stepper before action");
        Director::shared().addStepper(lateOwner, [&](float) { order.push_back("late stepper"); });
    });
    Director::shared().step();
    ASSERT_TRUE(n->probe);
    EXPECT_EQ(n->probe->updates.size(), 1u) << "started in phase 2, first step in phase 3 of the same frame";
    EXPECT_EQ(order, (std::vector<std::string>{"stepper after action"})) << "added in phase 4: next frame";
    // Left in place, the first stepper would run again and add its own line, so the final count of
    // two would not hold.
    Director::shared().removeStepper(owner);
    Director::shared().step();
    EXPECT_EQ(order.back(), "late stepper");
    EXPECT_EQ(order.size(), 2u);
}

}  // namespace
