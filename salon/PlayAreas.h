// The eight salon screens: each binds one animal's profile and strand storage to the one salon layer,
// and has the screen's static create and scene.
#pragma once

#include "engine/base/ZeroedCreate.h"
#include "engine/scene/Screen.h"
#include "salon/core/PlayArea.h"

// The salon layer of animal A; Self is the animal's own class (the screen the harness observes). Its
// create() and scene() come from eng::Screen.
template <class Self, Animal A>
class PlayArea_Of : public eng::Screen<Self, PlayArea> {
public:
    static constexpr int Hair_Count_Of = kHairCounts[static_cast<int>(A)];

protected:
    PlayArea_Of() : eng::Screen<Self, PlayArea>(animalProfile(A)) { this->bindStrands(m_strands); }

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
