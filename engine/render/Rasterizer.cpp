#include "engine/render/Rasterizer.h"

#include "engine/render/RasterSpan.h"

namespace eng {

// Only the scalar span exists so far; a faster span function plugs in here.
void rasterize(const DrawList& list, Canvas& canvas) { rasterizeWith(list, canvas, drawSpanReference); }

void rasterizeReference(const DrawList& list, Canvas& canvas) { rasterizeWith(list, canvas, drawSpanReference); }

}  // namespace eng
