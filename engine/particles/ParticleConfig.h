// The look and emission of a particle system, as read from an XML property list of the kind particle
// editors export (one dictionary of <key>/<real|integer|string> pairs), or set up by a preset.
#pragma once

#include <optional>
#include <string>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

namespace eng {

struct ParticleConfig {
    static constexpr int kMaxParticlesLimit = 10000;

    int maxParticles = 0;                 // alive at most, 0..kMaxParticlesLimit
    float duration = -1.0f;               // emission time in seconds; < 0 forever
    int emitterType = 0;                  // 0 gravity mode (the only one drawn); radius keys are read as data
    int positionType = 0;                 // 0 free: particles stay where they were emitted when the node moves
    float life = 0.0f, lifeVar = 0.0f;    // seconds, >= 0
    float rate = 0.0f;                    // emissionRate key, particles per second; 0: none given
    float angle = 0.0f, angleVar = 0.0f;  // degrees counter-clockwise from +x
    float speed = 0.0f, speedVar = 0.0f;  // points per second
    Vec2 gravity;                         // points per second squared
    float radialAccel = 0.0f, radialAccelVar = 0.0f;  // along the line from the emitter
    float tangentialAccel = 0.0f, tangentialAccelVar = 0.0f;
    Vec2 sourcePosition;     // the node's position, raw points
    Vec2 sourcePositionVar;  // spread around the emitter
    float startSize = 0.0f, startSizeVar = 0.0f, finishSize = 0.0f, finishSizeVar = 0.0f;
    float rotationStart = 0.0f, rotationStartVar = 0.0f, rotationEnd = 0.0f, rotationEndVar = 0.0f;
    Color4F startColor{0, 0, 0, 0}, startColorVar{0, 0, 0, 0}, finishColor{0, 0, 0, 0}, finishColorVar{0, 0, 0, 0};
    float maxRadius = 0.0f, maxRadiusVar = 0.0f, minRadius = 0.0f, minRadiusVar = 0.0f;
    float rotatePerSecond = 0.0f, rotatePerSecondVar = 0.0f;
    int blendSource = 770, blendDestination = 771;  // GL numbers; destination 1 means additive
    std::string textureFileName;

    // Particles per second: the file's emissionRate when it gives one, else maxParticles / life (0 when life is 0).
    [[nodiscard]] float emissionRate() const {
        if (rate > 0.0f) return rate;
        return life > 0.0f ? static_cast<float>(maxParticles) / life : 0.0f;
    }
    [[nodiscard]] bool additive() const { return blendDestination == 1; }

    // Reads a description file (a full path). Missing keys read as 0, NaN and infinities as 0, counts and
    // lives are clamped, unknown keys are ignored. A missing or malformed file logs one line and gives nothing.
    [[nodiscard]] static std::optional<ParticleConfig> loadFile(const std::string& path);
    // The same from text in memory; nameForLog names it in the log line.
    [[nodiscard]] static std::optional<ParticleConfig> parse(const std::string& xml, const std::string& nameForLog);
};

}  // namespace eng
