// The eight salons' hair as built: every stub, then every long strand, at the animal's roots with their
// pictures, anchors, scales and start state on three window sizes; the mouse's mirrored strands and
// dropped stubs; long strands drawn over the stubs; every root on the drawn head.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "common/AnalyticsSettings.h"
#include "common/Navigation.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Sprite.h"
#include "salon/core/PlayArea.h"
#include "salon/core/Strand_Layouts.h"
#include "tests/support/Harness.h"

namespace {

// One animal's salon running in a window of the given size.
struct Running_Salon {
    explicit Running_Salon(Animal animal, float width = 768.0f, float height = 1024.0f) : h(width, height) {
        AnalyticsSettings::set({});  // no endpoint: the hit is only logged
        h.runScene(salonScene(static_cast<int>(animal)));
        salon = h.runningLayer<PlayArea>();
    }
    eng::test::Harness h;
    PlayArea* salon = nullptr;
};

constexpr Animal kAnimals[] = {Animal::Cat,   Animal::Donkey, Animal::Frog,  Animal::Mouse,
                               Animal::Panda, Animal::Pig,    Animal::Sheep, Animal::Tiger};

std::string numbered(const char* pattern, int k) {
    char name[48];
    std::snprintf(name, sizeof name, pattern, k);
    return name;
}

// The texel of a picture as drawn (straight colour; the pictures tested here are opaque where sampled).
eng::Color4B texel(const std::string& picture, int x, int y) {
    const eng::Texture* t = eng::TextureCache::shared().load(picture);
    const std::uint8_t* p = t->pixels() + (static_cast<std::size_t>(y) * static_cast<std::size_t>(t->width()) + x) * 4u;
    return {p[0], p[1], p[2], p[3]};
}
// The frame's pixel under the scene point (x, y) (y upward).
eng::Color4B pixelAt(const eng::Canvas& frame, float x, float y) {
    return frame.pixel(static_cast<int>(x), static_cast<int>(static_cast<float>(frame.height) - y));
}
bool near(eng::Color4B a, eng::Color4B b) {
    return std::abs(a.r - b.r) <= 2 && std::abs(a.g - b.g) <= 2 && std::abs(a.b - b.b) <= 2 && a.a == 255;
}

TEST(SalonHair, EachAnimalBuildsEveryStubThenEveryLongStrandAtItsRoots) {
    for (Animal animal : kAnimals) {
        Running_Salon run(animal);
        PlayArea* salon = run.salon;
        ASSERT_NE(salon, nullptr);
        const Animal_Profile& p = salon->profile();
        SCOPED_TRACE(p.Animal_Name);
        const int n = p.Hair_Count;
        const int k = p.Animal_Index;

        // At z 5 only the face and the pipe come before the hair: all stubs, then all long strands.
        std::vector<eng::Node*> z5;
        for (eng::Node* child : salon->getChildren())
            if (child->getZOrder() == 5) z5.push_back(child);
        ASSERT_GE(z5.size(), static_cast<std::size_t>(2 * n));
        const std::size_t before = z5.size() - static_cast<std::size_t>(2 * n);
        for (std::size_t j = 0; j < before; ++j)
            EXPECT_TRUE(z5[j] == salon->Face_Sprite || z5[j] == salon->Show_Hide_Pipe) << "z 5 child " << j;
        for (int i = 0; i < n; ++i) {
            EXPECT_EQ(z5[before + static_cast<std::size_t>(i)], salon->Hair_Short[i]) << "stub " << i;
            EXPECT_EQ(z5[before + static_cast<std::size_t>(n + i)], salon->Hair_Long[i]) << "long strand " << i;
        }

        const std::string stubPicture = numbered("hair_shorthair%d.png", k);
        const std::string longPicture = numbered("hair_stright%d_1.png", k);
        for (int i = 0; i < n; ++i) {
            const eng::Sprite* stub = salon->Hair_Short[i];
            const eng::Sprite* strand = salon->Hair_Long[i];
            ASSERT_TRUE(stub && strand) << "strand " << i;
            const eng::Vec2 root = p.Hair_Points[static_cast<std::size_t>(i)];
            EXPECT_EQ(strand->getPosition(), root) << "strand " << i;
            if (animal != Animal::Mouse) {
                EXPECT_EQ(stub->getPosition(), root) << "stub " << i;
            }
            EXPECT_EQ(stub->getTexture()->key(), stubPicture);
            EXPECT_EQ(strand->getTexture()->key(), longPicture);
            EXPECT_EQ(stub->getAnchorPoint(), (eng::Vec2{0.5f, 0.5f}));
            EXPECT_EQ(strand->getAnchorPoint(), (eng::Vec2{0.5f, 0.0f}));
            EXPECT_EQ(stub->getScaleX(), 1.0f);
            EXPECT_EQ(stub->getScaleY(), 1.0f);
            EXPECT_EQ(strand->getScaleX(), 1.0f);
            EXPECT_EQ(strand->getScaleY(), 0.5f);
            EXPECT_EQ(stub->getRotation(), 0.0f);
            EXPECT_EQ(strand->getRotation(), 0.0f);
            EXPECT_FALSE(stub->isFlipX() || stub->isFlipY() || strand->isFlipY());
            EXPECT_EQ(strand->isFlipX(), animal == Animal::Mouse && i >= 117) << "strand " << i;
            EXPECT_EQ(stub->getTag(), -1);
            EXPECT_EQ(strand->getTag(), -1);
            EXPECT_TRUE(stub->isVisible() && strand->isVisible());
            EXPECT_EQ(stub->getOpacity(), 255);
            EXPECT_EQ(strand->numberOfRunningActions(), 0u);
            EXPECT_EQ(salon->Hair_Color_Index[i], k);
            EXPECT_EQ(salon->Hair_Angle[i], 0.0f);
            EXPECT_EQ(salon->Hair_Is_Curly[i], 0);
            EXPECT_EQ(salon->Hair_Comb_Grab[i], 0);
        }
    }
}

TEST(SalonHair, NamedStrandsStandAtTheirScreenPointsOnEveryWindowSize) {
    struct Spot {
        Animal animal;
        int strand;
        float width, height;
        eng::Vec2 stub, strand_;
        eng::Vec2 stubScale, strandScale;
    };
    const Spot spots[] = {
        {Animal::Cat, 0, 768, 1024, {196, 558}, {196, 558}, {1, 1}, {1, 0.5f}},
        {Animal::Cat, 0, 480, 800, {122.5f, 435.9375f}, {122.5f, 435.9375f}, {0.625f, 0.78125f}, {0.625f, 0.3515625f}},
        {Animal::Cat, 0, 1536, 2048, {392, 1116}, {392, 1116}, {2, 2}, {2, 1}},
        {Animal::Cat, 96, 768, 1024, {379, 599}, {379, 599}, {1, 1}, {1, 0.5f}},
        {Animal::Donkey, 0, 768, 1024, {188, 556}, {188, 556}, {1, 1}, {1, 0.5f}},
        {Animal::Donkey, 72, 1536, 2048, {830, 1216}, {830, 1216}, {2, 2}, {2, 1}},
        {Animal::Mouse, 99, 768, 1024, {470, 651}, {470, 651}, {1, 1}, {1, 0.5f}},
        {Animal::Mouse, 100, 768, 1024, {291, 627}, {291, 632}, {1, 1}, {1, 0.5f}},
        {Animal::Mouse, 100, 1536, 2048, {582, 1259}, {582, 1264}, {2, 2}, {2, 1}},
        {Animal::Mouse,
         100,
         480,
         800,
         {181.875f, 488.75f},
         {181.875f, 493.75f},
         {0.625f, 0.78125f},
         {0.625f, 0.3515625f}},
        {Animal::Panda, 0, 1536, 1024, {320, 607}, {320, 607}, {2, 1}, {2, 0.75f}},
        {Animal::Tiger, 0, 768, 1024, {170, 642}, {170, 642}, {1, 1}, {1, 0.5f}},
        {Animal::Tiger, 96, 768, 1024, {575, 611}, {575, 611}, {1, 1}, {1, 0.5f}},
    };
    for (const Spot& s : spots) {
        Running_Salon run(s.animal, s.width, s.height);
        ASSERT_NE(run.salon, nullptr);
        SCOPED_TRACE(std::string(run.salon->profile().Animal_Name) + " strand " + std::to_string(s.strand) + " on " +
                     std::to_string(static_cast<int>(s.width)) + " x " + std::to_string(static_cast<int>(s.height)));
        const eng::Sprite* stub = run.salon->Hair_Short[s.strand];
        const eng::Sprite* strand = run.salon->Hair_Long[s.strand];
        EXPECT_FLOAT_EQ(stub->getPosition().x, s.stub.x);
        EXPECT_FLOAT_EQ(stub->getPosition().y, s.stub.y);
        EXPECT_FLOAT_EQ(strand->getPosition().x, s.strand_.x);
        EXPECT_FLOAT_EQ(strand->getPosition().y, s.strand_.y);
        EXPECT_FLOAT_EQ(stub->getScaleX(), s.stubScale.x);
        EXPECT_FLOAT_EQ(stub->getScaleY(), s.stubScale.y);
        EXPECT_FLOAT_EQ(strand->getScaleX(), s.strandScale.x);
        EXPECT_FLOAT_EQ(strand->getScaleY(), s.strandScale.y);
    }
}

// From stub 100 on the mouse's stubs stand 5 screen points low, and from long strand 117 on its long
// strands are mirrored, on a small and a large window alike; strands 72 and 99 share their root.
TEST(SalonHair, TheMouseDropsItsLastStubsAndMirrorsItsLastStrands) {
    for (auto [w, h] : {std::pair{480.0f, 800.0f}, std::pair{1536.0f, 2048.0f}}) {
        Running_Salon run(Animal::Mouse, w, h);
        ASSERT_NE(run.salon, nullptr);
        SCOPED_TRACE(std::to_string(static_cast<int>(w)));
        for (int i = 0; i < 128; ++i) {
            const eng::Vec2 stub = run.salon->Hair_Short[i]->getPosition();
            const eng::Vec2 root = run.salon->Hair_Long[i]->getPosition();
            EXPECT_EQ(root, run.salon->design(kMouseHairPoints[i].x, kMouseHairPoints[i].y)) << "strand " << i;
            EXPECT_EQ(stub.x, root.x) << "stub " << i;
            EXPECT_FLOAT_EQ(stub.y, i >= 100 ? root.y - 5.0f : root.y) << "stub " << i;
            EXPECT_EQ(run.salon->Hair_Long[i]->isFlipX(), i >= 117) << "strand " << i;
        }
        EXPECT_EQ(run.salon->Hair_Long[72]->getPosition(), run.salon->Hair_Long[99]->getPosition());
        EXPECT_NE(run.salon->Hair_Long[72], run.salon->Hair_Long[99]);
        EXPECT_NE(run.salon->Hair_Short[72], run.salon->Hair_Short[99]);
    }
}

// Drawn with the engine's rasterizer: at every root the long strand covers the stubs, whatever the order.
TEST(SalonHair, LongStrandsAreDrawnOverEveryStub) {
    // Long strands in a colour no stub wears: at every root the frame is the same with the stubs hidden.
    const std::string painted = "hair_stright12_1.png", paintedStub = "hair_shorthair20.png";
    auto rootColour = [](const std::string& picture) {
        const eng::Texture* t = eng::TextureCache::shared().load(picture);
        return texel(picture, t->width() / 2, t->height() - 1);
    };
    for (Animal animal : kAnimals) {
        Running_Salon run(animal);
        ASSERT_NE(run.salon, nullptr);
        SCOPED_TRACE(run.salon->profile().Animal_Name);
        for (eng::Sprite* strand : run.salon->Hair_Long)
            strand->setDisplayFrame(eng::TextureCache::shared().load(painted));
        const eng::Canvas frame = run.h.render();
        for (eng::Sprite* stub : run.salon->Hair_Short) stub->setVisible(false);
        const eng::Canvas withoutStubs = run.h.render();
        for (int i = 0; i < run.salon->hairCount(); ++i) {
            const eng::Vec2 root = run.salon->Hair_Long[i]->getPosition();
            const eng::Color4B seen = pixelAt(frame, root.x, root.y + 3.0f);
            EXPECT_TRUE(seen == pixelAt(withoutStubs, root.x, root.y + 3.0f) && seen.a == 255) << "strand " << i;
        }
        // The strand's own root shows its colour wherever no other strand crosses it.
        const eng::Vec2 first = run.salon->Hair_Long[0]->getPosition();
        EXPECT_TRUE(near(pixelAt(frame, first.x, first.y + 3.0f), rootColour(painted)));
    }

    // The mouse's strands 72 and 99 share a root: the later stub lies under the earlier long strand, and
    // below the root, where only the stubs reach, stub 99 covers stub 72.
    Running_Salon run(Animal::Mouse);
    ASSERT_NE(run.salon, nullptr);
    for (eng::Sprite* strand : run.salon->Hair_Long) strand->setVisible(false);
    run.salon->Hair_Long[72]->setVisible(true);
    run.salon->Hair_Long[72]->setDisplayFrame(eng::TextureCache::shared().load(painted));
    run.salon->Hair_Short[99]->setDisplayFrame(eng::TextureCache::shared().load(paintedStub));
    const eng::Canvas frame = run.h.render();
    const eng::Texture* stub = eng::TextureCache::shared().load(paintedStub);
    EXPECT_TRUE(near(pixelAt(frame, 470, 654), rootColour(painted))) << "long strand 72 over stub 99";
    EXPECT_TRUE(near(pixelAt(frame, 470, 645), texel(paintedStub, stub->width() / 2, stub->height() * 3 / 4)))
        << "stub 99 over stub 72";
}

// Every root lies on the head drawn by every face picture, with room around it.
TEST(SalonHair, EveryRootLiesOnTheDrawnHead) {
    eng::test::Harness h;
    const Face_Kind kinds[] = {Face_Kind::Normal, Face_Kind::Happy, Face_Kind::Sad, Face_Kind::Blow, Face_Kind::Weird};
    for (Animal animal : kAnimals) {
        const Animal_Profile& p = animalProfile(animal);
        for (Face_Kind kind : kinds)
            for (int frame : {1, 2}) {
                const std::string picture = facePicture(p, kind, frame);
                const eng::Texture* face = eng::TextureCache::shared().load(picture);
                ASSERT_NE(face, nullptr) << picture;
                // The face sprite is centred on the face point; texture row 0 is its top.
                const float left = p.Face_Point.x - static_cast<float>(face->width()) / 2.0f;
                const float top = p.Face_Point.y + static_cast<float>(face->height()) / 2.0f;
                for (std::size_t i = 0; i < p.Hair_Points.size(); ++i)
                    for (eng::Vec2 off :
                         {eng::Vec2{0, 0}, eng::Vec2{-6, 0}, eng::Vec2{6, 0}, eng::Vec2{0, -6}, eng::Vec2{0, 6}}) {
                        const eng::Vec2 at = p.Hair_Points[i] + off;
                        const int x = static_cast<int>(at.x - left), y = static_cast<int>(top - at.y);
                        const bool inside = x >= 0 && y >= 0 && x < face->width() && y < face->height();
                        EXPECT_TRUE(inside && texel(picture, x, y).a == 255)
                            << picture << ": strand " << i << " root " << p.Hair_Points[i].x << ","
                            << p.Hair_Points[i].y << " is not on the head at offset " << off.x << "," << off.y;
                    }
            }
    }
}

// One picture per animal for a person to look at: the salon with its hair on its head.
TEST(SalonHair, EachAnimalIsPicturedWithItsHairOnItsHead) {
    for (Animal animal : kAnimals) {
        Running_Salon run(animal);
        ASSERT_NE(run.salon, nullptr);
        PlayArea* salon = run.salon;
        const Animal_Profile& p = salon->profile();
        ASSERT_NE(salon->Face_Sprite, nullptr);
        std::string name = std::string("hair_") + p.Body_Stem + ".png";
        EXPECT_FALSE(run.h.saveScreenshot(name).empty()) << name;
    }
}

}  // namespace
