// MenuPanel over a gesture layer: a tap on its item reaches the item's action and the layer, in the
// order menu, layer began, action, layer ended; a panel that cannot take the touch leaves it to the layer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Array.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/ui/MenuItemImage.h"
#include "salon/core/MenuPanel.h"
#include "salon/core/PlayArea.h"
#include "tests/game/salon/recording_layer.h"
#include "tests/support/Harness.h"

namespace {

using Events = std::vector<std::string>;

// The log is compared whole, so a missing, extra or reordered event fails the case. The menu
// claims the touch first, yet the layer still gets its began, and the action fires before the
// layer's ended.
const Events kBoth = {"menu claimed", "began 400,524", "began set", "action", "ended 400,524", "ended set"};
// A menu that does not claim the touch changes nothing for the layer, which logs the same four
// events as in kBoth.
const Events kLayerOnly = {"began 400,524", "began set", "ended 400,524", "ended set"};

// Plain, ItemDisabled, PanelDisabled and Parked build the same MenuPanel with one item; the last
// three then change one thing each, so a differing log points at that change.
enum class Panel_Setup { Plain, ItemDisabled, PanelDisabled, Parked, Empty, EngineMenu };

TEST(MenuPanel, ATapReachesTheItemAndTheLayerUnder) {
    struct Case {
        const char* what;
        Panel_Setup setup;
        Events events;
    };
    const Case cases[] = {
        {"enabled item", Panel_Setup::Plain, kBoth},
        {"disabled item", Panel_Setup::ItemDisabled, kLayerOnly},
        {"disabled panel", Panel_Setup::PanelDisabled, kLayerOnly},
        {"panel parked at the hiding point", Panel_Setup::Parked, kLayerOnly},
        {"empty panel", Panel_Setup::Empty, kLayerOnly},
        {"the engine's plain menu behaves alike", Panel_Setup::EngineMenu, kBoth},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        eng::test::Harness h;
        eng::test::Harness::registerPicture("Btn_Test.png", 100, 100, {255, 0, 0, 255});
        eng::Scene* scene = eng::Scene::create();
        RecordingLayer* layer = RecordingLayer::create();
        scene->addChild(layer);
        // The layer is the item's target, so the press lands in the same log as the touches and
        // their order can be compared. The Empty setup makes the item too but puts it in no menu.
        eng::MenuItemImage* item = eng::MenuItemImage::create("Btn_Test.png", "Btn_Test.png", layer,
                                                              menu_selector(RecordingLayer::pressAction));
        eng::Menu* menu = nullptr;
        switch (c.setup) {
            case Panel_Setup::Empty:
                menu = MenuPanel::create();
                break;
            case Panel_Setup::EngineMenu:
                menu = eng::Menu::create(item, nullptr);
                break;
            default:
                menu = MenuPanel::create(item, nullptr);
                break;
        }
        ASSERT_NE(menu, nullptr);
        menu->setPosition(400.0f, 500.0f);
        if (c.setup == Panel_Setup::ItemDisabled) item->setEnabled(false);
        if (c.setup == Panel_Setup::PanelDisabled) menu->setEnabled(false);
        // This has to follow the common setPosition above, which would otherwise bring the panel
        // back under the finger.
        if (c.setup == Panel_Setup::Parked) menu->setPosition(Hidden_Position);
        layer->addChild(menu, 8);
        layer->watchedMenu = menu;
        h.runScene(scene);
        // Holds in every setup, so a kLayerOnly result means the registered menu declined the
        // touch, not that it was never asked.
        EXPECT_TRUE(eng::TouchDispatcher::shared().isRegistered(menu));

        // The tap's y counts down from the top and the logged y up from the bottom: 1024 - 500 =
        // 524, which is still on the 100-point-high item centred at y 500.
        h.tap(400.0f, 500.0f);
        EXPECT_EQ(layer->events, c.events);
    }
}

TEST(MenuPanel, CreatorsTakeTheItemsUpToTheFirstNull) {
    eng::test::Harness h;
    const auto item = [] { return eng::MenuItemImage::create("a.png", "a.png"); };
    struct Case {
        const char* what;
        MenuPanel* panel;
        std::size_t items;
    };
    // The first list has an item after its null, and a count of 2 rather than 3 shows that it is
    // ignored.
    const Case cases[] = {
        {"list", MenuPanel::create(item(), item(), nullptr, item()), 2},
        {"list starting with null", MenuPanel::create(nullptr, item(), nullptr), 0},
        {"empty", MenuPanel::create(), 0},
        {"array", MenuPanel::createWithArray(eng::Array::createWithObjects(item(), nullptr)), 1},
        {"no array", MenuPanel::createWithArray(nullptr), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NE(c.panel, nullptr);
        EXPECT_EQ(c.panel->getChildren().size(), c.items);
        EXPECT_EQ(c.panel->getTouchPriority(), -128);  // set by the menu's init, not used to register
    }

    // A failing menu initialisation gives null from every creator, and the half-made panel is gone.
    h.step();
    // The baseline is taken after a frame has run, so that parentless panels from the table are
    // not released later and counted as a difference.
    const int nodes = eng::Node::live();
    // Takes a callable because the failure must be armed before the creator runs; a panel passed
    // as an argument would already be built.
    const auto failing = [](auto make) {
        eng::Layer::failNextInits(1);
        return make();
    };
    EXPECT_EQ(failing([&] { return MenuPanel::create(item(), nullptr); }), nullptr);
    EXPECT_EQ(failing([] { return MenuPanel::create(); }), nullptr);
    EXPECT_EQ(failing([] { return MenuPanel::createWithArray(nullptr); }), nullptr);
    h.step();
    // An equal count covers the item made inside the first lambda as well as the three failed
    // panels.
    EXPECT_EQ(eng::Node::live(), nodes);
}

}  // namespace
