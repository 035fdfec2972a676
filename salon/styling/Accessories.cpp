// The ribbons, glasses and clothes buttons, each stepping its accessory on to its next picture, and the
// background-effects button stepping through the animal's effect cycle.
#include <cstdio>
#include <string>

#include "common/SoundToggle.h"
#include "engine/audio/SoundEngine.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/MenuItemImage.h"
#include "salon/core/PlayArea.h"

namespace {

// The pick pattern every styling button shares: click, tool reset, its own button pulsing.
void pick(PlayArea& s, eng::MenuItemImage* button) {
    eng::SoundEngine::shared().playEffect(kClickSound);
    s.Stop_Button_Action();
    s.pulseButton(button);
}

// Replaces only the sprite's texture: it keeps the size of the picture it was built with.
void showPicture(eng::Sprite* sprite, const char* pattern, int index) {
    char name[32];
    std::snprintf(name, sizeof name, pattern, index);
    sprite->setTexture(eng::TextureCache::shared().load(name));
}

// Upright at its start point and scale; the edit controls may have turned or resized it.
void putBack(eng::Sprite* sprite, eng::Vec2 point, float scaleX, float scaleY) {
    sprite->setPosition(point);
    sprite->setScaleX(scaleX);
    sprite->setScaleY(scaleY);
    sprite->setRotation(0.0f);
}

eng::ParticleSystem* effectNode(const PlayArea& s, Clipart_Effect e) {
    switch (e) {
        case Clipart_Effect::Heart:
            return s.Heart_Effect;
        case Clipart_Effect::Blow:
            return s.Blow_Effect;
        case Clipart_Effect::Leaf:
            return s.Leaf_Effect;
        case Clipart_Effect::RandomCircle:
            return s.RandomCircle_Effect;
        case Clipart_Effect::RandomFlow:
            return s.RandomFlow_Effect;
        case Clipart_Effect::Snow:
            return s.Snow_Effect;
        case Clipart_Effect::None:
            break;
    }
    return nullptr;
}

}  // namespace

void PlayArea::CapAction(eng::Object*) {
    pick(*this, Cap_Button);
    Ribbon_Index = Ribbon_Index > 9 ? 0 : Ribbon_Index + 1;
    putBack(Ribbon_Sprite, design(384, 680), Scale_X, Scale_Y);
    showPicture(Ribbon_Sprite, "ribbons%d.png", Ribbon_Index);
}

void PlayArea::GlassAction(eng::Object*) {
    pick(*this, Glass_Button);
    Glass_Index = Glass_Index > 4 ? 0 : Glass_Index + 1;
    const auto scale = static_cast<float>(static_cast<double>((Scale_X + Scale_Y) * 0.5f) * 0.8);
    putBack(Glass_Sprite, design(384, 545), scale, scale);
    showPicture(Glass_Sprite, "Glass%d_ipad.png", Glass_Index);
}

void PlayArea::ApronAction(eng::Object*) {
    pick(*this, Shirt_Button);
    Cloth_Index = Cloth_Index > 9 ? 1 : Cloth_Index + 1;
    showPicture(Cloth_Sprite, "cloth%d.png", Cloth_Index);  // the cloth keeps its place, scale and turn
}

void PlayArea::ClipartsAction(eng::Object*) {
    pick(*this, Cliparts_Button);
    // State 0 of the cycle shows no effect; states 1..L show one each. Effects outside the cycle keep
    // whatever visibility the salon gave them. Hidden systems keep running.
    const auto& cycle = profile().Cliparts_Cycle;
    const int last = static_cast<int>(cycle.size()) - 1;
    Cliparts_Index = Cliparts_Index > last - 1 ? 0 : Cliparts_Index + 1;
    for (Clipart_Effect e : cycle)
        if (eng::ParticleSystem* effect = effectNode(*this, e)) effect->setVisible(false);
    if (eng::ParticleSystem* shown = effectNode(*this, cycle[static_cast<std::size_t>(Cliparts_Index)]))
        shown->setVisible(true);
}
