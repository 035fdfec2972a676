// Fuzz target: touch delivery through the JNI entry point a Java host calls, in a real JVM in this process,
// on a salon with a tool in hand. The input is a run of host calls: touch events with any phase number,
// arrays of any length (or none) with any ids and any float bits (NaN, infinities, huge values), and frames.
// The game must neither crash nor leave a strand out of range.
#include <jni.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "common/AnalyticsSettings.h"
#include "common/Navigation.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/MenuItemImage.h"
#include "salon/core/PlayArea.h"
#include "tests/support/Harness.h"
#include "tests/support/Jvm.h"

extern "C" {
jint JNI_OnLoad(JavaVM* vm, void* reserved);
void Java_com_quorvane_engine_EngineRenderer_nativeTouches(JNIEnv*, jclass, jint, jintArray, jfloatArray, jfloatArray);
void Java_com_quorvane_engine_EngineRenderer_nativeStep(JNIEnv*, jclass);
}

namespace {

// The input, read from the front; past its end every read gives zeros.
struct Reader {
    const std::uint8_t* data;
    std::size_t size;
    std::size_t at = 0;
    [[nodiscard]] bool more() const { return at < size; }
    std::uint8_t byte() { return at < size ? data[at++] : 0; }
    std::uint32_t word() {
        std::uint32_t v = 0;
        for (int i = 0; i < 4; ++i) v = v << 8 | byte();
        return v;
    }
    float number() {
        // Mostly points on or near the window, sometimes any bit pattern at all.
        const std::uint8_t kind = byte();
        if (kind < 192) return static_cast<float>(word() % 1400) - 200.0f;
        const std::uint32_t bits = word();
        float f;
        std::memcpy(&f, &bits, sizeof f);
        return f;
    }
};

JNIEnv* environment() {
    static JNIEnv* env = [] {
        const test::StartedJvm jvm = test::startJvm();
        if (!jvm.vm) std::abort();
        JNI_OnLoad(jvm.vm, nullptr);
        return jvm.env;
    }();
    return env;
}

// An int array of n values, a float array of n values, or null for n 7.
jintArray ints(JNIEnv* env, Reader& in, int n) {
    if (n == 7) return nullptr;
    std::vector<jint> v(static_cast<std::size_t>(n));
    for (jint& id : v) id = in.byte() < 224 ? static_cast<jint>(in.byte() % 6) : static_cast<jint>(in.word());
    jintArray a = env->NewIntArray(n);
    env->SetIntArrayRegion(a, 0, n, v.data());
    return a;
}
jfloatArray floats(JNIEnv* env, Reader& in, int n) {
    if (n == 7) return nullptr;
    std::vector<jfloat> v(static_cast<std::size_t>(n));
    for (jfloat& x : v) x = in.number();
    jfloatArray a = env->NewFloatArray(n);
    env->SetFloatArrayRegion(a, 0, n, v.data());
    return a;
}

void checkStrands(const PlayArea& s) {
    const float start = (s.Scale_X + s.Scale_Y) * 0.25f;
    const double longest = std::max(static_cast<double>(start), 1.5 * static_cast<double>(s.Scale_Y) + 0.1) + 1e-5;
    for (int i = 0; i < s.hairCount(); ++i) {
        const double length = s.Hair_Long[i]->getScaleY();
        if (s.Hair_Color_Index[i] < 0 || s.Hair_Color_Index[i] >= kColorCount || (s.Hair_Is_Curly[i] & ~1) != 0 ||
            (s.Hair_Comb_Grab[i] & ~1) != 0 || !std::isfinite(length) || length < 0.1 - 1e-6 || length > longest ||
            !std::isfinite(s.Hair_Long[i]->getRotation()) || !std::isfinite(s.Hair_Angle[i]))
            std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static eng::test::Harness* harness = [] {
        AnalyticsSettings::set({});
        return new eng::test::Harness(768, 1024);
    }();
    JNIEnv* env = environment();
    Reader in{data, size};

    // A fresh salon of the animal the input names, with the tool it names in hand.
    eng::Director::shared().reset();
    harness->runScene(salonScene(in.byte() % 8));
    auto* salon = harness->runningLayer<PlayArea>();
    if (!salon) std::abort();
    using Pick = void (PlayArea::*)(eng::Object*);
    const Pick picks[] = {&PlayArea::SciccersAction,    &PlayArea::TrimmerAction, &PlayArea::CombAction,
                          &PlayArea::HairDryerAction,   &PlayArea::HairoilAction, &PlayArea::CurlyAction,
                          &PlayArea::StraightnerAction, &PlayArea::ShampooAction, &PlayArea::TowelAction};
    const std::uint8_t tool = in.byte();
    if (tool < std::size(picks))
        (salon->*picks[tool])(nullptr);
    else if (tool < std::size(picks) + 60)
        salon->ColorBottleAction(salon->Color_Thumb_Button[tool - std::size(picks)]);

    for (int calls = 0; in.more() && calls < 400; ++calls) {
        const std::uint8_t op = in.byte();
        if (op < 40) {
            for (int frames = op % 8 + 1; frames > 0; --frames)
                Java_com_quorvane_engine_EngineRenderer_nativeStep(env, nullptr);
            continue;
        }
        // The phase as sent: 0..3 mostly, any int now and then.
        const jint phase = op < 220 ? static_cast<jint>(op % 4) : static_cast<jint>(in.word());
        const std::uint8_t lengths = in.byte();
        const int n = lengths % 8;
        const bool same = (lengths & 0x80) == 0;
        jintArray ids = ints(env, in, n);
        jfloatArray xs = floats(env, in, same ? n : in.byte() % 8);
        jfloatArray ys = floats(env, in, same ? n : in.byte() % 8);
        Java_com_quorvane_engine_EngineRenderer_nativeTouches(env, nullptr, phase, ids, xs, ys);
        for (jobject a : {static_cast<jobject>(ids), static_cast<jobject>(xs), static_cast<jobject>(ys)})
            if (a) env->DeleteLocalRef(a);
    }
    // A few frames to finish what the touches started, then the strands are checked.
    for (int frame = 0; frame < 3; ++frame) Java_com_quorvane_engine_EngineRenderer_nativeStep(env, nullptr);
    if (auto* still = harness->runningLayer<PlayArea>()) checkStrands(*still);
    harness->clearLog();
    return 0;
}
