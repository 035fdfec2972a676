#include "salon/core/PlayArea.h"

PlayArea::PlayArea(const Animal_Profile& profile) : m_profile(&profile) {}

// The retained strand loops go with the animal's strand storage and Water_Drop_Animate with its field,
// each exactly once; the nodes belong to the scene graph and are only dropped.
PlayArea::~PlayArea() = default;
