// The seeded 768 x 1024 scenes the rasterizer is measured and checked on: a salon frame and its parts
// (full-window pictures, buttons, scaled sprites, rotated strands, tiny sprites), built once for both.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/RefPtr.h"
#include "engine/render/DrawList.h"
#include "engine/render/Image.h"
#include "engine/render/Texture.h"

namespace rscene {

constexpr int kWidth = 768;
constexpr int kHeight = 1024;
constexpr std::int64_t kSeed = 20261226;

enum class SubScene { FullWindow, Buttons, ScaledSprites, RotatedStrands, TinySprites, Salon };
inline constexpr SubScene kAllSubScenes[] = {SubScene::FullWindow,     SubScene::Buttons,     SubScene::ScaledSprites,
                                             SubScene::RotatedStrands, SubScene::TinySprites, SubScene::Salon};

// Short name used in benchmark and file names ("salon", "strands", ...).
[[nodiscard]] const char* subSceneName(SubScene s);

// One sprite as placed: a whole texture centred at (x, y) canvas pixels, scaled, turned clockwise on
// screen, optionally mirrored. Kept beside the draw command for peers that take these parameters.
struct Placement {
    int texture = 0;  // index into Scene::textures
    float x = 0, y = 0;
    float scaleX = 1, scaleY = 1;
    float degrees = 0;
    bool flipX = false;
    eng::Color4B color;  // tint and opacity, straight
};

struct Scene {
    SubScene kind = SubScene::Salon;
    std::vector<eng::Image> images;                   // the pictures, straight alpha
    std::vector<eng::RefPtr<eng::Texture>> textures;  // the same, premultiplied, kept alive by the scene
    std::vector<Placement> placements;                // in drawing order
    eng::DrawList list;                               // one command per placement
    std::size_t coveredPixels = 0;                    // pixel centres inside a quad, summed over commands
};

// The sub-scene built from seed; the same seed gives the same scene everywhere.
[[nodiscard]] Scene makeScene(SubScene which, std::int64_t seed = kSeed);

// The draw command of a placement of a texture of size w x h.
[[nodiscard]] eng::DrawCommand commandFor(const Placement& p, const eng::Texture* texture);

// FNV-1a over the bytes, for comparing frames by checksum.
[[nodiscard]] std::uint64_t checksum(const std::vector<std::uint8_t>& bytes);

}  // namespace rscene
