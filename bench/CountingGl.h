// A GLES 2 call table that executes nothing and counts the calls, so that a benchmark times our own
// work for a frame (its vertex data and the calls it issues) without the driver's.
#pragma once

#include <cstdint>

#include "engine/render/gles/GlApi.h"

namespace gbench {

// The table; names it hands out are fresh numbers, every shader compiles and links.
[[nodiscard]] const eng::GlApi& countingGl();
// Calls made through it so far.
[[nodiscard]] std::uint64_t countedGlCalls();

}  // namespace gbench
