// The director's side of a host surface with drawing state of its own: the frame handed to its renderer
// and the launch's projection and the start call's drawing-state steps passed on to it.
#include <cmath>

#include "engine/render/SurfaceRenderer.h"
#include "engine/scene/Director.h"

namespace eng {

void Director::drawOnSurface() {
    const int w = static_cast<int>(std::lround(m_winSize.width));
    const int h = static_cast<int>(std::lround(m_winSize.height));
    collectFrame(w, h, m_surfaceList);
    m_surfaceRenderer->drawFrame(m_surfaceList);
}

void Director::setProjection2D() {
    ++m_projectionCalls;
    if (m_surfaceRenderer) m_surfaceRenderer->setProjection2D(m_winSize);
}

void Director::invalidateStateCache() {
    ++m_drawingState.invalidateStateCache;
    if (m_surfaceRenderer) m_surfaceRenderer->invalidateStateCache();
}

void Director::reloadDefaultShaders() {
    ++m_drawingState.reloadDefaultShaders;
    if (m_surfaceRenderer) m_surfaceRenderer->reloadDefaultShaders();
}

void Director::reinitPrimitives() {
    ++m_drawingState.reinitPrimitives;
    if (m_surfaceRenderer) m_surfaceRenderer->reinitPrimitives();
}

void Director::setDefaultValues() {
    ++m_drawingState.setDefaultValues;
    if (m_surfaceRenderer) m_surfaceRenderer->setDefaultValues();
}

}  // namespace eng
