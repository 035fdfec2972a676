/*
 * Keeps a tree of nodes in draw order and drives its running state, transforms and drawing. Each
 * parent holds a reference on its children, while a child's link back to its parent is a plain
 * pointer. Entering and leaving spread down the tree, and the action manager and scheduler are
 * told to resume or pause along the way. Setters of placement mark a cached matrix dirty, and the
 * next reader rebuilds it. Drawing walks the sorted children recursively, passing down the
 * combined matrix, opacity and tint.
 */
#include "engine/scene/Node.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/render/PixelMath.h"
#include "engine/scene/Action.h"
#include "engine/scene/ActionManager.h"
#include "engine/scene/Scheduler.h"

namespace eng {

namespace {
// One counter serves all parents. It breaks ties between children of equal z and tells which of
// several equally tagged children came first.
std::uint64_t g_nextArrival = 1;

// Holds a retained copy of a child list, so callbacks may change the original while it is walked.
struct ChildSnapshot {
    std::vector<Node*> nodes;
    explicit ChildSnapshot(const std::vector<Node*>& from) : nodes(from) {
        for (Node* n : nodes) n->retain();
    }
    ~ChildSnapshot() {
        for (Node* n : nodes) n->release();
    }
};
}  // namespace

Node::Node() = default;

// A failed init drops the creating reference at once. On success that reference goes to the
// autorelease pool, so a caller who keeps the node must retain it or add it to a parent.
Node* Node::create() {
    Node* n = new Node();
    if (!n->init()) {
        n->release();
        return nullptr;
    }
    n->autorelease();
    return n;
}

// Children get no onExit or cleanup here. Their parent pointer is cleared because a child retained
// elsewhere outlives this node and may be added to another parent.
Node::~Node() {
    ActionManager::shared().removeAllActionsFromTarget(this);
    Scheduler::shared().unscheduleAllForTarget(this);
    for (Node* child : m_children) {
        child->m_parent = nullptr;
        child->release();
    }
}

void Node::setPosition(Vec2 p) {
    m_position = p;
    markDirty();
}

void Node::setAnchorPoint(Vec2 a) {
    m_anchor = a;
    markDirty();
}

Vec2 Node::getAnchorPointInPoints() const {
    return {m_anchor.x * m_contentSize.width, m_anchor.y * m_contentSize.height};
}

void Node::setContentSize(Size s) {
    m_contentSize = s;
    markDirty();
}

void Node::ignoreAnchorPointForPosition(bool ignore) {
    m_ignoreAnchor = ignore;
    markDirty();
}

float Node::getScale() const {
    return m_scaleX;
}

void Node::setScaleX(float s) {
    m_scaleX = s;
    markDirty();
}

void Node::setScaleY(float s) {
    m_scaleY = s;
    markDirty();
}

void Node::setScale(float sx, float sy) {
    m_scaleX = sx;
    m_scaleY = sy;
    markDirty();
}

void Node::setRotation(float degrees) {
    m_rotation = degrees;
    markDirty();
}

void Node::addChild(Node* child) {
    addChild(child, child ? child->m_zOrder : 0, child ? child->m_tag : -1);
}

void Node::addChild(Node* child, int z) {
    addChild(child, z, child ? child->m_tag : -1);
}

// The z order and arrival number must be set before insertChild, which sorts by them. onEnter
// comes last, so the child's own code already finds its parent and its place in the list.
void Node::addChild(Node* child, int z, int tag) {
    assert(child && "addChild of null");
    assert(child != this && "addChild of a node to itself");
    if (!child || child == this) return;
    if (child->m_parent) {
        log("Node: addChild refused, the child already has a parent");
        return;
    }
    child->retain();
    child->m_parent = this;
    child->m_zOrder = z;
    child->m_tag = tag;
    child->m_arrival = g_nextArrival++;
    insertChild(child);
    if (m_running) child->onEnter();
}

// With children at z 0, 0, 5, a new child of z 0 goes to index 2, after its equals and before the
// 5.
void Node::insertChild(Node* child) {
    // Arrival numbers only grow, so the child goes after every child of equal or lower z.
    auto at = std::upper_bound(m_children.begin(), m_children.end(), child->m_zOrder,
                               [](int z, const Node* n) { return z < n->m_zOrder; });
    m_children.insert(at, child);
}

// The list is sorted by z first, so the first match in it need not be the oldest. Given a match at
// z 0 with arrival 8 and one at z 5 with arrival 3, the second is returned. reorderChild renews
// the arrival number and so can change the answer.
Node* Node::getChildByTag(int tag) const {
    Node* found = nullptr;
    for (Node* n : m_children) {
        if (n->m_tag == tag && (!found || n->m_arrival < found->m_arrival)) found = n;
    }
    return found;
}

// The child leaves the list before its z changes, which keeps the list sorted for the search in
// insertChild. The list's reference moves along with it, and the child neither exits nor enters.
void Node::reorderChild(Node* child, int z) {
    auto it = std::find(m_children.begin(), m_children.end(), child);
    assert(it != m_children.end() && "reorderChild of a node that is not a child");
    if (it == m_children.end()) return;
    m_children.erase(it);
    child->m_zOrder = z;
    child->m_arrival = g_nextArrival++;
    insertChild(child);
}

void Node::removeChild(Node* child, bool cleanup) {
    if (!child) return;
    auto it = std::find(m_children.begin(), m_children.end(), child);
    if (it == m_children.end()) return;
    // Kept alive until the end: its exit and cleanup may run code of its own.
    child->retain();
    if (child->m_running) child->onExit();
    if (cleanup) child->cleanup();
    // onExit and cleanup may have changed the list, so the old iterator can't be trusted. If a
    // nested call already removed the child, the list's reference is gone too and must not be
    // released twice.
    it = std::find(m_children.begin(), m_children.end(), child);
    if (it != m_children.end()) {
        m_children.erase(it);
        child->m_parent = nullptr;
        child->release();
    }
    child->release();
}

void Node::removeChildByTag(int tag, bool cleanup) {
    if (Node* n = getChildByTag(tag)) removeChild(n, cleanup);
}

// Rereads the list on each pass, so children removed or added by exit code are handled as well.
// Goes from the last drawn to the first.
void Node::removeAllChildren(bool cleanup) {
    while (!m_children.empty()) removeChild(m_children.back(), cleanup);
}

// The parent's reference may be the last one, so the node may be destroyed by the time this
// returns.
void Node::removeFromParent(bool cleanup) {
    if (m_parent) m_parent->removeChild(this, cleanup);
}

void Node::cleanup() {
    ActionManager::shared().removeAllActionsFromTarget(this);
    Scheduler::shared().unscheduleAllForTarget(this);
    ChildSnapshot children(m_children);
    for (Node* n : children.nodes) n->cleanup();
}

// The running flag is set before the children are walked, so a child added by a callback is
// entered by addChild itself.
void Node::onEnter() {
    m_running = true;
    Scheduler::shared().resumeTarget(this);
    ActionManager::shared().resumeTarget(this);
    ChildSnapshot children(m_children);
    for (Node* n : children.nodes) {
        // Skips a child that a sibling's onEnter has removed or that is already running, so none
        // enters twice.
        if (n->m_parent == this && !n->m_running) n->onEnter();
    }
}

// Clearing the flag first means a child added during the exit is not entered. Actions and timers
// are paused, not removed, so a later onEnter resumes them.
void Node::onExit() {
    m_running = false;
    Scheduler::shared().pauseTarget(this);
    ActionManager::shared().pauseTarget(this);
    ChildSnapshot children(m_children);
    for (Node* n : children.nodes) {
        if (n->m_parent == this && n->m_running) n->onExit();
    }
}

// The rightmost factor applies first: anchor to origin, scale, rotate, place. For size 100 x 40,
// anchor (0.5, 0.5), scale 2 and position (200, 100), the corner (0, 0) goes to (-50, -20), (-100,
// -40), then (100, 60). With the anchor ignored, place is (250, 120) and the corner lands on (150,
// 80).
Affine2 Node::computeTransform(float sx) const {
    const Vec2 a = getAnchorPointInPoints();
    const Vec2 place = m_ignoreAnchor ? m_position + a : m_position;
    return Affine2::translation(place.x, place.y) * Affine2::rotationClockwise(m_rotation) *
           Affine2::scaling(sx, m_scaleY) * Affine2::translation(-a.x, -a.y);
}

// The reference points at the cache, so its contents change when the matrix is next rebuilt.
const Affine2& Node::nodeToParentTransform() const {
    if (m_transformDirty) {
        m_transform = computeTransform(m_scaleX);
        m_transformDirty = false;
    }
    return m_transform;
}

Affine2 Node::nodeToWorldTransform() const {
    Affine2 t = nodeToParentTransform();
    for (const Node* p = m_parent; p; p = p->m_parent) t = p->nodeToParentTransform() * t;
    return t;
}

Rect Node::boundingBox() const {
    const Affine2& t = nodeToParentTransform();
    const float w = m_contentSize.width, h = m_contentSize.height;
    // Rotation or a negative scale can make any corner the extreme one, so all four are compared.
    const Vec2 corners[4] = {t.apply({0, 0}), t.apply({w, 0}), t.apply({0, h}), t.apply({w, h})};
    float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (const Vec2& c : corners) {
        minX = std::min(minX, c.x);
        maxX = std::max(maxX, c.x);
        minY = std::min(minY, c.y);
        maxY = std::max(maxY, c.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

std::optional<Vec2> Node::tryConvertToNodeSpace(Vec2 scenePoint) const {
    const Affine2 w = nodeToWorldTransform();
    if (!w.invertible()) return std::nullopt;
    const Vec2 p = w.inverse().apply(scenePoint);
    // A nearly singular matrix can pass the test above and still yield infinite or NaN
    // coordinates.
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) return std::nullopt;
    return p;
}

Vec2 Node::convertToNodeSpace(Vec2 scenePoint) const {
    return tryConvertToNodeSpace(scenePoint).value_or(getAnchorPointInPoints());
}

Vec2 Node::convertToWorldSpace(Vec2 nodePoint) const {
    return nodeToWorldTransform().apply(nodePoint);
}

// An action given to a node that isn't running starts paused, and onEnter resumes it.
Action* Node::runAction(Action* action) {
    assert(action && "runAction of null");
    if (action) ActionManager::shared().addAction(action, this, !m_running);
    return action;
}

void Node::stopAllActions() {
    ActionManager::shared().removeAllActionsFromTarget(this);
}

void Node::stopAction(Action* action) {
    ActionManager::shared().removeAction(action);
}

std::size_t Node::numberOfRunningActions() const {
    return ActionManager::shared().numberOfRunningActionsInTarget(this);
}

void Node::schedule(SEL_SCHEDULE selector) {
    schedule(selector, 0.0f, kRepeatForever, 0.0f);
}

void Node::schedule(SEL_SCHEDULE selector, float interval, unsigned repeat, float delay) {
    Scheduler::shared().schedule(selector, this, interval, repeat, delay, !m_running);
}

void Node::scheduleOnce(SEL_SCHEDULE selector, float delay) {
    schedule(selector, 0.0f, 0, delay);
}

void Node::unschedule(SEL_SCHEDULE selector) {
    Scheduler::shared().unschedule(selector, this);
}

void Node::unscheduleAllSelectors() {
    Scheduler::shared().unscheduleAllForTarget(this);
}

void Node::collectDraws(DrawList& out, const Affine2& parentToCanvas, std::uint8_t parentOpacity,
                        Color3B parentColor) const {
    if (!m_visible) return;
    // A turned orbit needs its own matrix, built outside the cache so that hit tests and bounding
    // boxes keep the plain x scale.
    const Affine2 local = m_orbitFactor == 1.0f ? nodeToParentTransform() : computeTransform(m_scaleX * m_orbitFactor);
    const Affine2 toCanvas = parentToCanvas * local;
    const std::uint8_t opacity = mul255(parentOpacity, m_opacity);
    const Color3B color{mul255(parentColor.r, m_color.r), mul255(parentColor.g, m_color.g),
                        mul255(parentColor.b, m_color.b)};
    // Children of negative z lie behind the node's own picture: z -1, 0, 3 draws -1, the node, 0,
    // 3. The list is walked without a snapshot, so drawing code must not add or remove children.
    auto it = m_children.begin();
    for (; it != m_children.end() && (*it)->m_zOrder < 0; ++it) (*it)->collectDraws(out, toCanvas, opacity, color);
    drawSelf(out, toCanvas, opacity, color);
    for (; it != m_children.end(); ++it) (*it)->collectDraws(out, toCanvas, opacity, color);
}

void Node::collectWorldDraws(DrawList& out, const Affine2& worldToTarget) const {
    Affine2 parentToTarget = worldToTarget;
    // Stops at the parent, since collectDraws multiplies in this node's own transform, opacity and
    // tint.
    if (const Node* parent = getParent()) parentToTarget = parentToTarget * parent->nodeToWorldTransform();
    // The ancestors' opacity and tint cascade as on screen, from the root down.
    std::vector<const Node*> ancestors;
    for (const Node* p = getParent(); p; p = p->getParent()) ancestors.push_back(p);
    std::uint8_t opacity = 255;
    Color3B color = Color3B::white();
    for (auto it = ancestors.rbegin(); it != ancestors.rend(); ++it) {
        const Color3B own = (*it)->getColor();
        opacity = mul255(opacity, (*it)->getOpacity());
        color = {mul255(color.r, own.r), mul255(color.g, own.g), mul255(color.b, own.b)};
    }
    collectDraws(out, parentToTarget, opacity, color);
}

void Node::drawSelf(DrawList&, const Affine2&, std::uint8_t, Color3B) const {}

}  // namespace eng
