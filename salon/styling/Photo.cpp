// The camera: a white flash, the salon drawn without its controls into a window-size picture saved as
// the photo file, and the photo flying from the camera to the centre, turning over, over a black backdrop.
#include <array>
#include <cstddef>
#include <limits>
#include <string>

#include "common/SoundToggle.h"
#include "engine/actions/Actions.h"
#include "engine/audio/SoundEngine.h"
#include "engine/render/Image.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Sprite.h"
#include "engine/storage/FileUtils.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"
#include "salon/core/MenuPanel.h"
#include "salon/core/PlayArea.h"

namespace {

constexpr const char* kPhotoFile = "Image_Save.png";
constexpr const char* kPhotoKey = "Image_Key";

// The salon's own controls, left out of the photo, in the order they are hidden and shown again.
constexpr std::size_t kLeftOutCount = 11;
std::array<eng::Node*, kLeftOutCount> leftOut(const PlayArea& s) {
    return {s.Shower_Button,        s.Sound_Button,     s.Back_Menu,       s.Cliparts_Button,
            s.Camera_Bottom_Button, s.Camera_Top_Panel, s.Show_Hide_Panel, s.Show_Hide_Pipe,
            s.Next_Button,          s.Previous_Button,  s.Play_Shelf};
}

// A window side in whole pixels, saturated into int range before the conversion (a float beyond it has
// no int value); the render texture then brings it into its own range with its one log line.
int wholePixels(float side) {
    if (!(side > 0.0f)) return 0;
    if (side >= 2147483648.0f) return std::numeric_limits<int>::max();
    return static_cast<int>(side);
}

// The salon's scene drawn once into a picture of the window's size in whole pixels (at least 1 x 1),
// with the photo frame and without the salon's controls; the screen never shows either state. Each
// control gets back the visibility it had.
eng::Image takePicture(PlayArea& s) {
    s.Photo_Frame->setVisible(true);
    auto* target = eng::RenderTexture::create(wholePixels(s.Win_Size.width), wholePixels(s.Win_Size.height));
    const auto nodes = leftOut(s);
    std::array<bool, kLeftOutCount> wasVisible{};
    for (std::size_t i = 0; i < kLeftOutCount; ++i) {
        wasVisible[i] = nodes[i]->isVisible();
        nodes[i]->setVisible(false);
    }
    target->begin();
    target->visit(s.getParent());
    target->end();
    for (std::size_t i = 0; i < kLeftOutCount; ++i) nodes[i]->setVisible(wasVisible[i]);
    s.Photo_Frame->setVisible(false);
    return target->newImage();
}

}  // namespace

void PlayArea::CameraAction(eng::Object*) {
    eng::SoundEngine::shared().playEffect(kClickSound);
    Stop_Button_Action();
    // One touch released over both camera pictures takes one photo: the second finds its item disabled.
    Camera_Bottom_Button->setEnabled(false);
    Camera_Top_Button->setEnabled(false);
    Camera_Disabled = true;
    Flash_White->runAction(eng::Sequence::create(eng::FadeIn::create(0.2f), eng::FadeOut::create(0.3f), nullptr));

    const eng::Image picture = takePicture(*this);
    Flash_Black->setOpacity(255);
    // Written through a temporary file renamed over the last photo: a failed save keeps that one and
    // logs one line; the photo is shown all the same.
    (void)picture.save(eng::FileUtils::shared().writablePath() + kPhotoFile, false);
    eng::TextureCache& cache = eng::TextureCache::shared();
    cache.removeTextureForKey(kPhotoKey);  // the key must hold the picture just taken, not an earlier one
    eng::Texture* texture = cache.addImage(picture, kPhotoKey);

    if (Photo_Sprite) removeChild(Photo_Sprite, true);
    Photo_Sprite = eng::Sprite::createWithTexture(texture);
    Photo_Sprite->setAnchorPoint({0.5f, 0.5f});
    Photo_Sprite->setPosition(design(125, 140));
    addChild(Photo_Sprite, 9);
    Photo_Sprite->setScale(0.13f);  // of the window-size picture, not of the design grid
    // Out of the camera, then half a turn from its back to its face while it grows and flies to the centre.
    Photo_Sprite->runAction(eng::Sequence::create(
        eng::DelayTime::create(0.6f), eng::MoveTo::create(0.5f, design(125, 80)),
        eng::CallFunc::create(this, callfunc_selector(PlayArea::ReorderPhoto)),
        eng::Spawn::create(eng::ScaleTo::create(1.0f, 0.5f),
                           eng::OrbitCamera::create(1.0f, 1.0f, 0.0f, 180.0f, 180.0f, 0.0f, 0.0f),
                           eng::Sequence::create(eng::MoveTo::create(0.5f, design(125, 80)),
                                                 eng::MoveTo::create(0.5f, design(384, 512)), nullptr),
                           nullptr),
        nullptr));
}

void PlayArea::ReorderPhoto() {
    if (Photo_Sprite) reorderChild(Photo_Sprite, 40);
}
