// The action kinds on a running scene: frame-exact ends, stacking moves, containers carrying leftover
// ticks, frame animations, kept actions rerun after a stop or while running, released once by their holder.
#include "engine/actions/Actions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/base/Array.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "tests/support/Harness.h"

using namespace eng;

namespace {

// Records the frames its call-backs ran in; can remove the node it is called with.
class Recorder : public Object {
public:
    // Keeps only the director's frame count and ignores the node, so a test subtracts a count read
    // before stepping to learn on which tick the call came.
    void mark(Node*) { frames.push_back(Director::shared().frameCount()); }
    void markAndRemove(Node* n) {
        mark(n);
        n->removeFromParent();
    }
    void plain() { ++plainCalls; }
    std::vector<std::uint64_t> frames;
    int plainCalls = 0;
};

// Each test starts with five registered 4 by 4 pictures and an empty running scene. The name
// missing.png is not among the pictures, which one test below relies on.
class ActionsTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* name : {"a.png", "b.png", "c.png", "Home_Bg1.png", "Home_Bg2.png"})
            test::Harness::registerPicture(name, 4, 4, Color4B{10, 20, 30, 255});
        h.runScene(Scene::create());
    }
    Node* addNode() {
        Node* n = Node::create();
        h.runningScene()->addChild(n);
        return n;
    }
    Sprite* addSprite(const std::string& file) {
        Sprite* s = Sprite::create(file);
        h.runningScene()->addChild(s);
        return s;
    }
    // A sprite without a texture gives a readable word instead of a null dereference.
    static std::string shown(const Sprite* s) { return s->getTexture() ? s->getTexture()->key() : "(none)"; }

    test::Harness h;
};

// One step is a sixtieth of a second, so 0.2 s must take 12 steps. The float 0.2f lies slightly
// above 0.2, so comparing plain summed time could slip the end to step 13. The step before the end
// is checked too.
TEST_F(ActionsTest, TimedActionsEndOnTheirExactFrame) {
    struct Case {
        float seconds;
        int frames;
    };
    for (const Case c : {Case{0.2f, 12}, Case{0.25f, 15}, Case{0.5f, 30}, Case{2.0f, 120}}) {
        Node* n = addNode();
        n->runAction(ScaleTo::create(c.seconds, 3.0f));
        h.step(c.frames - 1);
        EXPECT_EQ(n->numberOfRunningActions(), 1u) << c.seconds;
        EXPECT_NE(n->getScaleX(), 3.0f) << c.seconds;
        h.step();
        EXPECT_EQ(n->numberOfRunningActions(), 0u) << c.seconds;
        EXPECT_EQ(n->getScaleX(), 3.0f) << c.seconds;
        EXPECT_EQ(n->getScaleY(), 3.0f) << c.seconds;
    }
}

// Each move adds its own 320. From 0, x is 160 after 30 steps and the second move aims at 480; at
// step 60 x is 480, and the second alone carries it to 640 at step 90. The odd start values would
// show rounding errors, since the sum is compared exactly.
TEST_F(ActionsTest, OverlappingMovesAddUpExactly) {
    for (const float startX : {0.0f, 37.3f, -1000.7f, 413.0f}) {
        Node* n = addNode();
        n->setPosition(startX, 5.0f);
        n->runAction(MoveTo::create(1.0f, Vec2{n->getPosition().x + 320.0f, 5.0f}));
        h.step(30);
        n->runAction(MoveTo::create(1.0f, Vec2{n->getPosition().x + 320.0f, 5.0f}));
        h.step(30);
        EXPECT_EQ(n->numberOfRunningActions(), 1u);
        h.step(30);
        EXPECT_EQ(n->numberOfRunningActions(), 0u);
        EXPECT_EQ(n->getPosition().x, startX + 640.0f) << startX;
        EXPECT_EQ(n->getPosition().y, 5.0f);
    }
}

// A move must add each frame's share to the present position. Writing positions worked out from
// the start would wipe out the 1000 added halfway: x ends at 10 + 100 = 110, y at 10 - 40 + 1000 =
// 970.
TEST_F(ActionsTest, MoveKeepsWhatOtherCodeMovedAndEndsOnTargetWhenUndisturbed) {
    Node* n = addNode();
    n->setPosition(10.0f, 10.0f);
    n->runAction(MoveBy::create(0.5f, Vec2{100.0f, -40.0f}));
    h.step(15);
    n->setPosition(n->getPosition() + Vec2{0.0f, 1000.0f});  // a drag while it moves
    h.step(15);
    EXPECT_FLOAT_EQ(n->getPosition().x, 110.0f);
    EXPECT_FLOAT_EQ(n->getPosition().y, 970.0f);

    Node* m = addNode();
    m->setPosition(0.1f, 0.7f);
    // Start plus difference can miss the target by a rounding error in floats, so an undisturbed
    // move is held to the exact target after 18 steps.
    m->runAction(MoveTo::create(0.3f, Vec2{123.456f, -77.7f}));
    h.step(18);
    EXPECT_EQ(m->getPosition(), (Vec2{123.456f, -77.7f}));
}

// The jump is aimed at the node's own start, so it adds only height while the move supplies the
// travel. Three hops in 120 steps take 40 each: step 60 is 20 into the second, giving y = 100 + 50
// = 150.
TEST_F(ActionsTest, SpawnOfJumpAndMoveHopsAndEndsOnTheMoveTarget) {
    Node* n = addNode();
    n->setPosition(200.0f, 300.0f);
    const Vec2 target{500.0f, 100.0f};
    n->runAction(
        Spawn::create(JumpTo::create(2.0f, n->getPosition(), 50.0f, 3), MoveTo::create(0.5f, target), nullptr));
    h.step(60);  // move done; the jump is halfway, at the top of its second hop
    EXPECT_FLOAT_EQ(n->getPosition().x, 500.0f);
    EXPECT_FLOAT_EQ(n->getPosition().y, 150.0f);
    h.step(59);
    EXPECT_EQ(n->numberOfRunningActions(), 1u);
    h.step();
    EXPECT_EQ(n->numberOfRunningActions(), 0u);
    EXPECT_EQ(n->getPosition(), target);
}

TEST_F(ActionsTest, PropertyTweensWriteAbsoluteRoundedValues) {
    Node* n = addNode();
    n->setRotation(10.0f);
    n->runAction(FadeTo::create(0.2f, 100));
    n->runAction(RotateTo::create(0.2f, -350.0f));  // no wrap: the plain difference
    n->runAction(TintTo::create(0.2f, 0, 100, 255));
    // Halfway, after 6 of 12 steps: rotation is 10 - 360 / 2 = -170, and the white start colour
    // gives red 127.5 and green 177.5, which round up.
    h.step(6);
    EXPECT_EQ(n->getOpacity(), 178);  // 255 - 155 / 2 = 177.5, rounded
    EXPECT_FLOAT_EQ(n->getRotation(), -170.0f);
    EXPECT_EQ(n->getColor(), (Color3B{128, 178, 255}));
    h.step(6);
    EXPECT_EQ(n->getOpacity(), 100);
    EXPECT_EQ(n->getRotation(), -350.0f);
    // Four members of 6 steps each. The By kinds work from the present value: scale 1 becomes 2
    // and 0.5, and rotation -350 + 20 is -330.
    n->runAction(Sequence::create(FadeOut::create(0.1f), FadeIn::create(0.1f), ScaleBy::create(0.1f, 2.0f, 0.5f),
                                  RotateBy::create(0.1f, 20.0f), nullptr));
    h.step(6);
    EXPECT_EQ(n->getOpacity(), 0);
    h.step(18);
    EXPECT_EQ(n->getOpacity(), 255);
    EXPECT_EQ(n->getScaleX(), 2.0f);
    EXPECT_EQ(n->getScaleY(), 0.5f);
    EXPECT_EQ(n->getRotation(), -330.0f);
}

// The first three call-backs fall in step 1 because they use up no time. The delay of 3 steps
// starts in that same step, so its follower runs on step 3 and not 4.
TEST_F(ActionsTest, SequenceRunsInstantMembersInOneStepAndStopsWhenItsNodeGoes) {
    Recorder rec;
    Node* n = addNode();
    const std::uint64_t base = h.frame();
    n->runAction(Sequence::create(CallFuncN::create(&rec, callfuncN_selector(Recorder::mark)),
                                  CallFunc::create(&rec, callfunc_selector(Recorder::plain)),
                                  CallFuncN::create(&rec, callfuncN_selector(Recorder::mark)), DelayTime::create(0.05f),
                                  CallFuncN::create(&rec, callfuncN_selector(Recorder::markAndRemove)),
                                  CallFuncN::create(&rec, callfuncN_selector(Recorder::mark)), nullptr));
    h.step(5);
    ASSERT_EQ(rec.frames.size(), 3u);  // the member after the removal never runs
    EXPECT_EQ(rec.frames[0] - base, 1u);
    EXPECT_EQ(rec.frames[1] - base, 1u);
    EXPECT_EQ(rec.frames[2] - base, 3u);
    EXPECT_EQ(rec.plainCalls, 1);
    EXPECT_TRUE(h.runningScene()->getChildren().empty());
}

TEST_F(ActionsTest, RepeatsCarryLeftoverTicksIntoTheNextCycle) {
    // 0.03 s frames last 1.8 ticks; a cycle of three is 5.4 ticks, so the restarts fall mid-frame.
    Sprite* s = addSprite("c.png");
    Animation* anim = Animation::createWithDelay(0.03f);
    for (const char* f : {"a.png", "b.png", "c.png"}) anim->addSpriteFrameWithFileName(f);
    s->runAction(RepeatForever::create(Animate::create(anim)));
    // Pictures change at 1.8, 3.6, 5.4, 7.2, 9, 10.8 and 12.6 ticks, and each change shows on the
    // first whole tick at or after it: b on tick 2, the second a on tick 6, the second c on tick
    // 9.
    const std::string expected[] = {"a", "b", "b", "c", "c", "a", "a", "b", "c", "c", "a", "a", "b"};
    for (int tick = 0; tick < 13; ++tick) {
        h.step();
        EXPECT_EQ(shown(s), expected[tick] + ".png") << "tick " << tick + 1;
    }

    Node* n = addNode();
    Recorder rec;
    const std::uint64_t base = h.frame();
    // Dropping the leftover half tick at each restart would put the calls on ticks 2, 4 and 6.
    n->runAction(Repeat::create(Sequence::create(DelayTime::create(0.025f),
                                                 CallFuncN::create(&rec, callfuncN_selector(Recorder::mark)), nullptr),
                                3));
    h.step(10);
    ASSERT_EQ(rec.frames.size(), 3u);  // 1.5 ticks a cycle: calls on ticks 2, 3 and 5
    EXPECT_EQ(rec.frames[0] - base, 2u);
    EXPECT_EQ(rec.frames[1] - base, 3u);
    EXPECT_EQ(rec.frames[2] - base, 5u);
    EXPECT_EQ(n->numberOfRunningActions(), 0u);

    // A spawn passes on what its longest member leaves over; each restart calls back at once.
    Recorder spawnRec;
    const std::uint64_t spawnBase = h.frame();
    // Cycles start at 0, 1.5, 3, 4.5 and 6 ticks, and the instant member calls at each start. The
    // cycle that ends exactly on tick 3 restarts within that tick, with no time left to spend.
    n->runAction(RepeatForever::create(Spawn::create(MoveBy::create(0.025f, Vec2{1, 0}),
                                                     CallFuncN::create(&spawnRec, callfuncN_selector(Recorder::mark)),
                                                     nullptr)));
    h.step(6);
    std::vector<std::uint64_t> got;
    for (std::uint64_t f : spawnRec.frames) got.push_back(f - spawnBase);
    EXPECT_EQ(got, (std::vector<std::uint64_t>{1, 2, 3, 5, 6}));
}

// One cycle is 120 ticks of delay plus three pictures of 18 ticks, 174 in all. The delay leaves
// the picture alone, so from the second cycle on it shows the animation's last one.
TEST_F(ActionsTest, DelayedBackgroundLoopShowsTheDocumentedPictures) {
    Sprite* bg = addSprite("Home_Bg1.png");
    Animation* anim = Animation::createWithDelay(0.3f);
    for (const char* f : {"Home_Bg2.png", "Home_Bg1.png", "Home_Bg2.png"}) anim->addSpriteFrameWithFileName(f);
    bg->runAction(RepeatForever::create(Sequence::create(DelayTime::create(2.0f), Animate::create(anim), nullptr)));
    struct Sample {
        int tick;
        const char* picture;
    };
    // In the second cycle the delay ends at 174 + 120 = 294 and the first picture at 312, so 311
    // and 312 differ. Ticks must rise, because the loop below steps by the difference.
    const Sample samples[] = {
        {1, "Home_Bg1.png"},   {60, "Home_Bg1.png"},  {119, "Home_Bg1.png"}, {120, "Home_Bg2.png"},
        {128, "Home_Bg2.png"}, {138, "Home_Bg1.png"}, {147, "Home_Bg1.png"}, {156, "Home_Bg2.png"},
        {165, "Home_Bg2.png"}, {240, "Home_Bg2.png"}, {311, "Home_Bg2.png"}, {312, "Home_Bg1.png"},
        {320, "Home_Bg1.png"}, {330, "Home_Bg2.png"}, {460, "Home_Bg2.png"}, {490, "Home_Bg1.png"}};
    int at = 0;
    for (const Sample& smp : samples) {
        h.step(smp.tick - at);
        at = smp.tick;
        EXPECT_EQ(shown(bg), smp.picture) << "tick " << smp.tick;
    }
}

// Restarting an inner action that takes no time could go on without end inside one step. Both
// repeats are expected to stay listed as running, with the call-back not called at all, while the
// single empty animation ends.
TEST_F(ActionsTest, AnimationsThatTakeNoTimeNeverSpin) {
    Sprite* s = addSprite("a.png");
    Recorder rec;
    s->runAction(RepeatForever::create(Animate::create(Animation::createWithDelay(0.1f))));
    s->runAction(RepeatForever::create(CallFunc::create(&rec, callfunc_selector(Recorder::plain))));
    s->runAction(Animate::create(Animation::create()));  // empty, once: ends at its first step
    h.step(3);
    EXPECT_EQ(shown(s), "a.png");
    EXPECT_EQ(rec.plainCalls, 0);
    EXPECT_EQ(s->numberOfRunningActions(), 2u);

    // A frame whose picture is missing is still timed and shows nothing; the size is kept.
    Animation* holes = Animation::createWithDelay(0.05f);
    holes->addSpriteFrameWithFileName("missing.png");
    holes->addSpriteFrameWithFileName("b.png");
    // Ends the two endless repeats from above, so the new animation alone writes the sprite's
    // picture.
    s->stopAllActions();
    s->runAction(Animate::create(holes));
    h.step();
    EXPECT_EQ(s->getTexture(), nullptr);
    EXPECT_EQ(s->getContentSize(), (Size{4.0f, 4.0f}));
    h.step(3);
    EXPECT_EQ(shown(s), "b.png");
    EXPECT_TRUE(h.logged("missing.png"));
}

// The Animate has to pick up pictures added after its creation. A length fixed while there was one
// picture would be 6 ticks; with three it is 18, with changes on ticks 6 and 12.
TEST_F(ActionsTest, FramesAddedAfterTheAnimateWasMadeAllPlayFrameExactly) {
    Sprite* s = addSprite("c.png");
    Animation* anim = Animation::createWithDelay(0.1f);
    anim->addSpriteFrameWithFileName("a.png");
    Animate* animate = Animate::create(anim);
    anim->addSpriteFrameWithFileName("b.png");
    anim->addSpriteFrameWithFileName("Home_Bg1.png");
    EXPECT_FLOAT_EQ(animate->getDuration(), 0.3f);
    s->runAction(animate);
    struct Sample {
        int tick;
        const char* picture;
        std::size_t running;
    };
    int at = 0;
    for (const Sample smp : {Sample{1, "a.png", 1}, Sample{6, "b.png", 1}, Sample{12, "Home_Bg1.png", 1},
                             Sample{17, "Home_Bg1.png", 1}, Sample{18, "Home_Bg1.png", 0}}) {
        h.step(smp.tick - at);
        at = smp.tick;
        EXPECT_EQ(shown(s), smp.picture) << "tick " << smp.tick;
        EXPECT_EQ(s->numberOfRunningActions(), smp.running) << "tick " << smp.tick;
    }
}

TEST_F(ActionsTest, AnimateLeavesItsFrameOnStopOrRestoresWhenAsked) {
    Sprite* s = addSprite("c.png");
    // Kept by the test because several runs share the animation, while a stopped or finished run
    // lets go of its action.
    RefPtr<Animation> anim = Animation::createWithDelay(0.1f);
    anim->addSpriteFrameWithFileName("a.png");
    anim->addSpriteFrameWithFileName("b.png");
    s->runAction(Animate::create(anim));
    h.step(7);
    EXPECT_EQ(shown(s), "b.png");
    s->stopAllActions();
    h.step(20);
    EXPECT_EQ(shown(s), "b.png");

    anim->setRestoreOriginalFrame(true);
    s->runAction(Animate::create(anim));
    h.step(3);
    EXPECT_EQ(shown(s), "a.png");
    h.step(6);
    EXPECT_EQ(shown(s), "b.png");
    h.step(3);
    EXPECT_EQ(s->numberOfRunningActions(), 0u);
    EXPECT_EQ(shown(s), "b.png");  // the picture from before the run, which was b
    // Starting from c.png, which is not in the animation, tells a real restore apart from leaving
    // the last picture up.
    s->setDisplayFrame(TextureCache::shared().load("c.png"));
    s->runAction(Animate::create(anim));
    h.step(12);
    EXPECT_EQ(shown(s), "c.png");
}

// A sprite that dies with a restoring animation still held (taken off without clean-up, or never added)
// must not have its picture written back while half destroyed: every texture keeps its true count.
TEST_F(ActionsTest, SpriteDyingWithARestoringAnimationLeavesTextureCountsRight) {
    Texture* a = TextureCache::shared().load("a.png");
    Texture* c = TextureCache::shared().load("c.png");
    RefPtr<Animation> anim = Animation::createWithDelay(0.1f);
    anim->addSpriteFrameWithFileName("a.png");
    anim->setRestoreOriginalFrame(true);
    for (bool added : {true, false}) {
        Sprite* s = Sprite::create("c.png");
        s->runAction(Animate::create(anim));
        if (added) {
            h.runningScene()->addChild(s);
            h.step(2);
            ASSERT_EQ(shown(s), "a.png");
            s->removeFromParent(false);  // its actions stay with it
        }
        h.step();  // the sprite's last owner goes at the end of the frame
        // The counts are exact, so a reference too many or too few on either picture fails.
        EXPECT_EQ(a->refCount(), 2) << "the cache and the animation, added " << added;
        EXPECT_EQ(c->refCount(), 1) << "only the cache, added " << added;
    }
}

TEST_F(ActionsTest, ContainersFromAnArraySkipWhatIsNotAnAction) {
    Array* items =
        Array::createWithObjects(ScaleTo::create(0.2f, 2.0f), Node::create(), DelayTime::create(0.5f), nullptr);
    h.clearLog();
    Sequence* seq = Sequence::createWithArray(items);
    Spawn* spawn = Spawn::createWithArray(items);
    EXPECT_EQ(seq->memberCount(), 2u);
    // A sequence adds up its members, 0.2 + 0.5 = 0.7, while a spawn lasts as long as its longest
    // one.
    EXPECT_FLOAT_EQ(seq->getDuration(), 0.7f);
    EXPECT_FLOAT_EQ(spawn->getDuration(), 0.5f);
    EXPECT_EQ(h.logLines(), (std::vector<std::string>{"Sequence: skipping an array element that is not an action",
                                                      "Spawn: skipping an array element that is not an action"}));
    EXPECT_EQ(Sequence::createWithArray(nullptr)->memberCount(), 0u);
}

TEST_F(ActionsTest, KeptActionRerunsFromItsStartAfterAStopOrWhileRunning) {
    Node* n = addNode();
    // The test's own reference keeps the action alive across the stop, when the node gives its
    // reference up.
    RefPtr<Action> pulse =
        RepeatForever::create(Sequence::create(ScaleTo::create(0.2f, 2.0f), ScaleTo::create(0.2f, 1.0f), nullptr));
    n->runAction(pulse);
    h.step(6);
    n->stopAllActions();
    EXPECT_FLOAT_EQ(n->getScaleX(), 1.5f);
    n->runAction(pulse);  // inner members capture again: 1.5 -> 2 over 12 frames
    h.step(6);
    EXPECT_FLOAT_EQ(n->getScaleX(), 1.75f);
    h.step(6);
    EXPECT_EQ(n->getScaleX(), 2.0f);
    // The second member takes its start anew, going from 2 to 1, and the next cycle then runs from
    // 1 to 2 instead of from the earlier 1.5.
    h.step(12);
    EXPECT_EQ(n->getScaleX(), 1.0f);
    h.step(12);
    EXPECT_EQ(n->getScaleX(), 2.0f);

    // Run again while running, held only by the engine (its creator's reference drained): it restarts.
    Node* m = addNode();
    Action* grow = m->runAction(ScaleTo::create(0.2f, 2.0f));
    h.step(6);
    EXPECT_EQ(grow->refCount(), 1);
    // With a single reference left, replacing the running entry must not let the action die before
    // it starts again.
    m->runAction(grow);  // 1.5 -> 2 over 12 frames
    EXPECT_EQ(m->numberOfRunningActions(), 1u);
    h.step(6);
    EXPECT_FLOAT_EQ(m->getScaleX(), 1.75f);
    // Step 11 after the restart is still running and step 12 ends it. Without a restart the action
    // would have ended at step 6.
    h.step(5);
    EXPECT_EQ(m->numberOfRunningActions(), 1u);
    h.step();
    EXPECT_EQ(m->numberOfRunningActions(), 0u);
    EXPECT_EQ(m->getScaleX(), 2.0f);

    Sprite* s = addSprite("c.png");
    Animation* anim = Animation::createWithDelay(0.1f);
    anim->addSpriteFrameWithFileName("a.png");
    anim->addSpriteFrameWithFileName("b.png");
    RefPtr<Action> loop = RepeatForever::create(Animate::create(anim));
    s->runAction(loop);
    h.step(7);
    EXPECT_EQ(shown(s), "b.png");
    s->stopAllActions();
    // The stop came on the second picture, yet the rerun has to begin at a.png.
    s->runAction(loop);
    h.step();
    EXPECT_EQ(shown(s), "a.png");
}

TEST_F(ActionsTest, OrbitCameraTurnsTheHorizontalFactor) {
    // A half turn reached through a delay, a move and a call-back: the spawn starts without leftover.
    Node* n = addNode();
    Recorder rec;
    n->runAction(Sequence::create(DelayTime::create(0.6f), MoveBy::create(0.5f, Vec2{10, 0}),
                                  CallFuncN::create(&rec, callfuncN_selector(Recorder::mark)),
                                  Spawn::create(OrbitCamera::create(1.0f, 1.0f, 0.0f, 180.0f, 180.0f, 0.0f, 0.0f),
                                                ScaleTo::create(1.0f, 0.5f), nullptr),
                                  nullptr));
    const std::uint64_t base = h.frame();
    struct Sample {
        int tick;
        float factor;
    };
    int at = 0;
    // The delay takes 36 ticks and the move 30, so the turn begins on tick 66 at 180 degrees. The
    // factor follows the cosine: -1 there, 0 at 270 degrees on tick 96, 1 at 360 on tick 126. The
    // comparison is exact, though a plain float cosine of 270 degrees is not quite 0.
    for (const Sample smp :
         {Sample{65, 1.0f}, Sample{66, -1.0f}, Sample{96, 0.0f}, Sample{126, 1.0f}, Sample{200, 1.0f}}) {
        h.step(smp.tick - at);
        at = smp.tick;
        EXPECT_EQ(n->getOrbitFactor(), smp.factor) << "tick " << smp.tick;
    }
    ASSERT_EQ(rec.frames.size(), 1u);
    EXPECT_EQ(rec.frames[0] - base, 66u);
    EXPECT_EQ(n->getScaleX(), 0.5f);
    EXPECT_EQ(n->numberOfRunningActions(), 0u);

    Node* m = addNode();
    // The 45 is reported in the log, but the turn from 0 to 180 degrees still runs and ends at -1.
    m->runAction(OrbitCamera::create(0.5f, 1.0f, 0.0f, 0.0f, 180.0f, 45.0f, 0.0f));
    EXPECT_TRUE(h.logged("OrbitCamera"));
    h.step(30);
    EXPECT_EQ(m->getOrbitFactor(), -1.0f);
}

// An action of zero duration still has its full effect: the first step applies the whole move and
// scale, and both actions end there.
TEST_F(ActionsTest, BadDurationsAreLoggedAndTakenAsZero) {
    Node* n = addNode();
    n->runAction(MoveBy::create(-1.0f, Vec2{5.0f, 0.0f}));
    n->runAction(ScaleTo::create(std::nanf(""), 2.0f));
    EXPECT_TRUE(h.logged("MoveBy"));
    EXPECT_TRUE(h.logged("ScaleTo"));
    h.step();
    EXPECT_EQ(n->getPosition().x, 5.0f);
    EXPECT_EQ(n->getScaleX(), 2.0f);
    EXPECT_EQ(n->numberOfRunningActions(), 0u);
}

// Holds one reference to each of its loop's actions, as screens keep actions for reuse.
class Holder : public Layer {
public:
    static Holder* create() {
        auto* l = new Holder();
        l->init();
        l->autorelease();
        return l;
    }
    ~Holder() override {
        m_animate->release();
        m_forever->release();
    }
    bool init() override {
        if (!Layer::init()) return false;
        Sprite* s = Sprite::create("a.png");
        addChild(s);
        Animation* anim = Animation::createWithDelay(0.1f);
        anim->addSpriteFrameWithFileName("a.png");
        anim->addSpriteFrameWithFileName("b.png");
        // Takes a reference of the layer's own, matched by one release in the destructor. The
        // animation is not kept here; the Animate holds it.
        m_animate = retained(Animate::create(anim));
        m_forever = retained(RepeatForever::create(m_animate));
        s->runAction(m_forever);
        return true;
    }

private:
    Action* m_animate = nullptr;
    Action* m_forever = nullptr;
};

// Counts are measured against those read at the start. While the holder lives there are two more
// actions, the Animate and the repeat around it, and one more animation; a missing release would
// leave them above the baseline.
TEST_F(ActionsTest, KeptActionsAreReleasedExactlyOnceWhenTheirHolderDies) {
    const int actions = liveCount<Action>();
    const int animations = liveCount<Animation>();
    Scene* scene = Scene::create();
    scene->addChild(Holder::create());
    h.runScene(scene);
    h.step(10);
    EXPECT_EQ(liveCount<Action>(), actions + 2);
    EXPECT_EQ(liveCount<Animation>(), animations + 1);
    h.runScene(Scene::create());
    h.step();
    EXPECT_EQ(liveCount<Action>(), actions);
    EXPECT_EQ(liveCount<Animation>(), animations);
}

}  // namespace
