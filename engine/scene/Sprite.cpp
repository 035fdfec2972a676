#include "engine/scene/Sprite.h"

#include "engine/render/TextureCache.h"
#include "engine/scene/ActionManager.h"

namespace eng {

Sprite::Sprite() {
    setAnchorPoint({0.5f, 0.5f});
}

Sprite::~Sprite() {
    // Its actions end while it is still a whole sprite: an animation that restores its picture on stop
    // would otherwise write into a half-destroyed one (~Node removes them too late for that).
    ActionManager::shared().removeAllActionsFromTarget(this);
    if (m_texture) m_texture->release();
}

Sprite* Sprite::create(const std::string& file) {
    // The cache logs a missing or corrupt picture; the sprite is still valid, of size 0.
    return createWithTexture(TextureCache::shared().load(file));
}

Sprite* Sprite::createWithTexture(Texture* texture) {
    Sprite* s = new Sprite();
    if (!s->initWithTexture(texture)) {
        s->release();
        return nullptr;
    }
    s->autorelease();
    return s;
}

bool Sprite::initWithTexture(Texture* texture) {
    if (!Node::init()) return false;
    setTexture(texture);
    if (texture)
        setTextureRect(Rect(0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())));
    return true;
}

void Sprite::setTexture(Texture* texture) {
    if (texture) texture->retain();
    if (m_texture) m_texture->release();
    m_texture = texture;
}

void Sprite::setDisplayFrame(Texture* frame) {
    setTexture(frame);
    if (frame) setTextureRect(Rect(0, 0, static_cast<float>(frame->width()), static_cast<float>(frame->height())));
}

void Sprite::setTextureRect(Rect r) {
    m_rect = r;
    setContentSize(r.size);
}

void Sprite::drawSelf(DrawList& out, const Affine2& toCanvas, std::uint8_t opacity, Color3B color) const {
    if (!m_texture || m_rect.size.width <= 0.0f || m_rect.size.height <= 0.0f) return;
    DrawCommand cmd;
    cmd.texture = m_texture;
    cmd.source = m_rect;
    cmd.size = getContentSize();
    cmd.toCanvas = toCanvas;
    cmd.color = {color.r, color.g, color.b, opacity};
    cmd.flipX = m_flipX;
    cmd.flipY = m_flipY;
    out.push_back(cmd);
}

}  // namespace eng
