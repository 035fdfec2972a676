// Stand-ins for the eight salon scenes the animal selection opens, until the salon classes exist: each
// is an empty salon screen that sends its hit and goes back to the selection on the back key.
#pragma once

#include "engine/scene/Scene.h"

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

