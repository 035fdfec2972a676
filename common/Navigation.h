// The ways between the game's screens: home, the animal selection and the salons. Each screen's scene is
// made by the layer that owns it (app/ home and selection, salon/ the salons), so no screen includes
// another's header; every move goes through one guard, so a frame asks for one new scene at most.
#pragma once

namespace eng {
class Scene;
}

// The animals, and so the salons, in selection order (0 cat .. 7 tiger).
inline constexpr int kAnimalCount = 8;

// A new home scene (app/HelloWorld.cpp).
[[nodiscard]] eng::Scene* homeScene();
// A new animal selection scene, at page 1 (app/Level_Screen.cpp).
[[nodiscard]] eng::Scene* selectionScene();
// A new scene holding the salon of the animal at selection index animalIndex, as the salon classes'
// scene() makes it; an empty scene for any other index, logged (salon/PlayAreas.cpp).
[[nodiscard]] eng::Scene* salonScene(int animalIndex);

// True once a screen has asked for a new scene in this frame; it replaces the running one at the next
// frame boundary. Until then every move does nothing (one request a frame, the first wins), and a screen
// tests this before what goes with its move (a click, log lines, host calls).
[[nodiscard]] bool sceneRequested();

// The moves: each builds its scene and asks the director to switch to it, unless sceneRequested(), when
// it builds nothing. True when it asked.
bool goHome();
bool goToSelection();
bool goToSalon(int animalIndex);
