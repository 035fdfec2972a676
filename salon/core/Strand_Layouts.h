// The eight animals' strand tables: the design point of every strand root, in strand order (build order).
// Defined beside this header (Strand_Layouts.cpp), with the profiles that point their Hair_Points at it.
#pragma once

#include "engine/base/Geometry.h"
#include "salon/core/Animal_Profile.h"

// One root per strand, whole design units on the 768 x 1024 grid (y grows upward); entry i is strand i.
extern const eng::Vec2 kCatHairPoints[kHairCounts[static_cast<int>(Animal::Cat)]];
extern const eng::Vec2 kDonkeyHairPoints[kHairCounts[static_cast<int>(Animal::Donkey)]];
extern const eng::Vec2 kFrogHairPoints[kHairCounts[static_cast<int>(Animal::Frog)]];
extern const eng::Vec2 kMouseHairPoints[kHairCounts[static_cast<int>(Animal::Mouse)]];
extern const eng::Vec2 kPandaHairPoints[kHairCounts[static_cast<int>(Animal::Panda)]];
extern const eng::Vec2 kPigHairPoints[kHairCounts[static_cast<int>(Animal::Pig)]];
extern const eng::Vec2 kSheepHairPoints[kHairCounts[static_cast<int>(Animal::Sheep)]];
extern const eng::Vec2 kTigerHairPoints[kHairCounts[static_cast<int>(Animal::Tiger)]];
