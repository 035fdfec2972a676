// A node that draws one picture (a texture rectangle) with its anchor on its position.
// A missing picture gives a valid sprite of size 0 that draws nothing.
#pragma once

#include <string>

#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

namespace eng {

class Sprite : public Node {
public:
    // The picture file through the texture cache, whole-picture rectangle, centre anchor (autoreleased).
    static Sprite* create(const std::string& file);
    // A sprite of texture (null = no picture), whole rectangle (autoreleased).
    static Sprite* createWithTexture(Texture* texture);
    ~Sprite() override;

    // Replaces only the texture (retained); rectangle and size stay. Null draws nothing.
    void setTexture(Texture* texture);
    // The texture (non-owning), or null.
    [[nodiscard]] Texture* getTexture() const { return m_texture; }
    // Texture and its whole rectangle; the size follows. Null keeps the rectangle and draws nothing.
    void setDisplayFrame(Texture* frame);
    // The texel rectangle drawn (origin top left); the content size follows it.
    [[nodiscard]] Rect getTextureRect() const { return m_rect; }
    void setTextureRect(Rect r);
    // Mirror the picture inside its rectangle; anchor and box unchanged.
    void setFlipX(bool f) { m_flipX = f; }
    void setFlipY(bool f) { m_flipY = f; }
    [[nodiscard]] bool isFlipX() const { return m_flipX; }
    [[nodiscard]] bool isFlipY() const { return m_flipY; }

protected:
    Sprite();
    bool initWithTexture(Texture* texture);
    void drawSelf(DrawList& out, const Affine2& toCanvas, std::uint8_t opacity, Color3B color) const override;

private:
    Texture* m_texture = nullptr;  // retained
    Rect m_rect;
    bool m_flipX = false;
    bool m_flipY = false;
};

}  // namespace eng
