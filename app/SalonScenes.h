// The front end's one way into the salons: declared here, defined by the salon library, so that no
// front-end screen includes a salon header.
#pragma once

namespace eng {
class Scene;
}

// A new scene holding the salon of the animal at selection index animalIndex (0 cat .. 7 tiger), as the
// salon classes' scene() makes it; an empty scene for any other index (logged).
eng::Scene* salonScene(int animalIndex);
