// A gesture layer that writes every hook it receives into a list of lines, for the salon's tests.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "engine/base/ZeroedCreate.h"
#include "engine/ui/Menu.h"
#include "salon/core/XTLayer.h"

class RecordingLayer : public XTLayer {
public:
    static RecordingLayer* create() { return eng::createZeroed<RecordingLayer>(); }

    bool init() override {
        if (!XTLayer::init()) return false;
        setTouchEnabled(true);
        return true;
    }

    std::vector<std::string> events;
    // When set, a began notes first whether this menu already holds the touch.
    const eng::Menu* watchedMenu = nullptr;

    // A menu action that notes that it ran.
    void pressAction(eng::Object*) { events.emplace_back("action"); }

    void xtTouchesBegan(eng::Vec2 p) override {
        if (watchedMenu && watchedMenu->getSelectedItem()) events.emplace_back("menu claimed");
        add("began", p);
    }
    void xtTouchesMoved(eng::Vec2 p) override { add("moved", p); }
    void xtTouchesEnded(eng::Vec2 p) override { add("ended", p); }
    void xtTouchesBegan(eng::TouchSet*, eng::Event*) override { events.emplace_back("began set"); }
    void xtTouchesMoved(eng::TouchSet*, eng::Event*) override { events.emplace_back("moved set"); }
    void xtTouchesEnded(eng::TouchSet*, eng::Event*) override { events.emplace_back("ended set"); }
    void xtTapGesture(eng::Vec2 p) override { add("tap", p); }
    void xtDoubleTapGesture(eng::Vec2 p) override { add("double", p); }
    void xtLongTapGesture(eng::Vec2 p) override { add("long", p); }
    void xtSwipeGesture(XTTouchDirection d, float distance, float speed) override {
        char line[96];
        std::snprintf(line, sizeof line, "swipe %d %g %g", static_cast<int>(d), static_cast<double>(distance),
                      static_cast<double>(speed));
        events.emplace_back(line);
    }

    // The events that are gestures (tap, double, long, swipe), without the touch hooks.
    [[nodiscard]] std::vector<std::string> gestures() const {
        std::vector<std::string> out;
        for (const std::string& e : events)
            if (e.rfind("tap", 0) == 0 || e.rfind("double", 0) == 0 || e.rfind("long", 0) == 0 ||
                e.rfind("swipe", 0) == 0)
                out.push_back(e);
        return out;
    }

private:
    template <class T, class... Args>
    friend T* eng::createZeroed(Args&&... args);
    RecordingLayer() = default;

    void add(const char* what, eng::Vec2 p) {
        char line[96];
        std::snprintf(line, sizeof line, "%s %g,%g", what, static_cast<double>(p.x), static_cast<double>(p.y));
        events.emplace_back(line);
    }
};
