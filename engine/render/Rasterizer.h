// Composites a draw list into a canvas: premultiplied bilinear sampling, exact quad coverage (a pixel
// is drawn when its centre maps back inside the quad), tint and opacity, source-over or additive.
#pragma once

#include "engine/render/Canvas.h"
#include "engine/render/DrawList.h"

namespace eng {

// Draws every command of list, in order, into canvas.
void rasterize(const DrawList& list, Canvas& canvas);
// The same for the pixels inside clip only: each of them comes out as the whole draw leaves it, and
// every other pixel is left as it was.
void rasterize(const DrawList& list, Canvas& canvas, const PixelRect& clip);

// The scalar reference path; any faster path must match it bit for bit.
void rasterizeReference(const DrawList& list, Canvas& canvas);

}  // namespace eng
