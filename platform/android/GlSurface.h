// The Android host's GL side: one renderer drawing every frame on the GL surface the host's renderer
// thread has current during nativeStep; the host swaps the buffers after each frame.
#pragma once

namespace eng {
class GlesRenderer;
}

// A GL surface of width x height pixels was created and its context is current on this thread. Before
// the first start call it sets a renderer up and hands it to the director; later it points the renderer
// at the new surface, whose objects the start call's drawing-state steps make again. Called before the
// start entry.
void glSurfaceCreated(int width, int height);

// The renderer, once a surface was created (non-owning; lives as long as the process), else null.
[[nodiscard]] eng::GlesRenderer* glSurfaceRenderer();
