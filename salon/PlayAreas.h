// The eight salon screens: each binds one animal's profile and strand storage to the one salon layer,
// and has the screen's static create and scene.
#pragma once

#include "engine/base/ZeroedCreate.h"
#include "engine/scene/Scene.h"
#include "salon/PlayArea.h"

// The salon layer of animal A; Self is the animal's own class (the screen the harness observes).
template <class Self, Animal A>
class PlayArea_Of : public PlayArea {
public:
    static constexpr int Hair_Count_Of = kHairCounts[static_cast<int>(A)];

    // A new, initialised salon (autoreleased), zero-filled before construction; null when init fails.
    static Self* create() { return eng::createZeroed<Self>(); }
    // A new scene holding a new salon as its only child (z 0); empty when the salon's init failed.
    static eng::Scene* scene() {
        eng::Scene* s = eng::Scene::create();
        if (Self* layer = create()) s->addChild(layer, 0);
        return s;
    }

protected:
    PlayArea_Of() : PlayArea(animalProfile(A)) { bindStrands(m_strands); }

private:
    Strand_Storage<Hair_Count_Of> m_strands;
};

#define SALON_PLAY_AREA(Name, AnimalValue)                     \
    class Name final : public PlayArea_Of<Name, AnimalValue> { \
        template <class T, class... Args>                      \
        friend T* eng::createZeroed(Args&&... args);           \
        Name() = default;                                      \
    }

SALON_PLAY_AREA(Cat_PlayArea, Animal::Cat);
SALON_PLAY_AREA(Donkey_PlayArea, Animal::Donkey);
SALON_PLAY_AREA(Frog_PlayArea, Animal::Frog);
SALON_PLAY_AREA(Mouse_PlayArea, Animal::Mouse);
SALON_PLAY_AREA(Panda_PlayArea, Animal::Panda);
SALON_PLAY_AREA(Pig_PlayArea, Animal::Pig);
SALON_PLAY_AREA(Sheep_PlayArea, Animal::Sheep);
SALON_PLAY_AREA(Tiger_PlayArea, Animal::Tiger);

#undef SALON_PLAY_AREA
