// Node placement and geometry, children order and lifetime, running state, and the draw list.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/base/Log.h"
#include "scene_fixture.h"

using namespace eng;

namespace {

// Checks how a node maps points and boxes into its parent and the world, how children are ordered
// and owned, when nodes enter, exit and are freed, and what drawing emits. Geometry tests work on
// loose nodes and compare with a small tolerance. Lifetime tests go through the shared director,
// where a scene change takes effect at the next step, and read a string journal written by
// recording nodes. Draw tests collect commands from marker nodes carrying fake texture addresses,
// so no picture or canvas is needed.
class NodeTest : public scenetest::SceneTest {};

// The tolerance absorbs the float rounding that rotation brings in; what names the table row or
// step in a failure, since the reported line is this helper's and not the caller's.
void expectNear(Vec2 got, Vec2 want, const char* what) {
    EXPECT_NEAR(got.x, want.x, 1e-3) << what;
    EXPECT_NEAR(got.y, want.y, 1e-3) << what;
}

void expectRect(Rect got, Rect want, const char* what) {
    EXPECT_NEAR(got.minX(), want.minX(), 1e-3) << what;
    EXPECT_NEAR(got.minY(), want.minY(), 1e-3) << what;
    EXPECT_NEAR(got.size.width, want.size.width, 1e-3) << what;
    EXPECT_NEAR(got.size.height, want.size.height, 1e-3) << what;
}

// All rows share a 20 x 40 node at (100, 200), so only anchor, scale, rotation and the ignore flag
// vary. In the second row the anchor is the local point (10, 0); local (20, 40) lies (10, 40) from
// it, scaled by 2 and 3 to (20, 120), which lands at (120, 320).
TEST_F(NodeTest, TransformFollowsPositionAnchorScaleAndClockwiseRotation) {
    struct Case {
        const char* what;
        Vec2 anchor;
        float sx, sy, rotation;
        // When true, the position places the unscaled lower left corner, yet scale still works
        // about the anchor: the anchor point (10, 0) sits at (110, 200), and local (10, 40) at
        // half height lands 20 above it, at (110, 220).
        bool ignoresAnchor;
        Vec2 local, parent;  // a point of the node and where it lands in the parent
        // Axis-aligned box in the parent's space, as x, y, width, height; a quarter turn therefore
        // swaps 20 x 40 into 40 x 20.
        Rect box;
    } cases[] = {
        {"anchor on position", {0.5f, 0.5f}, 1, 1, 0, false, {0, 0}, {90, 180}, {90, 180, 20, 40}},
        {"scale about the anchor", {0.5f, 0.0f}, 2, 3, 0, false, {20, 40}, {120, 320}, {80, 200, 40, 120}},
        {"strand turned 180 hangs down", {0.5f, 0.0f}, 1, 1, 180, false, {10, 40}, {100, 160}, {90, 160, 20, 40}},
        {"clockwise 90: up turns to +x", {0.5f, 0.0f}, 1, 1, 90, false, {10, 40}, {140, 200}, {100, 190, 40, 20}},
        {"layer ignores anchor for placement",
         {0.5f, 0.0f},
         1,
         0.5f,
         0,
         true,
         {10, 40},
         {110, 220},
         {100, 200, 20, 20}},
    };
    for (const Case& c : cases) {
        Node* n = Node::create();
        n->setContentSize({20, 40});
        n->setPosition(100, 200);
        n->setAnchorPoint(c.anchor);
        n->setScale(c.sx, c.sy);
        n->setRotation(c.rotation);
        n->ignoreAnchorPointForPosition(c.ignoresAnchor);
        expectNear(n->nodeToParentTransform().apply(c.local), c.parent, c.what);
        expectRect(n->boundingBox(), c.box, c.what);
        // The inverse must bring the parent point back to the local one; these nodes have no
        // parent, so parent space and world space coincide.
        expectNear(n->convertToNodeSpace(c.parent), c.local, c.what);
    }
}

TEST_F(NodeTest, TransformCacheIsRefreshedByEverySetter) {
    Node* n = Node::create();
    n->setContentSize({10, 10});
    // Reading the transform before the setters matters: it gives the node a computed matrix that
    // could go stale.
    const Vec2 before = n->nodeToParentTransform().apply({10, 10});
    n->setPosition(5, 0);
    n->setScaleY(2);
    n->setAnchorPoint({1, 0});
    // With anchor (10, 0), local (10, 10) is 10 above it, doubled to 20, then moved by (5, 0) to
    // (5, 20). A missed refresh shows in the result: an old anchor would give x 15, an old scale y
    // 10.
    const Vec2 after = n->nodeToParentTransform().apply({10, 10});
    expectNear(before, {10, 10}, "before");
    expectNear(after, {5, 20}, "after");
}

TEST_F(NodeTest, WorldConversionsComposeAncestors) {
    Node* parent = Node::create();
    parent->setPosition(100, 100);
    parent->setScale(2);
    Node* child = Node::create();
    child->setPosition(10, 0);
    child->setRotation(90);
    parent->addChild(child);
    // Innermost first: (0, 10) turned clockwise is (10, 0), the child's position makes it (20, 0),
    // the parent's scale (40, 0) and its position (140, 100).
    expectNear(child->convertToWorldSpace({0, 10}), {140, 100}, "world");
    expectNear(child->convertToNodeSpace({140, 100}), {0, 10}, "back");
}

TEST_F(NodeTest, SingularTransformGivesFiniteResultsAndNoHit) {
    Node* parent = Node::create();
    parent->setScale(1, 0);  // squeezed flat
    Node* n = Node::create();
    n->setContentSize({40, 20});
    n->setAnchorPoint({0.5f, 0.5f});
    n->setPosition(50, 50);
    parent->addChild(n);
    // A zero scale in any ancestor leaves the combined transform without an inverse, so the try
    // form returns no value, and callers testing for a touch can treat that as a miss.
    EXPECT_FALSE(n->tryConvertToNodeSpace({50, 0}).has_value());
    // The plain form has to return some point, and falls back to the node's anchor in local units:
    // half of 40 x 20 is (20, 10), with no infinity or NaN.
    expectNear(n->convertToNodeSpace({50, 0}), {20, 10}, "anchor point");

    Node* zero = Node::create();
    zero->setContentSize({40, 20});
    zero->setAnchorPoint({0.5f, 0.5f});
    zero->setPosition(30, 60);
    zero->setScale(0);
    const Rect box = zero->boundingBox();
    expectRect(box, {30, 60, 0, 0}, "degenerate box at the anchor");
    EXPECT_TRUE(box.intersectsRect({30, 60, 5, 5})) << "touching still meets";
}

// Children are sorted by z, and equal z keeps arrival order. Tag lookup goes by order of adding
// instead: a and b share tag 7, b is drawn earlier with z 0, yet a is found.
TEST_F(NodeTest, ChildrenKeepZThenArrivalOrderAndTagsFindTheFirstAdded) {
    Node* p = Node::create();
    Node* a = Node::create();
    Node* b = Node::create();
    Node* c = Node::create();
    Node* d = Node::create();
    p->addChild(a, 1, 7);
    p->addChild(b, 0, 7);
    p->addChild(c, 1);
    p->addChild(d, -1);
    EXPECT_EQ(p->getChildren(), (std::vector<Node*>{d, b, a, c}));
    EXPECT_EQ(p->getChildByTag(7), a) << "first added, not first drawn";
    EXPECT_EQ(p->getChildByTag(99), nullptr);
    p->reorderChild(a, 1);  // same z, fresh arrival: last among equals
    EXPECT_EQ(p->getChildren(), (std::vector<Node*>{d, b, c, a}));
    p->reorderChild(d, 40);
    EXPECT_EQ(p->getChildren().back(), d);
}

TEST_F(NodeTest, ChildWithAParentIsRefusedAndLogged) {
    std::vector<std::string> lines;
    // The sink holds a reference to the local lines, so the old sink must be back in place before
    // this test returns.
    LogSink old = setLogSink([&](std::string_view l) { lines.emplace_back(l); });
    Node* p1 = Node::create();
    Node* p2 = Node::create();
    Node* c = Node::create();
    p1->addChild(c);
    p2->addChild(c);
    setLogSink(old);
    EXPECT_EQ(c->getParent(), p1);
    EXPECT_EQ(p2->getChildrenCount(), 0u);
    EXPECT_EQ(lines.size(), 1u);
}

// Records enter and exit calls into a shared journal; with lifecycle also clean-up and destruction.
class Journal : public Node {
public:
    // The log must outlive every call the node makes into it. With lifecycle on that includes the
    // destructor, so the tree has to be freed before the vector goes out of scope.
    static Journal* create(std::vector<std::string>* log, std::string name, bool lifecycle = false) {
        auto* j = new Journal();
        j->m_log = log;
        j->m_name = std::move(name);
        j->m_lifecycle = lifecycle;
        return static_cast<Journal*>(j->autorelease());
    }
    ~Journal() override {
        if (m_lifecycle) m_log->push_back("free " + m_name);
    }
    // The entry is written before the base call, which goes on to the children, so a parent
    // appears ahead of its children; the enter and exit overrides rely on the same order.
    void cleanup() override {
        if (m_lifecycle) m_log->push_back("cleanup " + m_name);
        Node::cleanup();
    }
    void onEnter() override {
        m_log->push_back("enter " + m_name);
        Node::onEnter();
    }
    void onExit() override {
        m_log->push_back("exit " + m_name);
        Node::onExit();
    }

private:
    std::vector<std::string>* m_log = nullptr;
    std::string m_name;
    bool m_lifecycle = false;
};

TEST_F(NodeTest, EnterAndExitRunInPreOrderAndFollowTheRunningScene) {
    std::vector<std::string> log;
    Scene* s = Scene::create();
    Journal* root = Journal::create(&log, "root");
    root->addChild(Journal::create(&log, "b"), 1);
    root->addChild(Journal::create(&log, "a"), 0);
    s->addChild(root);
    Director::shared().runWithScene(s);
    EXPECT_FALSE(root->isRunning()) << "running starts at the frame boundary";
    steps(1);
    EXPECT_TRUE(root->isRunning());
    Node* late = Journal::create(&log, "late");
    // Adding to a running parent enters the child at once, without a step. Its z of 0 puts it
    // after a and before b, which is the place it takes in the exit order.
    root->addChild(late);
    EXPECT_TRUE(late->isRunning());
    root->removeFromParent();
    EXPECT_FALSE(late->isRunning());
    EXPECT_EQ(log, (std::vector<std::string>{"enter root", "enter a", "enter b", "enter late", "exit root", "exit a",
                                             "exit late", "exit b"}));
}

TEST_F(NodeTest, ReplacementExitsAndCleansTheOldTreeEntersTheNewInPreOrderThenFreesTheOld) {
    std::vector<std::string> log;
    Scene* first = Scene::create();
    Journal* old = Journal::create(&log, "old", true);
    old->addChild(Journal::create(&log, "old child", true));
    first->addChild(old);
    Director::shared().runWithScene(first);
    steps(1);
    Scene* second = Scene::create();
    Journal* top = Journal::create(&log, "new", true);
    top->addChild(Journal::create(&log, "new front", true), 1);
    top->addChild(Journal::create(&log, "new back", true), -1);
    second->addChild(top);
    second->addChild(Journal::create(&log, "new sibling", true));
    // Drops the entries from the old tree's entry, so the journal holds the replacement alone.
    log.clear();
    Director::shared().replaceScene(second);
    EXPECT_TRUE(log.empty()) << "nothing happens inside the call";
    steps(1);
    // Freeing comes last, after the new tree has entered, so the old nodes are still alive while
    // the new ones start.
    EXPECT_EQ(log, (std::vector<std::string>{"exit old", "exit old child", "cleanup old", "cleanup old child",
                                             "enter new", "enter new back", "enter new front", "enter new sibling",
                                             "free old", "free old child"}));
    Director::shared().reset();  // the new tree dies while the journal still exists
}

// Helper textures come from the render side; draw-list tests only need distinct addresses.
const Texture* tex(int i) {
    // tex(0) is 0x1000 and tex(1) is 0x1010. No texture lives there, so the pointers may be
    // compared but must not be dereferenced.
    return reinterpret_cast<const Texture*>(static_cast<std::uintptr_t>(0x1000 + 16 * i));
}

// A node that emits one command with a fake texture, to observe order, transform and colour.
class Marker : public Node {
public:
    static Marker* create(int id) {
        auto* m = new Marker();
        m->m_id = id;
        m->setContentSize({10, 10});
        return static_cast<Marker*>(m->autorelease());
    }

protected:
    // Opacity and colour arrive already combined with the ancestors' values, and toCanvas
    // likewise, so they are copied into the command unchanged.
    void drawSelf(DrawList& out, const Affine2& toCanvas, std::uint8_t opacity, Color3B color) const override {
        DrawCommand cmd;
        cmd.texture = tex(m_id);
        cmd.size = getContentSize();
        cmd.toCanvas = toCanvas;
        cmd.color = {color.r, color.g, color.b, opacity};
        out.push_back(cmd);
    }

private:
    int m_id = 0;
};

TEST_F(NodeTest, DrawListFollowsZOrderSkipsInvisibleAndCascadesOpacityAndColour) {
    Marker* root = Marker::create(0);
    Marker* back = Marker::create(1);
    Marker* front = Marker::create(2);
    Marker* hidden = Marker::create(3);
    Marker* under = Marker::create(4);
    root->addChild(front, 2);
    root->addChild(back, -1);
    root->addChild(hidden, 1);
    hidden->addChild(Marker::create(5));
    front->addChild(under, 0);
    hidden->setVisible(false);
    root->setOpacity(200);
    front->setOpacity(51);
    root->setColor({255, 0, 255});
    front->setColor({255, 255, 128});
    DrawList list;
    root->collectDraws(list, Affine2::identity(), 255, Color3B::white());
    // Six nodes, four commands: the hidden node takes its visible child 5 out with it. A negative
    // z draws before the parent itself, hence 1, 0, 2, 4.
    ASSERT_EQ(list.size(), 4u);
    EXPECT_EQ(list[0].texture, tex(1));
    EXPECT_EQ(list[1].texture, tex(0));
    EXPECT_EQ(list[2].texture, tex(2));
    EXPECT_EQ(list[3].texture, tex(4));
    EXPECT_EQ(list[2].color, (Color4B{255, 0, 128, 40}));  // 200 * 51 / 255
    EXPECT_EQ(list[3].color.a, 40);
}

TEST_F(NodeTest, OrbitFactorMirrorsDrawingAboutTheAnchorButNotTheBox) {
    Marker* m = Marker::create(1);
    m->setAnchorPoint({0.5f, 0.5f});
    m->setPosition(100, 100);
    m->setOrbitFactor(-1);
    DrawList list;
    m->collectDraws(list, Affine2::identity(), 255, Color3B::white());
    ASSERT_EQ(list.size(), 1u);
    // The corner lies (-5, -5) from the anchor at (100, 100); a factor of -1 flips only x, giving
    // (105, 95).
    expectNear(list[0].toCanvas.apply({0, 0}), {105, 95}, "mirrored corner");
    expectRect(m->boundingBox(), {95, 95, 10, 10}, "box ignores the orbit");
}

}  // namespace
