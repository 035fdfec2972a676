// What draws the frames on a host's own surface that keeps drawing state of its own (a GL context):
// the director hands it each frame's draw list and passes on the drawing-state steps of a new surface.
#pragma once

#include "engine/base/Geometry.h"
#include "engine/render/DrawList.h"

namespace eng {

class SurfaceRenderer {
public:
    virtual ~SurfaceRenderer() = default;

    // The launch's 2D projection: canvas pixels of a window of winSize (y down) cover the whole surface.
    virtual void setProjection2D(Size winSize) = 0;
    // Draws list, in canvas pixels of the projection's window, over the whole surface, cleared first.
    virtual void drawFrame(const DrawList& list) = 0;

    // The steps of a re-created surface, made in this order while its new context is current.
    // Forgets the cached drawing state and every texture of the old context (re-made on first use).
    virtual void invalidateStateCache() = 0;
    // Forgets the old context's shader program and builds it again.
    virtual void reloadDefaultShaders() = 0;
    // Forgets the old context's buffers for primitive drawing and makes them again.
    virtual void reinitPrimitives() = 0;
    // Sets the drawing defaults again: viewport, clear colour, blending, projection.
    virtual void setDefaultValues() = 0;
};

}  // namespace eng
