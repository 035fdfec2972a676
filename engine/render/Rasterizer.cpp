#include "engine/render/Rasterizer.h"

#include "engine/render/RasterizerFast.h"
#include "engine/render/raster/RasterSpan.h"

namespace eng {

// The fast path draws the same bytes as the reference, with the widest kernel the processor runs.
void rasterize(const DrawList& list, Canvas& canvas) {
    rasterizeFast(list, canvas);
}

void rasterize(const DrawList& list, Canvas& canvas, const PixelRect& clip) {
    rasterizeFast(list, canvas, clip);
}

void rasterizeReference(const DrawList& list, Canvas& canvas) {
    rasterizeWith(list, canvas, drawSpanReference);
}

}  // namespace eng
