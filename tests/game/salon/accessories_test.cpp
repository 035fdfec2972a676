// The accessory buttons step their pictures by press count, keep the sprites' sizes and put the ribbons
// and glasses back upright; the effects button steps the animal's cycle while hidden systems run on.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "engine/particles/ParticleSystem.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/MenuItemImage.h"
#include "tests/game/salon/styling_fixture.h"

namespace {

// Presses the accessory and effects buttons of the styling salon and compares what is shown with
// fixed sequences. A table describes each accessory family, and small lookups map a family to its
// sprite, button and index, so one loop can test all three. This helper fills a picture number
// into a family's name pattern, which gives the key for finding the expected texture in the cache.
// The effects tests work the same way from a list of the systems that should be visible after each
// press. A page of the shelf has to be opened before its buttons are tapped.
std::string named(const char* pattern, int index) {
    char name[32];
    std::snprintf(name, sizeof name, pattern, index);
    return name;
}

struct Family {
    const char* what;
    eng::Vec2 button;  // design point on shelf page 4
    const char* pattern;
    // The last entries run past the end of the cycle to show where it wraps.
    std::vector<int> pictures;  // picture shown after press 1, 2, ...
    bool putBack;               // the press puts the sprite back upright at its start point and scale
};

// The first letter of the pattern selects the family: r for ribbons, G for glasses, anything else
// for clothes. The two lookups below use the same rule, so a new family needs its own letter in
// all three.
eng::Sprite* spriteOf(const PlayArea& s, const Family& f) {
    if (f.pattern[0] == 'r') return s.Ribbon_Sprite;
    if (f.pattern[0] == 'G') return s.Glass_Sprite;
    return s.Cloth_Sprite;
}
eng::MenuItemImage* buttonOf(const PlayArea& s, const Family& f) {
    if (f.pattern[0] == 'r') return s.Cap_Button;
    if (f.pattern[0] == 'G') return s.Glass_Button;
    return s.Shirt_Button;
}
int indexOf(const PlayArea& s, const Family& f) {
    if (f.pattern[0] == 'r') return s.Ribbon_Index;
    if (f.pattern[0] == 'G') return s.Glass_Index;
    return s.Cloth_Index;
}

// Ribbons and glasses pass through picture 0 before they start again: ribbon press 10 shows 10,
// press 11 shows 0 and press 12 shows 1. Clothes have no 0 step and start from picture 1, so the
// first press shows 2 and press 10 shows 1.
const Family kFamilies[] = {
    {"ribbons", {140, 125}, "ribbons%d.png", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 0, 1}, true},
    {"glasses", {384, 125}, "Glass%d_ipad.png", {1, 2, 3, 4, 5, 0, 1}, true},
    {"clothes", {645, 100}, "cloth%d.png", {2, 3, 4, 5, 6, 7, 8, 9, 10, 1, 2}, false},
};

TEST(Accessories, EachPressShowsTheNextPictureOfTheFamily) {
    for (const auto& [w, h] : {std::pair{768.0f, 1024.0f}, std::pair{720.0f, 1280.0f}}) {
        StylingSalon<Panda_PlayArea> t(w, h);
        PlayArea& s = *t.salon;
        t.goToPage(4);
        for (const Family& f : kFamilies) {
            SCOPED_TRACE(std::string(f.what) + " at " + std::to_string(static_cast<int>(w)));
            eng::Sprite* sprite = spriteOf(s, f);
            const eng::Vec2 start = sprite->getPosition();
            // The start scale is read from the sprite instead of being written down, so the same
            // checks hold for both window sizes.
            const float sx = sprite->getScaleX(), sy = sprite->getScaleY();
            const eng::Size size = sprite->getContentSize();
            int press = 0;
            for (int picture : f.pictures) {
                ++press;
                // What the edit controls may do between presses: turn, resize, move.
                sprite->setRotation(30.0f);
                sprite->setScale(sx * 1.5f, sy * 0.5f);
                sprite->setPosition(start + eng::Vec2{12, -7});
                // Cleared before each tap, so the count of the press sound below belongs to this
                // press alone.
                t.sounds().clearCalls();
                t.tap(f.button.x, f.button.y);

                EXPECT_EQ(indexOf(s, f), picture) << "press " << press;
                // Compares texture pointers, so the sprite must use the cached picture itself. The
                // check for null that follows is needed because a key missing from the cache could
                // otherwise match an empty sprite.
                EXPECT_EQ(sprite->getTexture(), eng::TextureCache::shared().textureForKey(named(f.pattern, picture)))
                    << "press " << press;
                EXPECT_NE(sprite->getTexture(), nullptr);
                // Pictures of a family may differ in size, but a change of texture must not change
                // the sprite's own size.
                EXPECT_EQ(sprite->getContentSize(), size) << "the sprite keeps its start picture's size";
                EXPECT_EQ(StylingSalon<Panda_PlayArea>::plays("BtnpressSound.mp3"), 1);
                EXPECT_EQ(buttonOf(s, f)->numberOfRunningActions(), 1u) << "the pressed button pulses";
                if (f.putBack) {
                    EXPECT_EQ(sprite->getRotation(), 0.0f);
                    EXPECT_EQ(sprite->getScaleX(), sx);
                    EXPECT_EQ(sprite->getScaleY(), sy);
                    EXPECT_EQ(sprite->getPosition(), start);
                } else {
                    // Clothes change their picture only; the turn, size and place set before the
                    // press survive it.
                    EXPECT_EQ(sprite->getRotation(), 30.0f);
                    EXPECT_EQ(sprite->getScaleX(), sx * 1.5f);
                    EXPECT_EQ(sprite->getPosition(), start + (eng::Vec2{12, -7}));
                }
            }
            // Undoes the changes made above, which matters for clothes, since their presses do not
            // put the sprite back.
            sprite->setRotation(0.0f);
            sprite->setScale(sx, sy);
            sprite->setPosition(start);
        }
    }
}

TEST(Accessories, APressEndsTheActiveToolAndOnlyItsButtonPulses) {
    StylingSalon<Cat_PlayArea> t;
    PlayArea& s = *t.salon;
    t.goToPage(2);
    t.tap(650, 110);  // the dryer
    ASSERT_EQ(s.HairDryer_Mode, 1);
    // From 0, the two glasses presses below lead to 1 and then 2, which is the index expected
    // later.
    s.Glass_Index = 0;  // as the delete control leaves it
    t.goToPage(4);
    t.tap(140, 125);
    t.tap(384, 125);
    // Stops in the middle of the glasses pulse, so the next press meets a button that is still
    // enlarged.
    t.harness.step(11);
    t.tap(384, 125);  // the same button again: the pulse starts over from the normal scale
    EXPECT_EQ(s.HairDryer_Mode, 0);
    EXPECT_EQ(s.Tool_Selected, 0);
    EXPECT_EQ(s.Glass_Index, 2);
    // The ribbon button was pressed first, and pressing another button ended its pulse.
    EXPECT_EQ(s.Cap_Button->numberOfRunningActions(), 0u);
    EXPECT_EQ(s.Glass_Button->numberOfRunningActions(), 1u);
    t.harness.step(11);
    // Eleven steps reach the peak, 0.1 above the normal scale. A pulse that started from the
    // enlarged button would end up higher.
    EXPECT_FLOAT_EQ(s.Glass_Button->getScaleX(), s.Scale_X + 0.1f);
    t.harness.step(12);
    // Twelve more steps bring the button back, so a repeated press leaves no lasting growth.
    EXPECT_FLOAT_EQ(s.Glass_Button->getScaleX(), s.Scale_X);
}

TEST(Accessories, OneAnimalInEachAccessory) {
    StylingSalon<Sheep_PlayArea> t;
    t.goToPage(4);
    const std::pair<const char*, eng::Vec2> shots[] = {{"accessory_ribbons.png", {140, 125}},
                                                       {"accessory_glasses.png", {384, 125}},
                                                       {"accessory_cloth.png", {645, 100}}};
    for (const auto& [file, button] : shots) {
        // Two presses per family, so ribbons and glasses show picture 2 and clothes show picture
        // 3.
        t.tap(button.x, button.y);
        t.tap(button.x, button.y);
        // One step more than the 11 + 12 a pulse takes, so the button is at rest in the picture.
        t.harness.step(24);
        EXPECT_FALSE(t.harness.saveScreenshot(file).empty());
    }
}

// The effects seen after each press, from the salon's start.
template <class T>
void expectEffectCycle(const std::vector<std::vector<Clipart_Effect>>& seen) {
    StylingSalon<T> t;
    PlayArea& s = *t.salon;
    // Pairs each effect with its particle system, so the loop can check the hidden ones as well as
    // those expected.
    const std::pair<Clipart_Effect, eng::ParticleSystem*> all[] = {
        {Clipart_Effect::Heart, s.Heart_Effect},
        {Clipart_Effect::Blow, s.Blow_Effect},
        {Clipart_Effect::Leaf, s.Leaf_Effect},
        {Clipart_Effect::RandomCircle, s.RandomCircle_Effect},
        {Clipart_Effect::RandomFlow, s.RandomFlow_Effect},
        {Clipart_Effect::Snow, s.Snow_Effect}};
    t.goToPage(5);
    for (std::size_t press = 0; press < seen.size(); ++press) {
        SCOPED_TRACE("press " + std::to_string(press + 1));
        // The salon is kept between presses, so each list in the sequence depends on the presses
        // before it.
        t.tap(415, 100);
        t.harness.step(30);
        for (std::size_t i = 0; i < 6; ++i) {
            const auto& [kind, system] = all[i];
            // An empty list makes this false for all six, which is how the step without an effect
            // is checked.
            const bool want = std::find(seen[press].begin(), seen[press].end(), kind) != seen[press].end();
            EXPECT_EQ(system->isVisible(), want) << static_cast<int>(kind);
            // Shown or hidden, every system has run since the salon opened.
            EXPECT_TRUE(system->isRunning());
            // Hiding a system does not stop it: it still holds particles, so it appears already
            // filled when its turn comes.
            EXPECT_GT(system->particleCount(), 0u) << static_cast<int>(kind);
        }
    }
}

TEST(BackgroundEffects, TheCatStepsThroughSixEffectsAndNone) {
    using E = Clipart_Effect;
    // Seven steps make a full round: six effects and the empty one. Press 8 shows RandomCircle
    // again, as press 1 did.
    expectEffectCycle<Cat_PlayArea>(
        {{E::RandomCircle}, {E::RandomFlow}, {E::Snow}, {}, {E::Heart}, {E::Blow}, {E::Leaf}, {E::RandomCircle}});
}

TEST(BackgroundEffects, OtherAnimalsKeepTheLeafOutsideTheirCycle) {
    using E = Clipart_Effect;
    // The leaf is visible after every press, even at the empty step. The cycle itself has six
    // steps, so press 7 repeats press 1.
    expectEffectCycle<Frog_PlayArea>({{E::Leaf, E::RandomFlow},
                                      {E::Leaf, E::Snow},
                                      {E::Leaf},
                                      {E::Leaf, E::Heart},
                                      {E::Leaf, E::Blow},
                                      {E::Leaf, E::RandomCircle},
                                      {E::Leaf, E::RandomFlow}});
}

}  // namespace
