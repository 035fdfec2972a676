// The scene graph's node: placement, look, children in draw order, running state, and the entry
// points for its actions and timers. Sprites, layers, scenes and menus derive from it.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/base/Affine2.h"
#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/base/Object.h"
#include "engine/base/Selectors.h"
#include "engine/render/DrawList.h"
#include "engine/render/DrawSource.h"

namespace eng {

class Action;

class Node : public Object, public DrawSource, private LiveCounter<Node> {
public:
    using LiveCounter<Node>::live;
    // Timers scheduled with this repeat count run until unscheduled.
    static constexpr unsigned kRepeatForever = 0xffffffffu;

    // An empty node (autoreleased).
    static Node* create();
    ~Node() override;
    // Called once by the creators; subclasses chain to it. False means the object is unusable.
    virtual bool init() { return true; }

    // Placement in the parent's space, in points.
    [[nodiscard]] Vec2 getPosition() const { return m_position; }
    void setPosition(Vec2 p);
    void setPosition(float x, float y) { setPosition(Vec2{x, y}); }
    // Normalised anchor (0..1 of the content size): the pivot of scale and rotation.
    [[nodiscard]] Vec2 getAnchorPoint() const { return m_anchor; }
    void setAnchorPoint(Vec2 a);
    // The anchor in points (anchor x content size).
    [[nodiscard]] Vec2 getAnchorPointInPoints() const;
    [[nodiscard]] Size getContentSize() const { return m_contentSize; }
    void setContentSize(Size s);
    // True for nodes whose position places their origin, not their anchor (layers, scenes, menus).
    [[nodiscard]] bool isIgnoreAnchorPointForPosition() const { return m_ignoreAnchor; }
    void ignoreAnchorPointForPosition(bool ignore);

    [[nodiscard]] float getScaleX() const { return m_scaleX; }
    [[nodiscard]] float getScaleY() const { return m_scaleY; }
    // The x scale (the one that counts when both are set together).
    [[nodiscard]] float getScale() const;
    void setScaleX(float s);
    void setScaleY(float s);
    void setScale(float s) { setScale(s, s); }
    void setScale(float sx, float sy);
    // Degrees, clockwise positive, never wrapped.
    [[nodiscard]] float getRotation() const { return m_rotation; }
    void setRotation(float degrees);

    // Own opacity 0..255; what is drawn is multiplied by every ancestor's.
    [[nodiscard]] std::uint8_t getOpacity() const { return m_opacity; }
    virtual void setOpacity(std::uint8_t o) { m_opacity = o; }
    // Own tint; what is drawn is multiplied by every ancestor's.
    [[nodiscard]] Color3B getColor() const { return m_color; }
    virtual void setColor(Color3B c) { m_color = c; }
    // Invisible subtrees are not drawn but keep running.
    [[nodiscard]] bool isVisible() const { return m_visible; }
    void setVisible(bool v) { m_visible = v; }
    [[nodiscard]] int getTag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }
    [[nodiscard]] int getZOrder() const { return m_zOrder; }
    // Horizontal drawing factor of the orbit camera about the anchor (1 = none); drawing only.
    [[nodiscard]] float getOrbitFactor() const { return m_orbitFactor; }
    void setOrbitFactor(float f) { m_orbitFactor = f; }

    // True while the node is in the running scene's tree.
    [[nodiscard]] bool isRunning() const { return m_running; }
    // The parent (non-owning), or null.
    [[nodiscard]] Node* getParent() const { return m_parent; }
    // Children in draw order: by z, then in the order added.
    [[nodiscard]] const std::vector<Node*>& getChildren() const { return m_children; }
    [[nodiscard]] std::size_t getChildrenCount() const { return m_children.size(); }
    // Retains child; a child that already has a parent is refused with one log line.
    void addChild(Node* child);
    void addChild(Node* child, int z);
    void addChild(Node* child, int z, int tag);
    // The first child added with tag, or null.
    [[nodiscard]] Node* getChildByTag(int tag) const;
    // New z for child; it goes last among children of equal z.
    void reorderChild(Node* child, int z);
    // Detaches child (stopping it running, and removing its subtree's actions and timers on cleanup), then
    // releases it. Safe from the child's own action or timer.
    void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    void removeAllChildren(bool cleanup = true);
    // Removes this node from its parent, if any.
    void removeFromParent(bool cleanup = true);
    // Removes the actions and timers of this node and its subtree.
    virtual void cleanup();

    // Entering the running scene: the node runs, its waiting actions and timers start, then its children
    // enter (pre-order). Subclasses chain to the base.
    virtual void onEnter();
    // Leaving the running scene: actions and timers pause, then the children leave (pre-order).
    virtual void onExit();

    // Node -> parent: T(position) T(ignoresAnchor ? a : 0) R(rotation) S(sx, sy) T(-a), a in points.
    [[nodiscard]] const Affine2& nodeToParentTransform() const;
    // Node -> scene: the product over this node and its ancestors.
    [[nodiscard]] Affine2 nodeToWorldTransform() const;
    // Axis-aligned box of the transformed rectangle (0, 0, w, h) in the parent's space.
    [[nodiscard]] Rect boundingBox() const;
    // A scene point in this node's space; the anchor point in points when the transform is singular.
    [[nodiscard]] Vec2 convertToNodeSpace(Vec2 scenePoint) const;
    // A scene point in this node's space, or nothing when the transform is singular (hit tests).
    [[nodiscard]] std::optional<Vec2> tryConvertToNodeSpace(Vec2 scenePoint) const;
    // A point of this node's space in scene coordinates.
    [[nodiscard]] Vec2 convertToWorldSpace(Vec2 nodePoint) const;

    // Runs action on this node (the action manager retains it); waits while the node is not running.
    Action* runAction(Action* action);
    void stopAllActions();
    void stopAction(Action* action);
    [[nodiscard]] std::size_t numberOfRunningActions() const;

    // Every frame.
    void schedule(SEL_SCHEDULE selector);
    // Every interval seconds, repeat + 1 calls (kRepeatForever: until unscheduled), first after delay if > 0.
    void schedule(SEL_SCHEDULE selector, float interval, unsigned repeat = kRepeatForever, float delay = 0.0f);
    // Once, after delay seconds.
    void scheduleOnce(SEL_SCHEDULE selector, float delay);
    // No-op when not scheduled.
    void unschedule(SEL_SCHEDULE selector);
    void unscheduleAllSelectors();

    // Appends this node and its visible subtree in draw order; opacity and colour cascade multiplicatively.
    virtual void collectDraws(DrawList& out, const Affine2& parentToCanvas, std::uint8_t parentOpacity,
                              Color3B parentColor) const;
    // Appends this node and its subtree as on screen: placed by its ancestors, with their opacity and tint.
    void collectWorldDraws(DrawList& out, const Affine2& worldToTarget) const override;

protected:
    Node();
    // Appends the node's own picture (nothing for a plain node); toCanvas includes the orbit factor.
    virtual void drawSelf(DrawList& out, const Affine2& toCanvas, std::uint8_t opacity, Color3B color) const;

private:
    void insertChild(Node* child);
    [[nodiscard]] Affine2 computeTransform(float sx) const;
    void markDirty() { m_transformDirty = true; }

    Vec2 m_position;
    Vec2 m_anchor;
    Size m_contentSize;
    float m_scaleX = 1.0f;
    float m_scaleY = 1.0f;
    float m_rotation = 0.0f;
    float m_orbitFactor = 1.0f;
    std::uint8_t m_opacity = 255;
    Color3B m_color;
    bool m_visible = true;
    bool m_ignoreAnchor = false;
    bool m_running = false;
    int m_tag = -1;
    int m_zOrder = 0;
    std::uint64_t m_arrival = 0;
    Node* m_parent = nullptr;
    std::vector<Node*> m_children;  // retained, sorted by (z, arrival)
    mutable Affine2 m_transform;
    mutable bool m_transformDirty = true;
};

}  // namespace eng
