// The tool shelf of an opened salon: page turns by the arrows (reset, click, layout, slide), the page
// limits, overlapping slides, hiding and showing, and the page guard on windows whose scale is not exact.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/actions/PositionActions.h"
#include "engine/render/Texture.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/MenuItemImage.h"
#include "salon/core/MenuPanel.h"
#include "tests/game/salon/salon_fixture.h"

namespace {

// Any animal: the shelf is the same in all eight salons.
using Shelf = OpenSalon<Pig_PlayArea>;

struct Spot {
    const eng::Node* node;
    float x;
    float y;
};

// The holders of a page (and the shower head on page 1) with their design points.
std::vector<Spot> pageSpots(const PlayArea* s, int page) {
    switch (page) {
        case 1:
            return {{s->Shampoo_Panel, 90, 135},
                    {s->Comb_Panel, 457, 70},
                    {s->Hairoil_Panel, 265, 170},
                    {s->Towel_Panel, 650, 120},
                    {s->Shower_Button, 110, 1200}};
        case 2:
            return {{s->Curly_Panel, 115, 170},
                    {s->HairDryer_Panel, 650, 110},
                    {s->Trimmer_Panel, 275, 66},
                    {s->Straightner_Panel, 440, 150}};
        case 3:
            return {{s->Color_Selection_Menu, 235, 120}, {s->Sciccers_Panel, 600, 100}};
        case 4:
            return {{s->Cap_Panel, 140, 125}, {s->Shirt_Panel, 645, 100}, {s->Glass_Panel, 384, 125}};
        case 5:
            return {{s->Cliparts_Panel, 415, 100}, {s->Camera_Bottom_Panel, 125, 135}, {s->Camera_Top_Panel, 125, 135}};
        default:
            return {};
    }
}

// Every node the shelf parks: the shower head and the sixteen holders.
std::vector<const eng::Node*> shelfNodes(const PlayArea* s) {
    return {s->Shower_Button,        s->Towel_Panel,     s->Shampoo_Panel, s->Comb_Panel,        s->Hairoil_Panel,
            s->Curly_Panel,          s->HairDryer_Panel, s->Trimmer_Panel, s->Straightner_Panel, s->Sciccers_Panel,
            s->Color_Selection_Menu, s->Cap_Panel,       s->Shirt_Panel,   s->Glass_Panel,       s->Cliparts_Panel,
            s->Camera_Bottom_Panel,  s->Camera_Top_Panel};
}

// Page p's holders at their points and every other shelf node parked (page 0: all parked).
void expectLaidOut(const PlayArea* s, int page) {
    std::map<const eng::Node*, Spot> placed;
    for (const Spot& spot : pageSpots(s, page)) placed.emplace(spot.node, spot);
    for (const eng::Node* node : shelfNodes(s)) {
        auto it = placed.find(node);
        if (it == placed.end())
            EXPECT_EQ(node->getPosition(), Hidden_Position) << "page " << page;
        else
            EXPECT_TRUE(standsAt(s, node, it->second.x, it->second.y)) << "page " << page;
    }
}

void expectArrows(const PlayArea* s, bool previous, bool next) {
    EXPECT_EQ(s->Previous_Button->isEnabled(), previous);
    EXPECT_EQ(s->Previous_Button->getOpacity(), previous ? 255 : 50);
    EXPECT_EQ(s->Next_Button->isEnabled(), next);
    EXPECT_EQ(s->Next_Button->getOpacity(), next ? 255 : 50);
}

// The x that page p gives the two pictures on this window.
float offsetOf(const PlayArea* s, int page) {
    return s->Win_Size.width / 768.0f * (1024.0f - 320.0f * static_cast<float>(page - 1));
}

std::string pictureOf(const eng::Sprite* image) {
    return image && image->getTexture() ? image->getTexture()->key() : std::string("(none)");
}

constexpr float kNext[] = {730, 250};
constexpr float kPrevious[] = {630, 250};
constexpr float kShowHide[] = {65, 310};

}  // namespace

TEST(SalonShelf, NextFromPageOneResetsClicksLaysOutPageTwoAtOnceAndSlidesThePictures) {
    Shelf s;
    PlayArea* salon = s.salon;
    s.tapDesign(457, 70);  // the comb
    ASSERT_EQ(salon->Comb_Mode, 1);
    salon->Towel_Cursor->setPosition(salon->design(300, 400));  // where a towel touch left it
    s.clearSounds();

    s.tapDesign(kNext[0], kNext[1]);
    EXPECT_EQ(s.clicks(), 1);
    EXPECT_EQ(salon->Comb_Mode, 0);
    EXPECT_FALSE(salon->Comb_Flag);
    EXPECT_EQ(salon->Comb_Button->numberOfRunningActions(), 0u);
    EXPECT_EQ(salon->Comb_Button->getScaleX(), salon->Scale_X);
    EXPECT_EQ(salon->Comb_Button->getScaleY(), salon->Scale_Y);

    EXPECT_EQ(salon->Current_Page, 2);
    EXPECT_EQ(salon->Shelf_Offset_X, 704.0f);
    expectLaidOut(salon, 2);
    EXPECT_EQ(salon->Towel_Cursor->getPosition(), Hidden_Position);
    expectArrows(salon, true, true);

    // Only the pictures slide: 60 frames counting the tap's own.
    s.h.step(58);
    EXPECT_GT(salon->Play_Bg->getPosition().x, 704.0f);
    s.h.step();
    EXPECT_TRUE(standsAt(salon, salon->Play_Bg, 704, 512));
    EXPECT_TRUE(standsAt(salon, salon->Play_Shelf, 704, 94));
    EXPECT_EQ(salon->Play_Bg->numberOfRunningActions(), 0u);
}

TEST(SalonShelf, FourNextThenFourPreviousComeBackToPageOne) {
    for (const auto& [w, hgt] : {std::pair{768.0f, 1024.0f}, std::pair{720.0f, 1280.0f}}) {
        SCOPED_TRACE(testing::Message() << w << " x " << hgt);
        Shelf s(w, hgt);
        PlayArea* salon = s.salon;
        expectLaidOut(salon, 1);
        expectArrows(salon, false, true);

        for (int page = 2; page <= 5; ++page) {
            s.tapDesign(kNext[0], kNext[1]);
            s.h.step(60);
            EXPECT_EQ(salon->Current_Page, page);
            EXPECT_EQ(salon->Shelf_Offset_X, offsetOf(salon, page));
            EXPECT_EQ(salon->Play_Bg->getPosition(), (eng::Vec2{offsetOf(salon, page), salon->design(0, 512).y}));
            EXPECT_EQ(salon->Play_Shelf->getPosition().x, offsetOf(salon, page));
            expectLaidOut(salon, page);
            expectArrows(salon, true, page < 5);
        }
        s.clearSounds();
        s.tapDesign(kNext[0], kNext[1]);  // dimmed: no click, no turn
        EXPECT_EQ(s.clicks(), 0);
        EXPECT_EQ(salon->Current_Page, 5);

        for (int page = 4; page >= 1; --page) {
            s.tapDesign(kPrevious[0], kPrevious[1]);
            s.h.step(60);
            EXPECT_EQ(salon->Current_Page, page);
            EXPECT_EQ(salon->Shelf_Offset_X, offsetOf(salon, page));
            expectLaidOut(salon, page);
            expectArrows(salon, page > 1, true);
        }
        EXPECT_TRUE(standsAt(salon, salon->Play_Bg, 1024, 512));
        EXPECT_TRUE(standsAt(salon, salon->Play_Shelf, 1024, 94));
    }
}

TEST(SalonShelf, TheLimitsStopQuietlyAndPagesOutOfRangeOnlyResetTheArrows) {
    Shelf s;
    PlayArea* salon = s.salon;
    s.tapDesign(457, 70);  // the comb
    s.clearSounds();

    // Page 1: the dimmed arrow and a swipe's pan do nothing at all.
    s.tapDesign(kPrevious[0], kPrevious[1]);
    EXPECT_EQ(s.clicks(), 0);
    s.clearSounds();
    salon->Previous_Button_View_Swipe();
    EXPECT_EQ(s.soundCallCount(), 0u);
    EXPECT_EQ(salon->Comb_Mode, 1);
    EXPECT_EQ(salon->Play_Bg->numberOfRunningActions(), 0u);
    EXPECT_EQ(salon->Shelf_Offset_X, 1024.0f);
    EXPECT_FALSE(salon->canTurnShelfPage(-1));
    EXPECT_TRUE(salon->canTurnShelfPage(1));
    EXPECT_FALSE(salon->canTurnShelfPage(0));
    EXPECT_FALSE(salon->canTurnShelfPage(2));

    // The page change itself still resets and clicks at the limit, and stays.
    salon->PreviousAction();
    EXPECT_EQ(s.clicks(), 1);
    EXPECT_EQ(salon->Comb_Mode, 0);
    EXPECT_EQ(salon->Current_Page, 1);
    expectLaidOut(salon, 1);

    for (int i = 0; i < 4; ++i) salon->Next_Button_View_Swipe();
    s.h.step(60);
    ASSERT_EQ(salon->Current_Page, 5);
    s.clearSounds();
    salon->Next_Button_View_Swipe();
    EXPECT_EQ(s.soundCallCount(), 0u);
    EXPECT_EQ(salon->Play_Bg->numberOfRunningActions(), 0u);
    salon->NextAction();
    EXPECT_EQ(s.clicks(), 1);
    EXPECT_EQ(salon->Current_Page, 5);
    expectLaidOut(salon, 5);

    for (int page : {0, 6}) {
        salon->Towel_Cursor->setPosition(salon->design(300, 400));
        salon->Previous_Button->setEnabled(false);
        salon->Next_Button->setOpacity(50);
        salon->Button_Display(page);
        EXPECT_EQ(salon->Towel_Cursor->getPosition(), Hidden_Position);
        expectArrows(salon, true, true);
        expectLaidOut(salon, 5);
    }
}

TEST(SalonShelf, ASecondTurnDuringTheSlideEndsAWholePageFurther) {
    Shelf s;
    PlayArea* salon = s.salon;
    s.tapDesign(kNext[0], kNext[1]);
    s.h.step(29);
    s.tapDesign(kNext[0], kNext[1]);
    EXPECT_EQ(salon->Current_Page, 3);
    EXPECT_EQ(salon->Shelf_Offset_X, 384.0f);
    expectLaidOut(salon, 3);
    s.h.step(59);
    EXPECT_TRUE(standsAt(salon, salon->Play_Bg, 384, 512));
    EXPECT_TRUE(standsAt(salon, salon->Play_Shelf, 384, 94));
    s.h.step(60);
    EXPECT_TRUE(standsAt(salon, salon->Play_Bg, 384, 512));
}

TEST(SalonShelf, HidingKeepsTheToolPulsingAndShowingLaysOutTheSamePage) {
    Shelf s;
    PlayArea* salon = s.salon;
    s.tapDesign(kNext[0], kNext[1]);
    s.h.step(60);
    s.tapDesign(115, 170);  // the curler, page 2
    ASSERT_EQ(salon->Curly_Mode, 1);
    const eng::Vec2 towel = salon->design(300, 400);
    salon->Towel_Cursor->setPosition(towel);
    s.clearSounds();

    s.tapDesign(kShowHide[0], kShowHide[1]);
    EXPECT_EQ(s.clicks(), 1);
    EXPECT_FALSE(salon->Play_Shelf->isVisible());
    EXPECT_FALSE(salon->Next_Button->isVisible());
    EXPECT_FALSE(salon->Previous_Button->isVisible());
    EXPECT_EQ(pictureOf(salon->Show_Hide_Button->getNormalImage()), "Button_Show.png");
    EXPECT_EQ(pictureOf(salon->Show_Hide_Button->getSelectedImage()), "Button_Show.png");
    expectLaidOut(salon, 0);
    EXPECT_EQ(salon->Curly_Mode, 1);
    EXPECT_TRUE(salon->Curly_Flag);
    EXPECT_EQ(salon->Curly_Button->numberOfRunningActions(), 1u);
    EXPECT_TRUE(standsAt(salon, salon->Touch_Off_Sprite, 678, 250));
    EXPECT_TRUE(standsAt(salon, salon->Play_Bg, 704, 512));
    EXPECT_EQ(salon->Towel_Cursor->getPosition(), towel);
    EXPECT_EQ(salon->Current_Page, 2);

    // Hidden: no page turns, by the arrows' places or by a swipe's pan.
    s.clearSounds();
    s.tapDesign(kNext[0], kNext[1]);
    EXPECT_EQ(s.clicks(), 0);
    s.clearSounds();
    salon->Next_Button_View_Swipe();
    salon->Previous_Button_View_Swipe();
    EXPECT_FALSE(salon->canTurnShelfPage(1));
    EXPECT_FALSE(salon->canTurnShelfPage(-1));
    EXPECT_EQ(s.soundCallCount(), 0u);
    EXPECT_EQ(salon->Current_Page, 2);
    EXPECT_EQ(salon->Shelf_Offset_X, 704.0f);

    s.tapDesign(kShowHide[0], kShowHide[1]);
    EXPECT_EQ(s.clicks(), 1);
    EXPECT_TRUE(salon->Play_Shelf->isVisible());
    EXPECT_TRUE(salon->Next_Button->isVisible());
    EXPECT_TRUE(salon->Previous_Button->isVisible());
    EXPECT_EQ(pictureOf(salon->Show_Hide_Button->getNormalImage()), "Button_Hide.png");
    EXPECT_EQ(pictureOf(salon->Show_Hide_Button->getSelectedImage()), "Button_Hide.png");
    expectLaidOut(salon, 2);
    expectArrows(salon, true, true);
    EXPECT_EQ(salon->Towel_Cursor->getPosition(), Hidden_Position);
    EXPECT_EQ(salon->Curly_Mode, 1);
    EXPECT_EQ(salon->Curly_Button->numberOfRunningActions(), 1u);
}

// 320, 640 and 1280 points wide: a page's worth of x summed up and back does not come back to exactly
// 1024 x Scale_X, so a guard on the summed offset would let page 1 slide the pictures out of step.
TEST(SalonShelf, ThePageGuardHoldsOnWindowsWhoseScaleIsNotExact) {
    for (const auto& [w, hgt] : {std::pair{320.0f, 480.0f}, std::pair{640.0f, 960.0f}, std::pair{1280.0f, 1920.0f}}) {
        SCOPED_TRACE(testing::Message() << w << " x " << hgt);
        Shelf s(w, hgt);
        PlayArea* salon = s.salon;
        const eng::Vec2 start = salon->Play_Bg->getPosition();

        salon->Next_Button_View_Swipe();
        EXPECT_EQ(salon->Shelf_Offset_X, offsetOf(salon, 2));
        s.h.step(60);
        salon->Previous_Button_View_Swipe();
        s.h.step(60);
        EXPECT_EQ(salon->Current_Page, 1);
        EXPECT_EQ(salon->Shelf_Offset_X, 1024.0f * salon->Scale_X);
        const eng::Vec2 back = salon->Play_Bg->getPosition();
        EXPECT_NEAR(back.x, start.x, 1e-3);

        s.clearSounds();
        salon->Previous_Button_View_Swipe();
        s.h.step(60);
        EXPECT_EQ(s.soundCallCount(), 0u);
        EXPECT_EQ(salon->Play_Bg->getPosition(), back);
        EXPECT_EQ(salon->Current_Page, 1);

        for (int page = 2; page <= 5; ++page) {
            salon->Next_Button_View_Swipe();
            s.h.step(60);
            EXPECT_EQ(salon->Current_Page, page);
            EXPECT_EQ(salon->Shelf_Offset_X, offsetOf(salon, page));
        }
        const eng::Vec2 last = salon->Play_Bg->getPosition();
        EXPECT_NEAR(last.x, offsetOf(salon, 5), 1e-3);
        salon->Next_Button_View_Swipe();
        s.h.step(60);
        EXPECT_EQ(salon->Play_Bg->getPosition(), last);
        EXPECT_EQ(salon->Current_Page, 5);
    }
}

TEST(SalonShelf, APageTurnRightAfterAShowerReleaseLeavesTheHeadParked) {
    Shelf s;
    PlayArea* salon = s.salon;
    // The head let go somewhere over the animal is on its way back to its rest point.
    salon->Shower_Button->setPosition(salon->design(300, 700));
    salon->Shower_Button->runAction(eng::MoveTo::create(0.5f, salon->design(110, 1200)));
    s.h.step();

    salon->Next_Button_View_Swipe();
    EXPECT_EQ(salon->Shower_Button->numberOfRunningActions(), 0u);
    s.h.step(60);
    EXPECT_EQ(salon->Shower_Button->getPosition(), Hidden_Position);

    // Back on page 1 it stands at rest again.
    salon->Previous_Button_View_Swipe();
    EXPECT_TRUE(standsAt(salon, salon->Shower_Button, 110, 1200));
}

// The touch end lays page 1 out again: a head the shower drag left over the animal is back at its rest
// point at once, where the shower's own return starts.
TEST(SalonShelf, ATouchEndOnPageOneSetsADraggedShowerHeadBackAtOnce) {
    Shelf s;
    PlayArea* salon = s.salon;
    salon->Shower_Button->setPosition(salon->design(600, 700));
    s.tapDesign(200, 400);  // on the salon, away from the head and every button
    EXPECT_TRUE(standsAt(salon, salon->Shower_Button, 110, 1200));
}

// Shelf page 3 of the cat's salon, saved for a person to look at; the scissors are drawn at their point.
TEST(SalonShelf, PageThreeIsDrawnAndSaved) {
    OpenSalon<Cat_PlayArea> s;
    PlayArea* salon = s.salon;
    const eng::Color4B pageOne = s.h.render().pixel(600, 1024 - 100);
    s.tapDesign(kNext[0], kNext[1]);
    s.h.step(60);
    s.tapDesign(kNext[0], kNext[1]);
    s.h.step(60);
    ASSERT_EQ(salon->Current_Page, 3);
    EXPECT_FALSE(s.h.saveScreenshot("salon_cat_shelf_page3.png").empty());
    EXPECT_NE(s.h.render().pixel(600, 1024 - 100), pageOne);
}
