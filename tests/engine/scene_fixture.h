// Shared by the scene tests: a clean director with a running scene, and a minimal timed action.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/Action.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"

namespace scenetest {

// Records the progress it was given and the frame of each update; writes u into the target's x scale.
class ProbeAction : public eng::FiniteTimeAction {
public:
    static ProbeAction* create(float seconds) {
        return static_cast<ProbeAction*>((new ProbeAction(seconds))->autorelease());
    }
    void startWithTarget(eng::Node* target) override {
        eng::FiniteTimeAction::startWithTarget(target);
        ++starts;
        updates.clear();
    }
    void update(float u) override {
        updates.push_back(u);
        lastFrame = eng::Director::shared().frameCount();
        getTarget()->setScaleX(u);
    }
    int starts = 0;
    std::vector<float> updates;
    std::uint64_t lastFrame = 0;

private:
    explicit ProbeAction(float seconds) : eng::FiniteTimeAction(seconds) {}
};

class SceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::Director::shared().reset();
        eng::Director::shared().setFrameSize(768, 1024);
    }
    void TearDown() override { eng::Director::shared().reset(); }

    // Runs a fresh scene and steps once so that it is running; returns it.
    eng::Scene* runScene() {
        eng::Scene* s = eng::Scene::create();
        eng::Director::shared().runWithScene(s);
        eng::Director::shared().step();
        return s;
    }
    static void steps(int n) {
        for (int i = 0; i < n; ++i) eng::Director::shared().step();
    }
};

}  // namespace scenetest
