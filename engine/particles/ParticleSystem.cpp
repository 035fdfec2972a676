/*
 * Creates, steps and draws a particle system node. The factories fill in a config from the caller,
 * a file or the snow preset; entering the scene registers update with the Director, and leaving it
 * unregisters. Each update ages and moves the living particles, then emits new ones through
 * emitOne, which fixes their start values and per-second changes. drawSelf turns the survivors
 * into draw commands. Positions are relative to the emitter, and each particle also remembers
 * where the node stood at its birth.
 */
#include "engine/particles/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/Ticks.h"
#include "engine/render/PixelMath.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/storage/FileUtils.h"
#include "engine/storage/ResourceSource.h"

namespace eng {

namespace {

// value + variance * uniform(-1, 1), from the particles' own random stream.
float vary(float value, float variance) {
    // Every call takes one number from the stream, even when variance is 0, so adding, dropping or
    // reordering calls changes all later particles.
    const double r = particleRandom().nextUnit() * 2.0 - 1.0;
    return static_cast<float>(value + variance * r);
}

float clamp01(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}

// Stands in when a file names no texture or its texture does not load; being white, it lets the
// particle colour show as it is.
Texture* whiteTexture() {
    return Texture::createWithImage(Image::filled(1, 1, 255, 255, 255, 255), "particle white");
}

// Rounds to nearest: 0.5 gives 127.5, stored as 128.
std::uint8_t toByte(float v) {
    return static_cast<std::uint8_t>(std::lround(clamp01(v) * 255.0f));
}

}  // namespace

// The result is autoreleased, so a caller that keeps it must retain it or add it to a parent. No
// texture is set here, and drawSelf draws nothing without one.
ParticleSystem* ParticleSystem::createWithConfig(const ParticleConfig& config) {
    auto* ps = new ParticleSystem();
    ps->init();
    ps->m_config = config;
    ps->autorelease();
    return ps;
}

ParticleSystem* ParticleSystem::createFromFile(const std::string& name) {
    std::optional<ParticleConfig> config;
    // An installed resource reader replaces the file lookup entirely; there is no fallback to the
    // disk.
    if (hasResourceReader()) {
        const ResourceRead read = readResource(name);
        if (read.status == ResourceRead::Status::Found)
            config = ParticleConfig::parse(std::string(read.bytes.begin(), read.bytes.end()), name);
        else if (read.status == ResourceRead::Status::Missing)
            log("Particles: cannot open %s", name.c_str());
    } else {
        config = ParticleConfig::loadFile(FileUtils::shared().fullPath(name));
    }
    if (!config) {
        // A failed load still returns a usable node, never null. With maxParticles 0 it has no
        // room to emit, and duration 0 replaces the endless default.
        ParticleConfig empty;
        empty.duration = 0.0f;
        return createWithConfig(empty);
    }
    ParticleSystem* ps = createWithConfig(*config);
    // The file's source position moves the node itself, so particle positions need only the spread
    // around it.
    ps->setPosition(config->sourcePosition);
    Texture* t = config->textureFileName.empty() ? nullptr : TextureCache::shared().load(config->textureFileName);
    ps->setTexture(t ? t : whiteTexture());
    return ps;
}

ParticleSystem* ParticleSystem::createSnow(int totalCount) {
    ParticleConfig c;
    c.maxParticles = std::clamp(totalCount, 0, ParticleConfig::kMaxParticlesLimit);
    // With the default endless duration, emissionRate() divides by this life, so totalCount
    // particles are emitted per second.
    c.life = 1.0f;
    c.startSize = c.finishSize = 8.0f;
    c.startColor = c.finishColor = Color4F{1, 1, 1, 1};
    // 270 degrees points straight down, but speed is 0 in this preset, so the angle matters only
    // once a speed is set.
    c.angle = 270.0f;
    ParticleSystem* ps = createWithConfig(c);
    ps->m_snow = true;
    ps->m_emitCounter = 1.0;  // starts full: the first particle appears at once
    return ps;
}

ParticleSystem::~ParticleSystem() {
    // The Director's callback holds a raw pointer to this object, so it must not outlive it, even
    // if onExit never ran.
    if (m_stepping) Director::shared().removeStepper(this);
}

void ParticleSystem::setTexture(Texture* texture) {
    m_texture = texture;
}

float ParticleSystem::emissionRate() const {
    if (m_snow) {
        // Snow spreads its whole count over the duration when there is one: 60 particles over 3 s
        // give 20 per second. The config's own rate is not used.
        const float d = m_config.duration > 0.0f ? m_config.duration : m_config.life;
        return static_cast<float>(m_config.maxParticles) / d;
    }
    return m_config.emissionRate();
}

bool ParticleSystem::isActive() const {
    return m_config.duration < 0.0f || !ticksReached(m_elapsedTicks, secondsToTicks(m_config.duration));
}

void ParticleSystem::onEnter() {
    Node::onEnter();
    m_stepping = true;
    Director::shared().addStepper(this, [this](float dt) { update(dt); });
}

void ParticleSystem::onExit() {
    if (m_stepping) Director::shared().removeStepper(this);
    // Cleared so that the destructor does not unregister a second time.
    m_stepping = false;
    Node::onExit();
}

void ParticleSystem::emitOne() {
    const ParticleConfig& c = m_config;
    // Zero-initialised, so deltaColor stays 0 when the lifetime is 0.
    Particle p{};
    // A variance larger than the life can give a negative time, which counts as 0; the divisions
    // below are guarded for that case.
    p.ticksLeft = std::max(0.0, secondsToTicks(vary(c.life, c.lifeVar)));
    p.pos = {vary(0.0f, c.sourcePositionVar.x), vary(0.0f, c.sourcePositionVar.y)};
    // Saved so drawSelf can cancel later moves of the node.
    p.origin = getPosition();
    const double angle = static_cast<double>(vary(c.angle, c.angleVar)) * 3.14159265358979323846 / 180.0;
    const float speed = vary(c.speed, c.speedVar);
    p.dir = {static_cast<float>(std::cos(angle)) * speed, static_cast<float>(std::sin(angle)) * speed};
    p.radialAccel = vary(c.radialAccel, c.radialAccelVar);
    p.tangentialAccel = vary(c.tangentialAccel, c.tangentialAccelVar);
    const float seconds = static_cast<float>(ticksToSeconds(p.ticksLeft));
    const float startSize = std::max(0.0f, vary(c.startSize, c.startSizeVar));
    // Both ends are clamped before the slope is taken, so the change runs between real sizes: 8 to
    // 2 over 2 s gives -3 per second.
    const float endSize = std::max(0.0f, vary(c.finishSize, c.finishSizeVar));
    p.size = startSize;
    p.deltaSize = seconds > 0.0f ? (endSize - startSize) / seconds : 0.0f;
    const float rotStart = vary(c.rotationStart, c.rotationStartVar);
    const float rotEnd = vary(c.rotationEnd, c.rotationEndVar);
    p.rotation = rotStart;
    p.deltaRotation = seconds > 0.0f ? (rotEnd - rotStart) / seconds : 0.0f;
    // Braced initialisers are evaluated left to right, which fixes the order of the random draws.
    const Color4F start{
        clamp01(vary(c.startColor.r, c.startColorVar.r)), clamp01(vary(c.startColor.g, c.startColorVar.g)),
        clamp01(vary(c.startColor.b, c.startColorVar.b)), clamp01(vary(c.startColor.a, c.startColorVar.a))};
    const Color4F end{
        clamp01(vary(c.finishColor.r, c.finishColorVar.r)), clamp01(vary(c.finishColor.g, c.finishColorVar.g)),
        clamp01(vary(c.finishColor.b, c.finishColorVar.b)), clamp01(vary(c.finishColor.a, c.finishColorVar.a))};
    p.color = start;
    if (seconds > 0.0f) {
        p.deltaColor = {(end.r - start.r) / seconds, (end.g - start.g) / seconds, (end.b - start.b) / seconds,
                        (end.a - start.a) / seconds};
    }
    m_particles.push_back(p);
}

void ParticleSystem::update(float dt) {
    // Age and move what lives; particles born this step show at their start on this frame.
    const double ticks = secondsToTicks(dt);
    // Survivors are packed towards the front in place; kept never passes i, so no unread particle
    // is overwritten.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < m_particles.size(); ++i) {
        Particle p = m_particles[i];
        p.ticksLeft -= ticks;
        if (ticksNegligible(p.ticksLeft)) continue;
        Vec2 radial;
        // A particle exactly on the emitter has no outward direction; dividing by its zero length
        // would turn its position into NaN for good.
        if (p.pos.x != 0.0f || p.pos.y != 0.0f) {
            const float len = p.pos.length();
            radial = {p.pos.x / len, p.pos.y / len};
        }
        // The outward direction turned 90 degrees counter-clockwise: outward (1, 0) pushes along
        // (0, 1).
        const Vec2 tangential{-radial.y * p.tangentialAccel, radial.x * p.tangentialAccel};
        const Vec2 accel = radial * p.radialAccel + tangential + m_config.gravity;
        // Velocity changes before position, so this step's acceleration already counts: from rest,
        // 10 over 0.1 s gives speed 1 and a move of 0.1.
        p.dir += accel * dt;
        p.pos += p.dir * dt;
        p.color = {clamp01(p.color.r + p.deltaColor.r * dt), clamp01(p.color.g + p.deltaColor.g * dt),
                   clamp01(p.color.b + p.deltaColor.b * dt), clamp01(p.color.a + p.deltaColor.a * dt)};
        p.size = std::max(0.0f, p.size + p.deltaSize * dt);
        p.rotation += p.deltaRotation * dt;
        m_particles[kept++] = p;
    }
    m_particles.resize(kept);

    // Emission: the counter grows only while there is room, so a full system does not burst later.
    const std::size_t room = static_cast<std::size_t>(m_config.maxParticles);
    // The first step may emit even when the duration is already over, which lets a counter that
    // starts full release its particle.
    if ((isActive() || m_firstStep) && m_particles.size() < room) {
        if (isActive()) m_emitCounter += static_cast<double>(emissionRate()) * dt;
        // The fraction left over carries to the next step: a rate of 6 with dt 0.25 adds 1.5, so
        // one particle comes now and two in the next step.
        while (m_emitCounter >= 1.0 && m_particles.size() < room) {
            emitOne();
            m_emitCounter -= 1.0;
        }
    }
    m_firstStep = false;
    // Advanced after emission, so a step that begins within the duration emits for its whole dt.
    m_elapsedTicks += ticks;

    // Spent snow removes itself once its last particle is gone. This may drop the last reference
    // to the system, so nothing may touch members after it.
    if (m_snow && !isActive() && m_particles.empty() && getParent()) removeFromParent(true);
}

void ParticleSystem::drawSelf(DrawList& out, const Affine2& toCanvas, std::uint8_t opacity, Color3B color) const {
    if (!m_texture || m_particles.empty()) return;
    const Texture* tex = m_texture.get();
    // A particle's size is its height, and the width follows the texture: size 8 with a 32x16
    // texture draws 16x8.
    const float aspect = static_cast<float>(tex->width()) / static_cast<float>(tex->height());
    // Free particles stay where they were emitted: undo the node's move since then, in node units.
    const Affine2& toParent = nodeToParentTransform();
    // The translation is dropped because what gets converted is a displacement, not a point.
    const Affine2 linear{toParent.a, toParent.b, toParent.c, toParent.d, 0.0f, 0.0f};
    // A node scaled to zero has no inverse; its particles then simply follow it.
    const bool free = m_config.positionType == 0 && linear.invertible();
    const Affine2 parentToNode = free ? linear.inverse() : Affine2::identity();
    const Vec2 here = getPosition();
    for (const Particle& p : m_particles) {
        if (p.size <= 0.0f) continue;
        Vec2 at = p.pos;
        // Born with the node at x = 10 and drawn with it at 30, a particle is shifted by -20, or
        // by -10 if the node is scaled by 2. Only the move is cancelled: rotating or scaling the
        // node still affects particles already emitted.
        if (free) at += parentToNode.apply(p.origin - here);
        const float h = p.size, w = p.size * aspect;
        DrawCommand cmd;
        cmd.texture = tex;
        cmd.source = Rect(0, 0, static_cast<float>(tex->width()), static_cast<float>(tex->height()));
        cmd.size = {w, h};
        // Read from right to left: the quad is centred on the origin, turned about its middle,
        // moved into place, then mapped by the node's transform.
        cmd.toCanvas = toCanvas * Affine2::translation(at.x, at.y) * Affine2::rotationClockwise(p.rotation) *
                       Affine2::translation(-w * 0.5f, -h * 0.5f);
        // The node's colour tints red, green and blue, while its opacity scales only alpha.
        cmd.color = {mul255(toByte(p.color.r), color.r), mul255(toByte(p.color.g), color.g),
                     mul255(toByte(p.color.b), color.b), mul255(toByte(p.color.a), opacity)};
        cmd.blend = m_config.additive() ? BlendMode::Additive : BlendMode::Over;
        out.push_back(cmd);
    }
}

}  // namespace eng
