// The strand builders: a stub and, over it, a long strand at every root of the animal's layout, all in the
// animal's starting colour; one algorithm for the eight animals, driven by the profile.
#include <cassert>
#include <string>

#include "engine/scene/Sprite.h"
#include "salon/core/PlayArea.h"
#include "salon/core/Strand_Pictures.h"

namespace {

// Stubs and long strands share the face's z; among them the order of adding decides.
constexpr int kHairZ = 5;
// A dropped stub stands this many screen points (not design units) below its root.
constexpr float kStubDrop = 5.0f;

}  // namespace

void PlayArea::setCharacterShortHair() {
    const Animal_Profile& p = profile();
    assert(static_cast<int>(p.Hair_Points.size()) == hairCount() && "strand table of another length");
    const std::string picture = stubPicture(p.Animal_Index);
    for (int i = 0; i < hairCount(); ++i) {
        eng::Sprite* stub = eng::Sprite::create(picture);
        Hair_Short[i] = stub;
        const eng::Vec2 root = p.Hair_Points[static_cast<std::size_t>(i)];
        eng::Vec2 at = design(root.x, root.y);
        if (p.Stub_Drop_From && i >= *p.Stub_Drop_From) at.y -= kStubDrop;
        stub->setPosition(at);
        stub->setScaleX(Scale_X);
        stub->setScaleY(Scale_Y);
        addChild(stub, kHairZ);
    }
}

void PlayArea::setCharacterHair() {
    const Animal_Profile& p = profile();
    assert(static_cast<int>(p.Hair_Points.size()) == hairCount() && "strand table of another length");
    const std::string picture = strandPicture(Strand_Look::Straight, p.Animal_Index);
    for (int i = 0; i < hairCount(); ++i) {
        eng::Sprite* strand = eng::Sprite::create(picture);
        Hair_Long[i] = strand;
        // The root is the middle of the picture's bottom edge: turning and stretching keep it in place.
        strand->setAnchorPoint({0.5f, 0.0f});
        strand->setRotation(0.0f);
        strand->setFlipX(p.Hair_Flip_From && i >= *p.Hair_Flip_From);
        strand->setFlipY(false);
        const eng::Vec2 root = p.Hair_Points[static_cast<std::size_t>(i)];
        strand->setPosition(design(root.x, root.y));
        strand->setScaleX(Scale_X);
        // The vertical scale is the strand's length: half the mean of the two design factors to start.
        strand->setScaleY((Scale_X + Scale_Y) * 0.5f * 0.5f);
        addChild(strand, kHairZ);
    }
    for (int i = 0; i < hairCount(); ++i) {
        Hair_Angle[i] = Hair_Long[i]->getRotation();
        Hair_Color_Index[i] = p.Animal_Index;
    }
}
