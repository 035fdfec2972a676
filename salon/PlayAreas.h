// The eight salon screens: each binds one animal's profile and strand storage to the one salon layer,
// and has the screen's static create and scene.
#pragma once

#include "engine/base/ZeroedCreate.h"
#include "engine/scene/Scene.h"
#include "salon/core/PlayArea.h"

// The salon layer of animal A; Self is the animal's own class (the screen the harness observes).
template <class Self, Animal A>
class PlayArea_Of : public PlayArea {
public:
    static constexpr int Hair_Count_Of = kHairCounts[static_cast<int>(A)];

    // A new, initialised salon (autoreleased), zero-filled before construction; null when init fails.
    static Self* create() { return eng::createZeroed<Self>(); }
    // A new scene holding a new salon as its only child (z 0); empty when the salon's init failed.
    static eng::Scene* scene() { return eng::Scene::createWithLayer(create()); }

protected:
    PlayArea_Of() : PlayArea(animalProfile(A)) { bindStrands(m_strands); }

private:
    Strand_Storage<Hair_Count_Of> m_strands;
};

class Cat_PlayArea final : public PlayArea_Of<Cat_PlayArea, Animal::Cat> {
    template <class T, class... Args>
    friend T* eng::createZeroed(Args&&... args);
    Cat_PlayArea() = default;
};

class Donkey_PlayArea final : public PlayArea_Of<Donkey_PlayArea, Animal::Donkey> {
    template <class T, class... Args>
    friend T* eng::createZeroed(Args&&... args);
    Donkey_PlayArea() = default;
};

class Frog_PlayArea final : public PlayArea_Of<Frog_PlayArea, Animal::Frog> {
    template <class T, class... Args>
    friend T* eng::createZeroed(Args&&... args);
    Frog_PlayArea() = default;
};

class Mouse_PlayArea final : public PlayArea_Of<Mouse_PlayArea, Animal::Mouse> {
    template <class T, class... Args>
    friend T* eng::createZeroed(Args&&... args);
    Mouse_PlayArea() = default;
};

class Panda_PlayArea final : public PlayArea_Of<Panda_PlayArea, Animal::Panda> {
    template <class T, class... Args>
    friend T* eng::createZeroed(Args&&... args);
    Panda_PlayArea() = default;
};

class Pig_PlayArea final : public PlayArea_Of<Pig_PlayArea, Animal::Pig> {
    template <class T, class... Args>
    friend T* eng::createZeroed(Args&&... args);
    Pig_PlayArea() = default;
};

class Sheep_PlayArea final : public PlayArea_Of<Sheep_PlayArea, Animal::Sheep> {
    template <class T, class... Args>
    friend T* eng::createZeroed(Args&&... args);
    Sheep_PlayArea() = default;
};

class Tiger_PlayArea final : public PlayArea_Of<Tiger_PlayArea, Animal::Tiger> {
    template <class T, class... Args>
    friend T* eng::createZeroed(Args&&... args);
    Tiger_PlayArea() = default;
};
