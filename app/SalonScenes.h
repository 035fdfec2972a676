// The eight salon scenes the animal selection opens. Stand-ins until the salon classes exist: each is
// an empty salon screen that sends its hit and goes back to the selection on the back key.
#pragma once

#include "engine/scene/Scene.h"

#if __has_include("salon/PlayAreas.h")
#include "salon/PlayAreas.h"
#else
namespace salon_standin {

// A salon screen without content: sends the animal's hit ("<Animal>PlayArea"), back key to the selection.
eng::Scene* playAreaScene(const char* screenName);

template <const char* ScreenName>
struct PlayArea {
    static eng::Scene* scene() { return playAreaScene(ScreenName); }
};

inline constexpr char kCat[] = "CatPlayArea";
inline constexpr char kDonkey[] = "DonkeyPlayArea";
inline constexpr char kFrog[] = "FrogPlayArea";
inline constexpr char kMouse[] = "MousePlayArea";
inline constexpr char kPanda[] = "PandaPlayArea";
inline constexpr char kPig[] = "PigPlayArea";
inline constexpr char kSheep[] = "SheepPlayArea";
inline constexpr char kTiger[] = "TigerPlayArea";

}  // namespace salon_standin

using Cat_PlayArea = salon_standin::PlayArea<salon_standin::kCat>;
using Donkey_PlayArea = salon_standin::PlayArea<salon_standin::kDonkey>;
using Frog_PlayArea = salon_standin::PlayArea<salon_standin::kFrog>;
using Mouse_PlayArea = salon_standin::PlayArea<salon_standin::kMouse>;
using Panda_PlayArea = salon_standin::PlayArea<salon_standin::kPanda>;
using Pig_PlayArea = salon_standin::PlayArea<salon_standin::kPig>;
using Sheep_PlayArea = salon_standin::PlayArea<salon_standin::kSheep>;
using Tiger_PlayArea = salon_standin::PlayArea<salon_standin::kTiger>;
#endif
