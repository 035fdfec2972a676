// The salons' scene by selection index, the navigation's way into them (common/Navigation.h).
#include "salon/PlayAreas.h"

#include "common/Navigation.h"
#include "engine/base/Log.h"

// Picks a scene maker from a table and calls only that one; an index outside the table is logged
// and gets a bare scene.
eng::Scene* salonScene(int animalIndex) {
    using Maker = eng::Scene* (*)();
    // Position is the index, so 0 opens Cat and 7 Tiger; a missing entry would compile as a null
    // pointer.
    static constexpr Maker kScenes[kAnimalCount] = {
        &Cat_PlayArea::scene,   &Donkey_PlayArea::scene, &Frog_PlayArea::scene,  &Mouse_PlayArea::scene,
        &Panda_PlayArea::scene, &Pig_PlayArea::scene,    &Sheep_PlayArea::scene, &Tiger_PlayArea::scene};
    if (animalIndex < 0 || animalIndex >= kAnimalCount) {
        eng::log("salonScene: no animal %d", animalIndex);
        return eng::Scene::create();
    }
    return kScenes[animalIndex]();
}
