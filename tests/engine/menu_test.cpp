// Menus and picture items on a running screen: delivery order with the layer under them, hit tests in
// the item's own space, the pressed look, the re-check at the lift, and a scene replaced by an action.
#include "engine/ui/Menu.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/actions/PropertyActions.h"
#include "engine/base/Array.h"
#include "engine/render/Image.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/MenuItemImage.h"
#include "tests/support/Harness.h"

using namespace eng;

namespace {

using Journal = std::vector<std::string>;

// Notes each touch it claims.
class RecordingMenu : public Menu {
public:
    // The nullptr ends the object list. The caller gets an autoreleased pointer, so something such
    // as addChild must keep the menu, and the journal must outlive it.
    static RecordingMenu* create(MenuItem* item, Journal* j) {
        auto* m = new RecordingMenu();
        m->initWithArray(Array::createWithObjects(item, nullptr));
        m->m_journal = j;
        return static_cast<RecordingMenu*>(m->autorelease());
    }
    bool ccTouchBegan(Touch* t, Event* e) override {
        // The base class decides and its answer is passed on unchanged, so recording a claim does
        // not alter who gets the touch.
        const bool claimed = Menu::ccTouchBegan(t, e);
        if (claimed) m_journal->push_back("menu-began");
        return claimed;
    }

private:
    Journal* m_journal = nullptr;
};

// A screen with one 100 x 50 button centred on (384, 512) in a menu, over a touch layer.
class Screen : public Layer {
public:
    static Screen* create(Journal* j, bool* destroyed = nullptr) {
        auto* s = new Screen();
        // Both pointers are stored before init(), because init() hands m_journal to the menu it
        // builds. In the other order the menu would hold null and write through it at its first
        // claimed touch.
        s->m_journal = j;
        s->m_destroyed = destroyed;
        s->init();
        return static_cast<Screen*>(s->autorelease());
    }
    ~Screen() override {
        if (m_destroyed) *m_destroyed = true;
    }
    bool init() override {
        if (!Layer::init()) return false;
        setTouchEnabled(true);
        item = MenuItemImage::create("btn.png", "btn_p.png", this, menu_selector(Screen::pressed));
        menu = RecordingMenu::create(item, m_journal);
        // The item stays at the menu's origin, so this is also the button's centre: it covers x
        // 334 to 434 and y 487 to 537.
        menu->setPosition(384.0f, 512.0f);
        addChild(menu);
        return true;
    }
    void pressed(Object* sender) {
        EXPECT_EQ(sender, item);
        m_journal->push_back("menu-end");
        if (onPress) onPress();
    }
    void ccTouchesBegan(TouchSet*, Event*) override { m_journal->push_back("layer-began"); }
    void ccTouchesEnded(TouchSet*, Event*) override { m_journal->push_back("layer-end"); }

    MenuItemImage* item = nullptr;
    RecordingMenu* menu = nullptr;
    std::function<void()> onPress;

private:
    Journal* m_journal = nullptr;
    bool* m_destroyed = nullptr;
};

class MenuTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::Harness::registerPicture("btn.png", 100, 50, Color4B{255, 0, 0, 255});
        test::Harness::registerPicture("btn_p.png", 100, 50, Color4B{0, 0, 255, 255});
        test::Harness::registerPicture("other.png", 60, 60, Color4B{0, 255, 0, 255});
        start();
    }
    // Puts a new screen on and empties the journal. A test may call it again; screen then points
    // at the new one, and pointers into the old one must not be used.
    void start() {
        journal.clear();
        Scene* s = Scene::create();
        screen = Screen::create(&journal);
        s->addChild(screen);
        h.runScene(s);
    }
    // Scene points, as the tests reason in them; the harness takes view points (y down).
    void tapAt(Vec2 p) { h.tap(p.x, 1024.0f - p.y); }
    // Scene y grows upwards, so scene (434, 537) is view (434, 487). The id tells one finger from
    // another across down, move and up.
    void downAt(Vec2 p, int id = 0) { h.touchDown(p.x, 1024.0f - p.y, id); }
    void moveTo(Vec2 p, int id = 0) { h.touchMove(p.x, 1024.0f - p.y, id); }
    void upAt(Vec2 p, int id = 0) { h.touchUp(p.x, 1024.0f - p.y, id); }
    [[nodiscard]] int presses() const {
        return static_cast<int>(std::count(journal.begin(), journal.end(), "menu-end"));
    }

    test::Harness h;
    Journal journal;
    Screen* screen = nullptr;
};

TEST_F(MenuTest, TapReachesMenuThenLayerAtBothEnds) {
    tapAt({384.0f, 512.0f});
    EXPECT_EQ(journal, (Journal{"menu-began", "layer-began", "menu-end", "layer-end"}));
}

TEST_F(MenuTest, HitTestFollowsTheItemsOwnSpaceAndClaimConditions) {
    struct Case {
        const char* name;
        std::function<void(Screen*)> setup;
        Vec2 point;
        bool hit;
    };
    const auto none = [](Screen*) {};
    // The points follow from the 100 x 50 button around (384, 512). At scale 2 it reaches x 484,
    // so 474 hits. Turned by 90 it is 50 wide and 100 high: 45 above the centre hits, 45 to the
    // right misses. Squeezed to a height of 0, even its centre misses.
    const Case cases[] = {
        {"centre", none, {384, 512}, true},
        {"right edge, inclusive", none, {434, 537}, true},
        {"just past the edge", none, {434.5f, 512}, false},
        {"scale 2 reaches further", [](Screen* s) { s->item->setScale(2.0f); }, {474, 512}, true},
        {"rotated 90 stands upright", [](Screen* s) { s->item->setRotation(90.0f); }, {384, 557}, true},
        {"rotated 90 is narrow", [](Screen* s) { s->item->setRotation(90.0f); }, {429, 512}, false},
        {"anchor (0.5, 1) hangs below",
         [](Screen* s) {
             // With the anchor at the top edge the item covers y 462 to 512, so 470 is inside it;
             // the next case's 530 is above.
             s->item->setAnchorPoint({0.5f, 1.0f});
         },
         {384, 470},
         true},
        {"anchor (0.5, 1) not above",
         [](Screen* s) {
             s->item->setAnchorPoint({0.5f, 1.0f});
         },
         {384, 530},
         false},
        {"anchor (0.5, 1) turned 180 points up",
         [](Screen* s) {
             s->item->setAnchorPoint({0.5f, 1.0f});
             // The turn goes around the anchor, so the item that hung below y 512 now covers 512
             // to 562, and 540 hits.
             s->item->setRotation(180.0f);
         },
         {384, 540},
         true},
        {"menu moved", [](Screen* s) { s->menu->setPosition(100, 100); }, {100, 100}, true},
        {"item parked off screen", [](Screen* s) { s->item->setPosition(5000, 5000); }, {384, 512}, false},
        {"item squeezed to nothing", [](Screen* s) { s->item->setScaleY(0.0f); }, {384, 512}, false},
        {"invisible item", [](Screen* s) { s->item->setVisible(false); }, {384, 512}, false},
        {"invisible menu", [](Screen* s) { s->menu->setVisible(false); }, {384, 512}, false},
        {"invisible ancestor", [](Screen* s) { s->setVisible(false); }, {384, 512}, false},
        {"disabled item", [](Screen* s) { s->item->setEnabled(false); }, {384, 512}, false},
        {"disabled menu", [](Screen* s) { s->menu->setEnabled(false); }, {384, 512}, false},
    };
    for (const Case& c : cases) {
        start();
        c.setup(screen);
        tapAt(c.point);
        EXPECT_EQ(presses(), c.hit ? 1 : 0) << c.name;
        // The layer under the menu gets every tap either way.
        EXPECT_EQ(journal.back(), "layer-end") << c.name;
    }
}

TEST_F(MenuTest, PressedLookFollowsTheFingerAndTheLiftRechecksTheItem) {
    MenuItemImage* item = screen->item;
    downAt({384, 512});
    EXPECT_TRUE(item->getSelectedImage()->isVisible());
    EXPECT_FALSE(item->getNormalImage()->isVisible());
    // This point is far outside the button, while (390, 520) below is inside it again. The claim
    // survives the trip, so coming back restores the pressed look.
    moveTo({600, 900});
    EXPECT_FALSE(item->getSelectedImage()->isVisible());
    EXPECT_TRUE(item->getNormalImage()->isVisible());
    moveTo({390, 520});
    EXPECT_TRUE(item->getSelectedImage()->isVisible());
    item->setEnabled(false);  // disabled after began: no action at the lift
    // The lift is inside the item, so the disabled state is the one thing that can stop the
    // action.
    upAt({390, 520});
    EXPECT_EQ(presses(), 0);
    EXPECT_FALSE(item->isSelected());

    item->setEnabled(true);
    downAt({384, 512});
    moveTo({600, 900});
    upAt({600, 900});  // lifted away from the item
    EXPECT_EQ(presses(), 0);

    downAt({384, 512});
    // Takes view points directly; 1024 - 512 is 512, so this is the same spot the finger went down
    // on.
    h.touchCancel(384, 512);
    EXPECT_EQ(presses(), 0);
    EXPECT_FALSE(item->isSelected());
}

TEST_F(MenuTest, OneTouchAtATime) {
    downAt({384, 512}, 0);
    // A second finger on the same item gets no claim while the first holds it. Its lift must
    // neither fire the action nor end the first finger's press.
    downAt({390, 512}, 1);
    upAt({390, 512}, 1);
    EXPECT_EQ(presses(), 0);
    EXPECT_TRUE(screen->item->isSelected());
    upAt({384, 512}, 0);
    EXPECT_EQ(presses(), 1);
}

TEST_F(MenuTest, ClaimDroppedWithTheRegistrationLeavesTheMenuUsable) {
    // The touch switch goes off and on while a finger holds the item: that finger's claim is gone, so its
    // lift fires nothing, and the next tap is taken as usual.
    downAt({384, 512});
    screen->menu->setTouchEnabled(false);
    screen->menu->setTouchEnabled(true);
    upAt({384, 512});
    EXPECT_EQ(presses(), 0);
    tapAt({384, 512});
    EXPECT_EQ(presses(), 1);

    // Leaving the scene drops the claim silently and unpresses the item; the lift reaches nobody.
    downAt({384, 512});
    // Running another scene lets go of the old screen and what it owns. The reference keeps the
    // item alive for the checks that follow; screen itself is not used after that.
    RefPtr<MenuItemImage> item = screen->item;
    Scene* next = Scene::create();
    h.runScene(next);
    EXPECT_FALSE(item->isSelected());
    EXPECT_TRUE(item->getNormalImage()->isVisible());
    // The new scene has no layer, and with the journal emptied here anything found in it later
    // could come from the lift alone.
    journal.clear();
    upAt({384, 512});
    EXPECT_TRUE(journal.empty());
}

// Counts its item's presses.
class Counter : public Object {
public:
    void hit(Object*) { ++hits; }
    int hits = 0;
};

TEST_F(MenuTest, TopmostDrawnItemWins) {
    Counter below, above;
    MenuItemImage* a = MenuItemImage::create("btn.png", "btn_p.png", &below, menu_selector(Counter::hit));
    MenuItemImage* b = MenuItemImage::create("other.png", "other.png", &above, menu_selector(Counter::hit));
    // Both items sit at the menu's origin and overlap at the tapped point. With equal z order b,
    // added later, is drawn on top and takes the touch.
    Menu* m = Menu::create(a, b, nullptr);
    m->setPosition(200.0f, 200.0f);
    screen->addChild(m);
    h.step();
    tapAt({200, 200});
    EXPECT_EQ(below.hits, 0);
    EXPECT_EQ(above.hits, 1);
    // The higher z order puts a above b. The counters are not reset, so the second tap adds one to
    // below and leaves above at 1.
    m->reorderChild(a, 1);
    tapAt({200, 200});
    EXPECT_EQ(below.hits, 1);
    EXPECT_EQ(above.hits, 1);
}

// Counts its presses and disables another item.
class Disabler : public Counter {
public:
    void hitAndDisable(Object*) {
        ++hits;
        victim->setEnabled(false);
    }
    // Must be set before the first press, as hitAndDisable uses it without a check.
    MenuItem* victim = nullptr;
};

TEST_F(MenuTest, OverlappingMenusBothFireUnlessTheFirstActionDisablesTheOther) {
    screen->menu->setVisible(false);
    Counter second;
    Disabler first;
    MenuItemImage* front =
        MenuItemImage::create("btn.png", "btn_p.png", &first, menu_selector(Disabler::hitAndDisable));
    MenuItemImage* back = MenuItemImage::create("btn.png", "btn_p.png", &second, menu_selector(Counter::hit));
    for (MenuItem* item : {static_cast<MenuItem*>(front), static_cast<MenuItem*>(back)}) {
        // Each item gets a menu of its own, since within one menu just the topmost item under the
        // finger fires. Here both menus claim the same touch.
        Menu* m = Menu::createWithItem(item);
        m->setPosition(200.0f, 200.0f);
        screen->addChild(m);
    }
    h.step();
    first.victim = back;
    tapAt({200, 200});
    EXPECT_EQ(first.hits, 1);
    // The back item was pressed too, but the front action ran first and disabled it, and the check
    // at the lift then stopped it.
    EXPECT_EQ(second.hits, 0);
    back->setEnabled(true);
    first.victim = front;  // disables only itself now: both fire
    tapAt({200, 200});
    EXPECT_EQ(first.hits, 2);
    EXPECT_EQ(second.hits, 1);
}

TEST_F(MenuTest, EmptyOrOddMenusAreValidAndClaimNothing) {
    Menu* empty = Menu::create();
    ASSERT_NE(empty, nullptr);
    // A plain Node is not a menu item: it is left out with a line in the log, and the menu is
    // still created, with no children.
    Array* odd = Array::createWithObjects(Node::create(), nullptr);
    Menu* fromOdd = Menu::createWithArray(odd);
    ASSERT_NE(fromOdd, nullptr);
    EXPECT_TRUE(h.logged("Menu"));
    EXPECT_EQ(fromOdd->getChildrenCount(), 0u);
    EXPECT_EQ(empty->getPosition(), (Vec2{0, 0}));
    screen->menu->setVisible(false);
    screen->addChild(empty);
    screen->addChild(fromOdd);
    h.step();
    tapAt({384, 512});
    EXPECT_EQ(journal, (Journal{"layer-began", "layer-end"}));
}

TEST_F(MenuTest, ReplacingTheNormalPictureKeepsThePressedOneAndThePlacement) {
    MenuItemImage* item = screen->item;
    item->setScale(2.0f);
    item->setRotation(15.0f);
    item->setTag(7);
    item->setPosition(10.0f, 20.0f);
    // The action is still running when the picture is replaced, so the rotation has moved on from
    // 15 by then. It is read after the step and compared with that value, and the action must go
    // on.
    item->runAction(RotateBy::create(10.0f, 90.0f));
    h.step();
    const float rotation = item->getRotation();
    item->setNormalImage(Sprite::create("other.png"));
    EXPECT_EQ(item->getContentSize(), (Size{60, 60}));
    EXPECT_EQ(item->getNormalImage()->getTexture()->key(), "other.png");
    EXPECT_EQ(item->getSelectedImage()->getTexture()->key(), "btn_p.png");
    EXPECT_EQ(item->getScaleX(), 2.0f);
    EXPECT_EQ(item->getRotation(), rotation);
    EXPECT_EQ(item->getTag(), 7);
    EXPECT_EQ(item->getPosition(), (Vec2{10, 20}));
    EXPECT_EQ(item->numberOfRunningActions(), 1u);
    // The menu's (384, 512) plus the item's own (10, 20) gives its centre, which shows that
    // touches follow the placement with the new picture.
    downAt({394, 532});
    EXPECT_TRUE(item->getSelectedImage()->isVisible());
    EXPECT_FALSE(item->getNormalImage()->isVisible());
    upAt({394, 532});
    EXPECT_EQ(presses(), 1);

    item->setSelectedImage(Sprite::create("missing.png"));  // a missing picture: size 0, still valid
    // The item's size comes from the normal picture, so a pressed picture of size 0 does not
    // shrink it.
    EXPECT_EQ(item->getContentSize(), (Size{60, 60}));
    EXPECT_EQ(item->getSelectedImage()->getContentSize(), (Size{0, 0}));
}

TEST_F(MenuTest, OpacityAndTintReachThePictures) {
    screen->menu->setOpacity(200);
    screen->item->setOpacity(50);
    screen->item->setColor(Color3B{255, 0, 128});
    const DrawList list = Director::shared().collectFrame(768, 1024);
    ASSERT_EQ(list.size(), 1u);  // the pressed picture is hidden
    // The opacities of menu and item multiply: 200 * 50 / 255 is about 39.2, and the tolerance of
    // 1 allows for rounding to a byte.
    EXPECT_NEAR(list[0].color.a, 200 * 50 / 255.0, 1.0);
    EXPECT_EQ(list[0].color.g, 0);
    EXPECT_NEAR(list[0].color.b, 128, 1.0);
}

TEST_F(MenuTest, ActionThatReplacesTheSceneLetsTheOldLayerFinishTheTouch) {
    bool oldGone = false;
    Scene* old = Scene::create();
    Screen* first = Screen::create(&journal, &oldGone);
    old->addChild(first);
    h.runScene(old);
    journal.clear();
    Journal nextJournal;
    // Runs inside the lift, between the menu's action and the layer's own end of touch. The new
    // screen writes to a journal of its own, so touches reaching it cannot be mistaken for the old
    // one's.
    first->onPress = [&] {
        Scene* next = Scene::create();
        next->addChild(Screen::create(&nextJournal));
        Director::shared().replaceScene(next);
    };
    tapAt({384, 512});
    EXPECT_EQ(journal, (Journal{"menu-began", "layer-began", "menu-end", "layer-end"}));
    // replaceScene only asks for the change. The old scene stays running until the next step, so
    // its layer can still receive layer-end; that step then makes the switch and destroys the old
    // screen.
    EXPECT_EQ(h.runningScene(), old);
    EXPECT_FALSE(oldGone);
    h.step();
    EXPECT_TRUE(oldGone);
    ASSERT_NE(h.runningLayer<Screen>(), nullptr);
    EXPECT_TRUE(h.runningLayer<Screen>()->isRunning());
    tapAt({384, 512});
    EXPECT_EQ(nextJournal, (Journal{"menu-began", "layer-began", "menu-end", "layer-end"}));
}

TEST_F(MenuTest, ScreenshotShowsTheButton) {
    const std::string path = h.saveScreenshot("menu_button.png");
    ASSERT_FALSE(path.empty());
    const Image img = Image::loadPng(path);
    ASSERT_EQ(img.width, 768);
    ASSERT_EQ(img.height, 1024);
    // Points at the four bytes of a pixel, red first, with rows counted from the top: (10, 10)
    // starts at (10 * 768 + 10) * 4 = 30760. The pointer is valid as long as img is.
    const auto at = [&](int x, int y) {
        return &img.rgba[(static_cast<std::size_t>(y) * 768u + static_cast<std::size_t>(x)) * 4u];
    };
    EXPECT_EQ(at(384, 512)[0], 255);  // the red button at the centre
    EXPECT_EQ(at(384, 512)[2], 0);
    EXPECT_EQ(at(10, 10)[0], 0);  // black elsewhere
}

}  // namespace
