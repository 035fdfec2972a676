// An off-screen drawing target of whole pixels: nodes are drawn into it with their world transforms
// between begin() and end(), and its contents come out as an upright straight-alpha image.
#pragma once

#include "engine/base/Object.h"
#include "engine/render/Canvas.h"
#include "engine/render/DrawSource.h"
#include "engine/render/Image.h"

namespace eng {

class RenderTexture : public Object {
public:
    // A transparent black target of width x height pixels (autoreleased, never null); a side below 1
    // or above Image::kMaxSide is brought into range with one log line. Owned by its caller.
    static RenderTexture* create(int width, int height);

    [[nodiscard]] int width() const { return m_canvas.width; }
    [[nodiscard]] int height() const { return m_canvas.height; }

    // Starts drawing into the target; the contents are kept, not cleared.
    void begin();
    // Draws source (a node and its visible subtree) now, as on screen: scene point (x, y) lands on pixel
    // (x, H - y); no action or timer steps. Null draws nothing; outside begin()/end() it logs and draws nothing.
    void visit(const DrawSource* source);
    // Ends drawing.
    void end();
    [[nodiscard]] bool isDrawing() const { return m_drawing; }

    // The contents as RGBA8 with straight alpha, top row first; width() x height(), never empty.
    [[nodiscard]] Image newImage() const { return m_canvas.toImage(); }
    // The premultiplied pixels, for tests.
    [[nodiscard]] const Canvas& canvas() const { return m_canvas; }

private:
    RenderTexture(int width, int height) : m_canvas(width, height) {}
    Canvas m_canvas;
    bool m_drawing = false;
};

}  // namespace eng
