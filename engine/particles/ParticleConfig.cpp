/*
 * Turns XML property list text into a ParticleConfig. loadFile reads a file whole and hands its
 * text to parse, which walks the key elements of the dictionary and pairs each with the element
 * right after it. A key is looked up among the vector and colour components, then among the plain
 * floats, and last among a few integer settings matched by name. Number text passes through
 * numberOf, then a clamping conversion, before it is stored. No state is kept between calls.
 */
#include "engine/particles/ParticleConfig.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>
#include <pugixml.hpp>

#include "engine/base/Log.h"

namespace eng {

namespace {

// Where each numeric key lands. Every key starts at 0: a file that leaves one out means 0.
struct NumberKey {
    const char* name;
    // A member pointer rather than an address, so one constant table serves every config; parse
    // applies it to its own local one.
    float ParticleConfig::*field;
};

// The struct's defaults suit presets: duration -1 means endless, and the blend pair is 770/771.
// These three are reset because a file without them means 0; otherwise a file with no duration key
// would emit forever.
ParticleConfig zeroed() {
    ParticleConfig c;
    c.duration = 0.0f;
    c.blendSource = 0;
    c.blendDestination = 0;
    return c;
}

// Names are matched exactly, case included. The variance keys cannot be built by a rule:
// radialAcceleration goes with radialAccelVariance, not radialAccelerationVariance.
const NumberKey kFloatKeys[] = {
    {"duration", &ParticleConfig::duration},
    {"particleLifespan", &ParticleConfig::life},
    {"particleLifespanVariance", &ParticleConfig::lifeVar},
    {"emissionRate", &ParticleConfig::rate},
    {"angle", &ParticleConfig::angle},
    {"angleVariance", &ParticleConfig::angleVar},
    {"speed", &ParticleConfig::speed},
    {"speedVariance", &ParticleConfig::speedVar},
    {"radialAcceleration", &ParticleConfig::radialAccel},
    {"radialAccelVariance", &ParticleConfig::radialAccelVar},
    {"tangentialAcceleration", &ParticleConfig::tangentialAccel},
    {"tangentialAccelVariance", &ParticleConfig::tangentialAccelVar},
    {"startParticleSize", &ParticleConfig::startSize},
    {"startParticleSizeVariance", &ParticleConfig::startSizeVar},
    {"finishParticleSize", &ParticleConfig::finishSize},
    {"finishParticleSizeVariance", &ParticleConfig::finishSizeVar},
    {"rotationStart", &ParticleConfig::rotationStart},
    {"rotationStartVariance", &ParticleConfig::rotationStartVar},
    {"rotationEnd", &ParticleConfig::rotationEnd},
    {"rotationEndVariance", &ParticleConfig::rotationEndVar},
    {"maxRadius", &ParticleConfig::maxRadius},
    {"maxRadiusVariance", &ParticleConfig::maxRadiusVar},
    {"minRadius", &ParticleConfig::minRadius},
    {"minRadiusVariance", &ParticleConfig::minRadiusVar},
    {"rotatePerSecond", &ParticleConfig::rotatePerSecond},
    {"rotatePerSecondVariance", &ParticleConfig::rotatePerSecondVar},
};

// Keys whose value goes into a vector or colour component.
float* componentField(ParticleConfig& c, std::string_view key) {
    struct Entry {
        const char* name;
        float* field;
    };
    // The entries hold addresses inside this particular c, so the table is built anew on each call
    // and the returned pointer is valid only while c lives.
    const Entry entries[] = {
        {"gravityx", &c.gravity.x},
        {"gravityy", &c.gravity.y},
        {"sourcePositionx", &c.sourcePosition.x},
        {"sourcePositiony", &c.sourcePosition.y},
        {"sourcePositionVariancex", &c.sourcePositionVar.x},
        {"sourcePositionVariancey", &c.sourcePositionVar.y},
        {"startColorRed", &c.startColor.r},
        {"startColorGreen", &c.startColor.g},
        {"startColorBlue", &c.startColor.b},
        {"startColorAlpha", &c.startColor.a},
        {"startColorVarianceRed", &c.startColorVar.r},
        {"startColorVarianceGreen", &c.startColorVar.g},
        {"startColorVarianceBlue", &c.startColorVar.b},
        {"startColorVarianceAlpha", &c.startColorVar.a},
        {"finishColorRed", &c.finishColor.r},
        {"finishColorGreen", &c.finishColor.g},
        {"finishColorBlue", &c.finishColor.b},
        {"finishColorAlpha", &c.finishColor.a},
        {"finishColorVarianceRed", &c.finishColorVar.r},
        {"finishColorVarianceGreen", &c.finishColorVar.g},
        {"finishColorVarianceBlue", &c.finishColorVar.b},
        {"finishColorVarianceAlpha", &c.finishColorVar.a},
    };
    for (const Entry& e : entries) {
        if (key == e.name) return e.field;
    }
    // Null is no error: the key may still be a plain float, an integer setting or one to ignore.
    return nullptr;
}

// The number in a <real> or <integer> element; NaN, infinities and unreadable text give nothing.
std::optional<double> numberOf(const pugi::xml_node& value) {
    const std::string_view name = value.name();
    // The element kind counts as much as the text: a string element holding 12 gives nothing.
    if (name != "real" && name != "integer") return std::nullopt;
    std::string_view text = value.child_value();
    while (!text.empty() && std::strchr(" \t\r\n", text.front())) text.remove_prefix(1);
    while (!text.empty() && std::strchr(" \t\r\n", text.back())) text.remove_suffix(1);
    // std::from_chars accepts a leading minus but not a plus, so "+5" would fail without this.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    double v = 0.0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    // Parsing must use up the whole text, so "12px" is refused, and empty text fails too.
    // from_chars itself accepts "inf" and "nan", hence the isfinite test; 1e999 is caught as out
    // of range.
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(v)) return std::nullopt;
    return v;
}

// The clamp comes before the cast because converting a double beyond float's range is undefined;
// 1e300 becomes 1e30.
float toFloat(double v) {
    const double limit = 1e30;  // keeps every later product finite
    return static_cast<float>(std::clamp(v, -limit, limit));
}

// Clamps to 0..hi and then drops the fraction: with hi = 2, -5 gives 0, 1.9 gives 1 and 7 gives 2.
// v must not be NaN, which numberOf has already ruled out.
int toCount(double v, int hi) {
    return static_cast<int>(std::clamp(v, 0.0, static_cast<double>(hi)));
}

}  // namespace

std::optional<ParticleConfig> ParticleConfig::parse(const std::string& xml, const std::string& nameForLog) {
    pugi::xml_document doc;
    const pugi::xml_parse_result ok = doc.load_buffer(xml.data(), xml.size());
    if (!ok) {
        log("Particles: %s is not valid XML: %s at byte %lld", nameForLog.c_str(), ok.description(),
            static_cast<long long>(ok.offset));
        return std::nullopt;
    }
    // pugixml returns an empty node for a missing child, and asking that for a child is allowed,
    // so one test covers both levels.
    const pugi::xml_node dict = doc.child("plist").child("dict");
    if (!dict) {
        log("Particles: %s is not a property list with a dictionary", nameForLog.c_str());
        return std::nullopt;
    }

    ParticleConfig c = zeroed();
    // Bad values are only counted here, so a damaged file logs one line and not one per key.
    int unreadable = 0;
    std::string firstUnreadable;
    for (pugi::xml_node key = dict.child("key"); key; key = key.next_sibling("key")) {
        const std::string_view name = key.child_value();
        const pugi::xml_node value = key.next_sibling();
        // A key with no value is skipped without consuming the next key, which keeps its own
        // value.
        if (!value || std::string_view(value.name()) == "key") continue;
        if (name == "textureFileName") {
            if (std::string_view(value.name()) == "string") c.textureFileName = value.child_value();
            continue;
        }
        float* component = componentField(c, name);
        const NumberKey* plain = nullptr;
        for (const NumberKey& k : kFloatKeys) {
            if (name == k.name) plain = &k;
        }
        const bool known = component || plain || name == "maxParticles" || name == "emitterType" ||
                           name == "positionType" || name == "blendFuncSource" || name == "blendFuncDestination";
        // Tested before the number is read, so an unknown key holding text or a nested structure
        // does not count as unreadable.
        if (!known) continue;
        const std::optional<double> v = numberOf(value);
        if (!v) {
            if (unreadable++ == 0) firstUnreadable = name;
            continue;  // reads as 0, like a missing key
        }
        // When a key is repeated, the last readable value wins.
        if (component)
            *component = toFloat(*v);
        else if (plain)
            c.*(plain->field) = toFloat(*v);
        else if (name == "maxParticles")
            c.maxParticles = toCount(*v, kMaxParticlesLimit);
        else if (name == "emitterType")
            c.emitterType = toCount(*v, 1);
        else if (name == "positionType")
            c.positionType = toCount(*v, 2);
        else if (name == "blendFuncSource")
            c.blendSource = toCount(*v, 0xFFFF);
        else if (name == "blendFuncDestination")
            c.blendDestination = toCount(*v, 0xFFFF);
    }
    // A negative rate becomes 0, which makes emissionRate() fall back to maxParticles / life: 100
    // particles with a life of 2 s give 50 per second.
    c.life = std::max(c.life, 0.0f);
    c.rate = std::max(c.rate, 0.0f);
    if (unreadable > 0) {
        log("Particles: %s: %d unreadable value(s) read as 0, first under %s", nameForLog.c_str(), unreadable,
            firstUnreadable.c_str());
    }
    return c;
}

std::optional<ParticleConfig> ParticleConfig::loadFile(const std::string& path) {
    // Binary mode keeps the bytes as stored, so the offset parse logs for bad XML matches the
    // file.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        log("Particles: cannot open %s", path.c_str());
        return std::nullopt;
    }
    // The extra parentheses around the first argument keep this from being read as a function
    // declaration.
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return parse(text, path);
}

}  // namespace eng
