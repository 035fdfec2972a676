// The face loops of the eight animals, picture by picture and in time, one loop after any run of
// reactions, and the oil sparkle's loop while parked, at the finger and parked again.
#include <gtest/gtest.h>

#include <string>

#include "common/AnalyticsSettings.h"
#include "engine/render/Texture.h"
#include "engine/scene/Sprite.h"
#include "salon/PlayAreas.h"
#include "tests/support/Harness.h"

namespace {

// The words are kept per animal because the picture names differ in letter case, and the test
// compares keys exactly: the frog's pair is "Blow" and "weird", the cat's "blow" and "Weird".
// Normal, happy and sad are spelled alike for all, so they have no field.
struct FaceWords {
    const char* stem;
    const char* blow;
    const char* weird;
};

// By animal index: the exact first parts and words of the face pictures.
constexpr FaceWords kFaces[8] = {{"cat_", "blow", "Weird"},   {"donke_", "blow", "Weird"}, {"frog_", "Blow", "weird"},
                                 {"mouse_", "blow", "Weird"}, {"panda_", "Blow", "Weird"}, {"pig_", "blow", "Weird"},
                                 {"sheep_", "Blow", "Weird"}, {"tiger_", "Blow", "Weird"}};

// Gives an empty string for a sprite without a texture, so a missing picture fails the comparison
// instead of dereferencing null.
std::string shown(const eng::Sprite* sprite) {
    return sprite->getTexture() ? sprite->getTexture()->key() : std::string();
}

// The harness member is built before the constructor body runs, so the settings are reset with the
// harness in place but before a test runs a scene.
class Faces : public ::testing::Test {
protected:
    Faces() { AnalyticsSettings::set({}); }

    // The type picks the salon and index picks only its words, so the two must agree. A failed
    // ASSERT leaves just this call; the next animal is still checked.
    template <class Salon>
    void checkAnimal(int index) {
        h.runScene(Salon::scene());
        PlayArea* salon = h.runningLayer<Salon>();
        ASSERT_NE(salon, nullptr);
        const FaceWords& w = kFaces[index];
        struct Reaction {
            const char* word;
            void (PlayArea::*start)();
            int frames;  // per picture
        };
        // Normal has no start method: it is the loop the scene is expected to be running already.
        // Happy comes twice, the second time to show that a reaction can follow later ones.
        const Reaction reactions[] = {{"normal", nullptr, 60},
                                      {"happy", &PlayArea::HappyAnimation, 60},
                                      {"sad", &PlayArea::SadAnimation, 60},
                                      {w.blow, &PlayArea::BlowAnimation, 6},
                                      {w.weird, &PlayArea::WeardAnimation, 60},
                                      {"happy", &PlayArea::HappyAnimation, 60}};
        for (const Reaction& r : reactions) {
            SCOPED_TRACE(std::string(w.stem) + r.word);
            // Each reaction starts while the previous loop is still on its second picture, so it
            // must replace that loop and begin at its own first picture.
            if (r.start) (salon->*r.start)();
            const std::string first = std::string(w.stem) + r.word + "_face1.png";
            const std::string second = std::string(w.stem) + r.word + "_face2.png";
            // Halfway through each picture's time: 1, 2, 1, 2.
            h.step(r.frames / 2);
            EXPECT_EQ(shown(salon->Face_Sprite), first);
            // With 60 frames a picture the checks fall on frames 30, 90, 150 and 210; with 6 they
            // fall on 3, 9, 15 and 21, clear of the changes.
            h.step(r.frames);
            EXPECT_EQ(shown(salon->Face_Sprite), second);
            h.step(r.frames);
            EXPECT_EQ(shown(salon->Face_Sprite), first);
            h.step(r.frames);
            EXPECT_EQ(shown(salon->Face_Sprite), second);
            EXPECT_EQ(salon->Face_Sprite->numberOfRunningActions(), 1u) << "one face loop at a time";
            ASSERT_NE(salon->Face_Animation, nullptr);
            EXPECT_EQ(salon->Face_Animation->frameCount(), 2u);
            // Frames become seconds at 60 a second: 60 give 1.0, the blow's 6 give 0.1.
            EXPECT_FLOAT_EQ(salon->Face_Animation->getDelayPerUnit(), static_cast<float>(r.frames) / 60.0f);
        }
    }

    eng::test::Harness h;
};

TEST_F(Faces, EveryAnimalAlternatesTheExactPicturesOfEachReaction) {
    checkAnimal<Cat_PlayArea>(0);
    checkAnimal<Donkey_PlayArea>(1);
    checkAnimal<Frog_PlayArea>(2);
    checkAnimal<Mouse_PlayArea>(3);
    checkAnimal<Panda_PlayArea>(4);
    checkAnimal<Pig_PlayArea>(5);
    checkAnimal<Sheep_PlayArea>(6);
    checkAnimal<Tiger_PlayArea>(7);
}

TEST_F(Faces, TheSparkleLoopsWhileParkedFollowsThePointAndParksAgain) {
    h.runScene(Panda_PlayArea::scene());
    auto* salon = h.runningLayer<Panda_PlayArea>();
    ASSERT_NE(salon, nullptr);
    eng::Sprite* star = salon->Star_Sprite;
    ASSERT_NE(star, nullptr);
    EXPECT_EQ(star->getParent(), salon);
    EXPECT_EQ(star->getZOrder(), 100);
    EXPECT_EQ(star->getPosition(), Hidden_Position);
    EXPECT_EQ(star->getScaleX(), salon->Scale_X);
    EXPECT_EQ(star->getScaleY(), salon->Scale_Y);
    ASSERT_NE(salon->Star_Animation, nullptr);
    EXPECT_EQ(salon->Star_Animation->frameCount(), 2u);

    // 0.1 s a picture, parked or not.
    h.step(3);
    EXPECT_EQ(shown(star), "star_animation1.png");
    h.step(6);
    EXPECT_EQ(shown(star), "star_animation2.png");
    salon->Run_StarAnimation(321.5f, 456.25f);
    EXPECT_EQ(star->getPosition(), (eng::Vec2{321.5f, 456.25f}));
    // This is frame 15 of a 12-frame loop, so picture 1 is due again; a loop restarted by the move
    // at frame 9 would not match.
    h.step(6);
    EXPECT_EQ(shown(star), "star_animation1.png");
    salon->Star_Hide();
    EXPECT_EQ(star->getPosition(), Hidden_Position);
    h.step(6);
    EXPECT_EQ(shown(star), "star_animation2.png");
    // Showing and parking only move the star; neither may stack a second loop on it.
    EXPECT_EQ(star->numberOfRunningActions(), 1u);
}

}  // namespace
