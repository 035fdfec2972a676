/*
 * Routes each move through the director's pending scene, which doubles as the guard: once one is
 * set, further moves return false. Makers are passed as functions, so a refused move builds no
 * scene.
 */
#include "common/Navigation.h"

#include "engine/scene/Director.h"

namespace {

bool requestScene(eng::Scene* (*make)()) {
    if (sceneRequested()) return false;
    eng::Director::shared().replaceScene(make());
    return true;
}

}  // namespace

bool sceneRequested() {
    return eng::Director::shared().getPendingScene() != nullptr;
}

bool goHome() {
    return requestScene(&homeScene);
}

bool goToSelection() {
    return requestScene(&selectionScene);
}

bool goToSalon(int animalIndex) {
    // Repeats the guard because requestScene only takes makers without arguments.
    if (sceneRequested()) return false;
    eng::Director::shared().replaceScene(salonScene(animalIndex));
    return true;
}
