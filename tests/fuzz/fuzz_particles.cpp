// Fuzz target: the particle description parser on any text, and a second of the system it describes.
// Every value read is finite, counts are within their limits, and stepping the system keeps its particles
// within the count.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/base/Log.h"
#include "engine/base/Object.h"
#include "engine/particles/ParticleConfig.h"
#include "engine/particles/ParticleSystem.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = (eng::setLogSink([](std::string_view) {}), true);
    (void)quiet;
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::optional<eng::ParticleConfig> config = eng::ParticleConfig::parse(text, "fuzz.plist");
    if (!config) return 0;
    const eng::ParticleConfig& c = *config;
    for (float v : {c.duration, c.life, c.lifeVar, c.rate, c.angle, c.speed, c.gravity.x, c.gravity.y, c.startSize,
                    c.finishSize, c.startColor.r, c.finishColor.a, c.sourcePosition.x, c.sourcePositionVar.y})
        if (!std::isfinite(v)) std::abort();
    if (c.maxParticles < 0 || c.maxParticles > eng::ParticleConfig::kMaxParticlesLimit || c.life < 0) std::abort();

    eng::ParticleSystem* system = eng::ParticleSystem::createWithConfig(c);
    for (int frame = 0; frame < 60; ++frame) {
        system->update(1.0f / 60.0f);
        if (system->particleCount() > static_cast<std::size_t>(c.maxParticles)) std::abort();
    }
    eng::AutoreleasePool::shared().drain();
    return 0;
}
