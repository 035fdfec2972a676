// A node that emits and draws particles: made from a description file (runs as the file says, never
// removes itself) or as falling snow (given count, texture, gravity and duration; removes itself when done).
#pragma once

#include <string>
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/particles/ParticleConfig.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

namespace eng {

class ParticleSystem : public Node, private LiveCounter<ParticleSystem> {
public:
    using LiveCounter<ParticleSystem>::live;

    // A system from a description file read through the host's resource reader when one is set, else
    // looked up through FileUtils (autoreleased, never null). The file
    // sets the node's position; a missing or unloadable picture gives a 1x1 white texture; a missing or
    // malformed file logs one line and gives a valid system that emits nothing.
    static ParticleSystem* createFromFile(const std::string& name);
    // Falling snow of totalCount particles (autoreleased): life 1 s, speed 0, size 8 points, opaque white,
    // rate totalCount / duration, first particle at once. Give it a texture, gravity and duration.
    static ParticleSystem* createSnow(int totalCount);
    // A system from a ready configuration (autoreleased); the node position is left alone.
    static ParticleSystem* createWithConfig(const ParticleConfig& config);
    ~ParticleSystem() override;

    // The particle picture, retained (a cache purge cannot free it); null draws nothing.
    void setTexture(Texture* texture);
    [[nodiscard]] Texture* getTexture() const { return m_texture.get(); }
    // Points per second squared, in the node's units.
    void setGravity(Vec2 g) { m_config.gravity = g; }
    [[nodiscard]] Vec2 getGravity() const { return m_config.gravity; }
    // Emission time in seconds; < 0 forever.
    void setDuration(float seconds) { m_config.duration = seconds; }
    [[nodiscard]] float getDuration() const { return m_config.duration; }

    [[nodiscard]] const ParticleConfig& config() const { return m_config; }
    // Particles per second.
    [[nodiscard]] float emissionRate() const;
    [[nodiscard]] int totalParticles() const { return m_config.maxParticles; }
    [[nodiscard]] std::size_t particleCount() const { return m_particles.size(); }
    // True until the emission time is over.
    [[nodiscard]] bool isActive() const;

    // One step of dt seconds: age and move the particles, emit, and (snow) remove itself when done.
    // The director calls it in phase 4 of every frame while the node runs, visible or not.
    void update(float dt);

    void onEnter() override;
    void onExit() override;

protected:
    ParticleSystem() = default;
    void drawSelf(DrawList& out, const Affine2& toCanvas, std::uint8_t opacity, Color3B color) const override;

private:
    struct Particle {
        Vec2 pos;     // from the emitter, node units
        Vec2 origin;  // the node's position when emitted (free particles stay there)
        Vec2 dir;     // points per second
        float radialAccel, tangentialAccel;
        Color4F color, deltaColor;
        float size, deltaSize;
        float rotation, deltaRotation;  // degrees clockwise
        double ticksLeft;
    };

    void emitOne();

    ParticleConfig m_config;
    RefPtr<Texture> m_texture;
    std::vector<Particle> m_particles;
    double m_emitCounter = 0.0;
    double m_elapsedTicks = 0.0;
    bool m_snow = false;
    bool m_firstStep = true;
    bool m_stepping = false;
};

}  // namespace eng
