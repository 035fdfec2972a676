// Touch delivery order, claims and swallowing, deferred registration, a cancel that is no end, the back key,
// and a scene replaced from inside a touch end.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>
#include <string>

#include "engine/base/Log.h"
#include "engine/input/TouchDispatcher.h"
#include "scene_fixture.h"

using namespace eng;

namespace {

using Journal = std::vector<std::string>;

// A layer that writes every callback into a journal; targeted layers claim touches like menus do.
class Probe : public Layer, private LiveCounter<Probe> {
public:
    using LiveCounter<Probe>::live;
    // The kind of registration is fixed here, before touch is switched on, because
    // registerWithTouchDispatcher reads it. The journal must outlive the probe, which keeps only a
    // pointer to it.
    static Probe* create(Journal* j, std::string name, bool targeted = false, bool swallows = false) {
        auto* p = new Probe();
        p->init();
        p->m_journal = j;
        p->m_name = std::move(name);
        p->m_targeted = targeted;
        p->m_swallows = swallows;
        return static_cast<Probe*>(p->autorelease());
    }
    // A targeted probe gets one call for each touch and may claim it; the others use the layer's
    // own registration and get whole sets.
    void registerWithTouchDispatcher() override {
        if (m_targeted)
            TouchDispatcher::shared().addTargetedDelegate(this, 0, m_swallows);
        else
            Layer::registerWithTouchDispatcher();
    }
    bool ccTouchBegan(Touch* t, Event*) override {
        note("began", t);
        // The hook runs before claims is read, so it can still change the answer for this very
        // touch.
        if (onBegan) onBegan();
        return claims;
    }
    void ccTouchMoved(Touch* t, Event*) override {
        note("moved", t);
        lastTouch = t;
    }
    void ccTouchEnded(Touch* t, Event*) override {
        note("ended", t);
        if (onEnded) onEnded();
    }
    void ccTouchCancelled(Touch* t, Event*) override { note("cancelled", t); }
    void ccTouchesBegan(TouchSet* s, Event*) override {
        note("began", s);
        if (onBegan) onBegan();
    }
    void ccTouchesMoved(TouchSet* s, Event*) override { note("moved", s); }
    void ccTouchesEnded(TouchSet* s, Event* e) override {
        // The event's phase tells a real end from a cancel passed on as an end, so the journal can
        // show which one arrived.
        note(e->phase() == TouchPhase::Cancelled ? "ended(cancel)" : "ended", s);
        if (onEnded) onEnded();
    }
    void ccTouchesCancelled(TouchSet* s, Event* e) override {
        if (cancelAsEnd)
            Layer::ccTouchesCancelled(s, e);
        else
            note("cancelled", s);
    }
    void keyBackClicked() override {
        m_journal->push_back(m_name + " back");
        if (onBack) onBack();
    }

    bool claims = true;
    bool cancelAsEnd = false;  // leave a cancel to the engine layer's own handling
    // Holds a reference, so a test can still read the touch after its delivery.
    RefPtr<Touch> lastTouch;
    std::function<void()> onBegan, onEnded, onBack;

private:
    void note(const char* what, Touch* t) {
        m_journal->push_back(m_name + " " + what + " " + std::to_string(t->getID()));
    }
    // Ids are written in the set's own order, so the expected journals also check how a set is
    // sorted.
    void note(const char* what, TouchSet* s) {
        std::string ids;
        for (Touch* t : *s) ids += " " + std::to_string(t->getID());
        m_journal->push_back(m_name + " " + what + ids);
    }
    Journal* m_journal = nullptr;
    std::string m_name;
    bool m_targeted = false;
    bool m_swallows = false;
};

class DispatchTest : public scenetest::SceneTest {
protected:
    // Probes join the scene in the order of these calls, and the expected journals depend on it.
    Probe* add(Scene* s, std::string name, bool targeted = false, bool swallows = false) {
        Probe* p = Probe::create(&journal, std::move(name), targeted, swallows);
        p->setTouchEnabled(true);
        s->addChild(p);
        return p;
    }
    // Queues the points and runs one whole frame, so each call is a delivery of its own, and
    // changes put off during it have been applied when it returns.
    static void touch(TouchPhase phase, std::vector<TouchPoint> points) {
        Director::shared().queueTouches(phase, std::move(points));
        Director::shared().step();
    }
    Journal journal;
};

// The menu joins after the layer but is served first, both at began and at ended: the kind of
// handler decides before the order of joining.
TEST_F(DispatchTest, SingleTouchHandlersComeBeforeLayersAtBothEndsOfATap) {
    Scene* s = runScene();
    add(s, "layer");
    add(s, "menu", true);
    touch(TouchPhase::Began, {{1, 10, 20}});
    touch(TouchPhase::Ended, {{1, 10, 20}});
    EXPECT_EQ(journal, (Journal{"menu began 1", "layer began 1", "menu ended 1", "layer ended 1"}));
}

// The swallowing probe claims both touches, so neither the layer nor the later targeted probe
// hears of them. The layer's set would be empty, and no call is made for it.
TEST_F(DispatchTest, SwallowedTouchesReachNoLaterHandlerAndEmptySetsAreNotDelivered) {
    Scene* s = runScene();
    Probe* swallow = add(s, "swallow", true, true);
    add(s, "layer");
    Probe* declines = add(s, "declines", true);
    declines->claims = false;
    swallow->onBegan = nullptr;
    touch(TouchPhase::Began, {{2, 0, 0}, {1, 5, 5}});  // arrives out of order; delivered by id
    EXPECT_EQ(journal, (Journal{"swallow began 1", "swallow began 2"})) << "claimed and swallowed at began";
    journal.clear();
    // Turning the claim off after began changes nothing for touches already claimed: both moves
    // still go to this probe alone.
    swallow->claims = false;  // later phases follow the claim made at began
    touch(TouchPhase::Moved, {{1, 6, 6}});
    touch(TouchPhase::Moved, {{2, 6, 6}});
    EXPECT_EQ(journal, (Journal{"swallow moved 1", "swallow moved 2"})) << "nobody else, no empty set";
}

// Touch 3 begins before the second layer joins and touch 1 after it. The first layer therefore
// gets both ids in later phases and the second only touch 1, also when the touches are cancelled.
TEST_F(DispatchTest, LayersGetOnlyTouchesWhoseBeganTheyReceived) {
    Scene* s = runScene();
    Probe* first = add(s, "first");
    touch(TouchPhase::Began, {{3, 0, 0}});
    Probe* second = add(s, "second");
    (void)first;
    (void)second;
    touch(TouchPhase::Began, {{1, 0, 0}});
    journal.clear();
    touch(TouchPhase::Moved, {{1, 1, 1}, {3, 1, 1}});
    touch(TouchPhase::Cancelled, {{3, 1, 1}, {1, 1, 1}});
    EXPECT_EQ(journal, (Journal{"first moved 1 3", "second moved 1", "first cancelled 1 3", "second cancelled 1"}));
}

// Passing the cancel to the base layer must not lead to ccTouchesEnded; if it did, the journal
// would also hold a line with ended(cancel) from this probe.
TEST_F(DispatchTest, ACancelIsNoEndUnlessTheLayerMakesItOne) {
    Scene* s = runScene();
    Probe* plain = add(s, "plain");
    plain->cancelAsEnd = true;
    add(s, "menu", true);
    touch(TouchPhase::Began, {{1, 0, 0}});
    journal.clear();
    touch(TouchPhase::Cancelled, {{1, 0, 0}});
    EXPECT_EQ(journal, (Journal{"menu cancelled 1"})) << "the engine layer's own cancel ends nothing";
}

// In its began handler the first layer switches b off and adds a third. The delivery under way
// still reaches b and leaves the newcomer out. Touch 1's end goes to a alone, since the newcomer
// had no began for it, and touch 2 reaches a and the newcomer.
TEST_F(DispatchTest, RegistrationChangesDuringADeliveryApplyAfterIt) {
    Scene* s = runScene();
    Probe* a = add(s, "a");
    Probe* b = add(s, "b");
    Probe* late = Probe::create(&journal, "late");
    late->setTouchEnabled(true);
    a->onBegan = [&] {
        b->setTouchEnabled(false);
        s->addChild(late);
    };
    touch(TouchPhase::Began, {{1, 0, 0}});
    EXPECT_TRUE(TouchDispatcher::shared().isRegistered(late));
    EXPECT_FALSE(TouchDispatcher::shared().isRegistered(b));
    // Cleared so that the second began does not add the same layer to the scene again.
    a->onBegan = nullptr;
    touch(TouchPhase::Ended, {{1, 0, 0}});
    touch(TouchPhase::Began, {{2, 0, 0}});
    EXPECT_EQ(journal, (Journal{"a began 1", "b began 1", "a ended 1", "a began 2", "late began 2"}));
}

TEST_F(DispatchTest, ARegistrationReportsItsKindPriorityAndSwallow) {
    Scene* s = runScene();
    Probe* layer = add(s, "layer");
    Probe* menu = add(s, "menu", true);
    Probe* swallow = add(s, "swallow", true, true);
    Probe* off = Probe::create(&journal, "off");
    s->addChild(off);
    using R = TouchDispatcher::Registration;
    // An absent registration makes this false before the optional is read, so a handler that
    // failed to register fails the check instead of being dereferenced.
    const auto same = [](std::optional<R> got, R want) {
        return got && got->priority == want.priority && got->targeted == want.targeted &&
               got->swallows == want.swallows;
    };
    EXPECT_TRUE(same(TouchDispatcher::shared().registration(layer), R{0, false, false}));
    EXPECT_TRUE(same(TouchDispatcher::shared().registration(menu), R{0, true, false}));
    EXPECT_TRUE(same(TouchDispatcher::shared().registration(swallow), R{0, true, true}));
    EXPECT_FALSE(TouchDispatcher::shared().registration(off));
}

// Each of the three deliveries logs one line: a move for an id that did not begin, a began with a
// NaN coordinate, and an end for id 1, which is unknown because its began was dropped.
TEST_F(DispatchTest, UnknownOrBadTouchesAreLoggedAndDropped) {
    std::vector<std::string> lines;
    LogSink old = setLogSink([&](std::string_view l) { lines.emplace_back(l); });
    Scene* s = runScene();
    add(s, "layer");
    touch(TouchPhase::Moved, {{7, 0, 0}});
    touch(TouchPhase::Began, {{1, std::nanf(""), 0}});
    touch(TouchPhase::Ended, {{1, 0, 0}});
    // The sink writes into a local vector, so the old one goes back before that vector is gone.
    setLogSink(old);
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(lines.size(), 3u);
}

// View points have y down and scene points y up over a height of 1024, so view y 24 is scene y
// 1000 and view y 0 is 1024. After two moves the previous point is the first move's, while the
// start stays at the began.
TEST_F(DispatchTest, TouchesKeepStartPreviousAndCurrentPointsInViewAndScene) {
    Scene* s = runScene();
    Probe* p = add(s, "menu", true);
    touch(TouchPhase::Began, {{1, 10, 24}});
    touch(TouchPhase::Moved, {{1, 30, 4}});
    touch(TouchPhase::Moved, {{1, 50, 0}});
    ASSERT_NE(p->lastTouch, nullptr);
    EXPECT_EQ(p->lastTouch->getStartLocationInView(), (Vec2{10, 24}));
    EXPECT_EQ(p->lastTouch->getPreviousLocationInView(), (Vec2{30, 4}));
    EXPECT_EQ(p->lastTouch->getLocation(), (Vec2{50, 1024}));
    EXPECT_EQ(p->lastTouch->getStartLocation(), (Vec2{10, 1000}));
}

// Null and an empty set both give no value. Touch 5 is added first, but touch 2 has the lower id
// and wins: its view point (10, 24) becomes (10, 1000).
TEST_F(DispatchTest, FirstTouchLocationIsTheLowestIdFlippedAndNothingForNoTouch) {
    const Director& d = Director::shared();
    EXPECT_FALSE(firstTouchLocation(nullptr).has_value());
    TouchSet* set = TouchSet::create();
    EXPECT_FALSE(firstTouchLocation(set).has_value());
    set->add(Touch::create(5, {300, 4}, d));
    set->add(Touch::create(2, {10, 24}, d));
    EXPECT_EQ(firstTouchLocation(set), std::optional<Vec2>(Vec2{10, 1000}));
}

// The touch switch and the key switch are independent: a and c have touch off and still hear the
// key, while b has touch on and does not. The first delivery reaches c although a has just
// switched it off, and the second reaches a only.
TEST_F(DispatchTest, BackKeyReachesLayersWithItOnInRegistrationOrderWhateverTheirTouchSwitch) {
    Scene* s = runScene();
    Probe* a = Probe::create(&journal, "a");
    Probe* b = add(s, "b");
    Probe* c = Probe::create(&journal, "c");
    a->setKeypadEnabled(true);
    c->setKeypadEnabled(true);
    s->addChild(a);
    s->addChild(c);
    b->setKeypadEnabled(false);
    a->onBack = [&] { c->setKeypadEnabled(false); };  // applies after this delivery
    Director::shared().queueBackKey();
    Director::shared().step();
    Director::shared().queueBackKey();
    Director::shared().step();
    EXPECT_EQ(journal, (Journal{"a back", "c back", "a back"}));
}

TEST_F(DispatchTest, SceneReplacedInATouchEndSwitchesAtTheNextFrameAndFreesTheOldOneAfter) {
    const int before = Probe::live();
    Scene* s = runScene();
    Probe* menu = add(s, "menu", true);
    add(s, "layer");
    Scene* next = Scene::create();
    Probe* fresh = Probe::create(&journal, "fresh");
    fresh->setTouchEnabled(true);
    next->addChild(fresh);
    // The new scene is not running yet, so this reference keeps it alive through the frame of the
    // first began until the touch's end asks for it.
    RefPtr<Scene> nextKept = next;
    menu->onEnded = [&] {
        Director::shared().replaceScene(next);
        EXPECT_EQ(Director::shared().getRunningScene(), s) << "nothing switches inside the call";
    };
    touch(TouchPhase::Began, {{1, 0, 0}});
    // Both phases go into one frame. The end asks for the new scene, yet the began after it still
    // goes to the old one, because the switch waits for the next step.
    Director::shared().queueTouches(TouchPhase::Ended, {{1, 0, 0}});
    Director::shared().queueTouches(TouchPhase::Began, {{2, 0, 0}});  // same frame: still the old scene's
    Director::shared().step();
    EXPECT_EQ(Director::shared().getRunningScene(), s);
    // Three probes are alive: two in the old scene and one waiting in the new. After the switch
    // only the waiting one is left.
    EXPECT_EQ(Probe::live(), before + 3);
    Director::shared().step();  // the switch: old scene exits, new one enters, old one freed
    EXPECT_EQ(Director::shared().getRunningScene(), next);
    EXPECT_EQ(Probe::live(), before + 1);
    touch(TouchPhase::Ended, {{2, 0, 0}});  // began went to the old layer: the new one gets nothing
    touch(TouchPhase::Began, {{3, 0, 0}});
    EXPECT_EQ(journal, (Journal{"menu began 1", "layer began 1", "menu ended 1", "layer ended 1", "menu began 2",
                                "layer began 2", "fresh began 3"}));
}

// Only the last scene asked for before a step is run. The replaced one goes with its probe, so the
// live count drops by one, and the probe's key switch must not stop it from being freed.
TEST_F(DispatchTest, SecondReplaceBeforeTheBoundaryWinsAndTheFirstIsReleasedUnrun) {
    runScene();
    Scene* first = Scene::create();
    Probe* p = Probe::create(&journal, "first");
    p->setKeypadEnabled(true);
    first->addChild(p);
    Director::shared().replaceScene(first);
    Scene* second = Scene::create();
    Director::shared().replaceScene(second);
    // Counted before the step, while the probe of the replaced scene is still alive.
    const int live = Probe::live();
    Director::shared().step();
    EXPECT_EQ(Director::shared().getRunningScene(), second);
    EXPECT_EQ(Probe::live(), live - 1);
}

TEST_F(DispatchTest, LayerInitCanBeMadeToFailAndAnEmptySceneStillRuns) {
    // The forced failure is used up by the next init, so the first create returns null and the
    // second one works. A good layer takes the full 768 by 1024 view as its size.
    Layer::failNextInits(1);
    EXPECT_EQ(Layer::create(), nullptr);
    Layer* ok = Layer::create();
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->getContentSize(), (Size{768, 1024}));
    Scene* empty = Scene::create();
    Director::shared().runWithScene(empty);
    Director::shared().step();
    EXPECT_EQ(Director::shared().getRunningScene(), empty);
}

}  // namespace
