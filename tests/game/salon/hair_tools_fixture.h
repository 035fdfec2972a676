// A salon with a hair tool in hand, for the tests of the tools that work on the strands: strands put out
// of the probe's reach, strokes at points of the layer, the falling pieces and the face's current loop.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "engine/actions/Animation.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "tests/game/salon/salon_fixture.h"

template <class Salon>
struct HairTools : OpenSalon<Salon> {
    using OpenSalon<Salon>::OpenSalon;
    using OpenSalon<Salon>::salon;

    // Moves every long strand but those in keep where no probe reaches, so only the kept ones can be hit.
    void keepOnly(std::initializer_list<int> keep) {
        for (int i = 0; i < salon->hairCount(); ++i) {
            bool kept = false;
            for (int k : keep) kept = kept || k == i;
            if (!kept) salon->Hair_Long[i]->setPosition(Hidden_Position);
        }
    }
    // The root of strand i (its long sprite's position), layer points.
    [[nodiscard]] eng::Vec2 root(int i) const { return salon->Hair_Long[i]->getPosition(); }
    // A point dy points straight above strand i's root.
    [[nodiscard]] eng::Vec2 above(int i, float dy) const { return root(i) + eng::Vec2{0.0f, dy}; }

    // One touch with a single move: down at p, moved to p, lifted at p.
    void stroke(eng::Vec2 p) {
        this->downAt(p);
        this->moveTo(p);
        this->upAt(p);
    }

    // The falling pieces now on the salon layer (falling-snow systems at z 4), in drawing order.
    [[nodiscard]] std::vector<eng::ParticleSystem*> pieces() const {
        std::vector<eng::ParticleSystem*> out;
        for (eng::Node* child : salon->getChildren())
            if (auto* p = dynamic_cast<eng::ParticleSystem*>(child); p && child->getZOrder() == 4) out.push_back(p);
        return out;
    }

    // The first picture of the face's current loop, e.g. "cat_Weird_face1.png".
    [[nodiscard]] std::string faceLoop() const {
        const eng::Animation* a = salon->Face_Animation;
        if (!a || a->frameCount() == 0 || !a->frameAt(0)) return "";
        return a->frameAt(0)->key();
    }
    // The picture a sprite shows now, or "" without one.
    [[nodiscard]] static std::string pictureOf(const eng::Sprite* sprite) {
        return sprite->getTexture() ? sprite->getTexture()->key() : "";
    }
};
