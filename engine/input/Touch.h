// Touches as the game sees them: a finger kept while down (current, previous and start points), a set
// of touches ordered by id, and the event that carries the phase of a delivery.
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "engine/base/Array.h"
#include "engine/base/Geometry.h"
#include "engine/base/Object.h"

namespace eng {

enum class TouchPhase { Began, Moved, Ended, Cancelled };

// One finger as a host reports it: id and view point (origin top left, y down).
struct TouchPoint {
    int id = 0;
    float viewX = 0.0f;
    float viewY = 0.0f;
};

// Converts view points to scene points for touches; the director is the one the engine uses.
class ViewMapping {
public:
    virtual ~ViewMapping() = default;
    // The scene point of viewPoint.
    [[nodiscard]] virtual Vec2 toScene(Vec2 viewPoint) const = 0;
};

class Touch : public Object {
public:
    // A touch that starts at viewPoint (autoreleased); mapping (non-owning) must outlive it.
    static Touch* create(int id, Vec2 viewPoint, const ViewMapping& mapping);
    [[nodiscard]] int getID() const { return m_id; }
    [[nodiscard]] Vec2 getLocationInView() const { return m_current; }
    [[nodiscard]] Vec2 getPreviousLocationInView() const { return m_previous; }
    [[nodiscard]] Vec2 getStartLocationInView() const { return m_start; }
    // The same points in scene coordinates, by the mapping given at creation.
    [[nodiscard]] Vec2 getLocation() const;
    [[nodiscard]] Vec2 getPreviousLocation() const;
    [[nodiscard]] Vec2 getStartLocation() const;
    // New current point; the old one becomes the previous.
    void moveTo(Vec2 viewPoint);

private:
    Touch(int id, Vec2 p, const ViewMapping& mapping)
        : m_mapping(&mapping), m_id(id), m_current(p), m_previous(p), m_start(p) {}
    const ViewMapping* m_mapping;
    int m_id;
    Vec2 m_current;
    Vec2 m_previous;
    Vec2 m_start;
};

// Touches of one delivery, retained, iterated by ascending id.
class TouchSet : public Object {
public:
    static TouchSet* create();
    ~TouchSet() override;
    // Adds touch in id order (retained); a touch already present is ignored.
    void add(Touch* touch);
    [[nodiscard]] std::size_t count() const { return m_touches.size(); }
    [[nodiscard]] bool empty() const { return m_touches.empty(); }
    // The touch with the lowest id, or null when empty.
    [[nodiscard]] Touch* anyObject() const { return m_touches.empty() ? nullptr : m_touches.front(); }
    [[nodiscard]] bool contains(const Touch* touch) const;
    [[nodiscard]] auto begin() const { return m_touches.begin(); }
    [[nodiscard]] auto end() const { return m_touches.end(); }
    // The touches in set order, as an autoreleased Array.
    [[nodiscard]] Array* toArray() const;

private:
    TouchSet() = default;
    std::vector<Touch*> m_touches;
};

// The first touch of touches (the lowest id) as a scene point; nothing for a null or empty set.
[[nodiscard]] std::optional<Vec2> firstTouchLocation(const TouchSet* touches);

// What a touch callback is told about its delivery.
class Event {
public:
    explicit Event(TouchPhase phase) : m_phase(phase) {}
    [[nodiscard]] TouchPhase phase() const { return m_phase; }

private:
    TouchPhase m_phase;
};

}  // namespace eng
