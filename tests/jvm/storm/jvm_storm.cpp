// The storm through the JNI entry points from a real JVM in this process: every frame, touch, key, pause,
// resume and new surface goes through the engine renderer's Java natives, the host's notices through
// AndroidJNI's natives on Java threads (one that the storm asks, two that keep sending on their own),
// and the analytics hits to a loopback server. Usage: jvm_storm [events [seed]]; exits 1 on a failed check.
#include <jni.h>
#include <stdlib.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "common/AnalyticsSettings.h"
#include "engine/storage/FileUtils.h"
#include "engine/storage/UserDefault.h"
#include "tests/storm/HarnessHost.h"
#include "tests/storm/Storm.h"
#include "tests/support/Jvm.h"
#include "tests/support/LoopbackHttpServer.h"

// The natives of platform/android, linked into this program and registered with the JVM below.
extern "C" {
jint JNI_OnLoad(JavaVM* vm, void* reserved);
void Java_com_quorvane_engine_EngineRenderer_nativeInit(JNIEnv*, jclass, jint, jint);
void Java_com_quorvane_engine_EngineRenderer_nativeStep(JNIEnv*, jclass);
void Java_com_quorvane_engine_EngineRenderer_nativePause(JNIEnv*, jclass);
void Java_com_quorvane_engine_EngineRenderer_nativeResume(JNIEnv*, jclass);
void Java_com_quorvane_engine_EngineRenderer_nativeTouches(JNIEnv*, jclass, jint, jintArray, jfloatArray, jfloatArray);
void Java_com_quorvane_engine_EngineRenderer_nativeBackKey(JNIEnv*, jclass);
void Java_com_quorvane_furnelle_1new_AndroidJNI_ScaleMyView(JNIEnv*, jclass, jstring);
void Java_com_quorvane_furnelle_1new_AndroidJNI_isAdColonyAdAvailable(JNIEnv*, jclass);
void Java_com_quorvane_furnelle_1new_AndroidJNI_AdColonyVideoShown(JNIEnv*, jclass);
}

namespace {

// Ends the program with a message; the storm cannot run without its JVM.
[[noreturn]] void die(const char* what) {
    std::fprintf(stderr, "jvm_storm: %s\n", what);
    std::exit(2);
}

template <class F>
void* native(F* function) {
    return reinterpret_cast<void*>(function);
}

// The storm's host through the JNI entry points; the game thread is this program's main thread.
class JniHost final : public storm::HarnessHost {
public:
    JniHost() {
        const test::StartedJvm jvm = test::startJvm(
            {std::string("-Djava.class.path=") + JVM_STORM_CLASSPATH, "-Xcheck:jni", "-XX:+DisableAttachMechanism"});
        if (!jvm.vm) die("cannot create the JVM");
        m_vm = jvm.vm;
        m_env = jvm.env;
        m_renderer = findClass("com/quorvane/engine/EngineRenderer");
        m_notices = findClass("com/quorvane/furnelle_new/StormNotices");
        const JNINativeMethod renderer[] = {
            {const_cast<char*>("nativeInit"), const_cast<char*>("(II)V"),
             native(Java_com_quorvane_engine_EngineRenderer_nativeInit)},
            {const_cast<char*>("nativeStep"), const_cast<char*>("()V"),
             native(Java_com_quorvane_engine_EngineRenderer_nativeStep)},
            {const_cast<char*>("nativePause"), const_cast<char*>("()V"),
             native(Java_com_quorvane_engine_EngineRenderer_nativePause)},
            {const_cast<char*>("nativeResume"), const_cast<char*>("()V"),
             native(Java_com_quorvane_engine_EngineRenderer_nativeResume)},
            {const_cast<char*>("nativeTouches"), const_cast<char*>("(I[I[F[F)V"),
             native(Java_com_quorvane_engine_EngineRenderer_nativeTouches)},
            {const_cast<char*>("nativeBackKey"), const_cast<char*>("()V"),
             native(Java_com_quorvane_engine_EngineRenderer_nativeBackKey)},
        };
        const JNINativeMethod notices[] = {
            {const_cast<char*>("ScaleMyView"), const_cast<char*>("(Ljava/lang/String;)V"),
             native(Java_com_quorvane_furnelle_1new_AndroidJNI_ScaleMyView)},
            {const_cast<char*>("isAdColonyAdAvailable"), const_cast<char*>("()V"),
             native(Java_com_quorvane_furnelle_1new_AndroidJNI_isAdColonyAdAvailable)},
            {const_cast<char*>("AdColonyVideoShown"), const_cast<char*>("()V"),
             native(Java_com_quorvane_furnelle_1new_AndroidJNI_AdColonyVideoShown)},
        };
        jclass bridge = findClass("com/quorvane/furnelle_new/AndroidJNI");
        if (m_env->RegisterNatives(m_renderer, renderer, 6) != 0 || m_env->RegisterNatives(bridge, notices, 3) != 0)
            die("cannot register the natives");
        // The library's load entry, as System.load would call it: the JNI utility and the message boxes.
        JNI_OnLoad(m_vm, nullptr);
        m_init = method(m_renderer, "nativeInit", "(II)V");
        m_step = method(m_renderer, "nativeStep", "()V");
        m_pause = method(m_renderer, "nativePause", "()V");
        m_resume = method(m_renderer, "nativeResume", "()V");
        m_touches = method(m_renderer, "nativeTouches", "(I[I[F[F)V");
        m_back = method(m_renderer, "nativeBackKey", "()V");
        m_send = method(m_notices, "send", "(Ljava/lang/String;)V");
        m_ad = method(m_notices, "ad", "(Z)V");
    }
    ~JniHost() override { stopNotices(); }

    // The free-running notice threads, pausing up to pauseMillis between notices.
    void startNotices(long long seed, int pauseMillis) {
        m_env->CallStaticVoidMethod(m_notices, method(m_notices, "start", "(JI)V"), static_cast<jlong>(seed),
                                    static_cast<jint>(pauseMillis));
        checkException("StormNotices.start");
    }
    void stopNotices() {
        m_env->CallStaticVoidMethod(m_notices, method(m_notices, "stop", "()V"));
        checkException("StormNotices.stop");
    }

    void start(int width, int height) override { call(m_init, width, height); }
    void recreateSurface(int width, int height) override { call(m_init, width, height); }
    void frame() override { call(m_step); }
    void backKey() override { call(m_back); }
    void pause() override { call(m_pause); }
    void resume() override { call(m_resume); }

    void touches(eng::TouchPhase phase, const std::vector<eng::TouchPoint>& points) override {
        const auto n = static_cast<jsize>(points.size());
        std::vector<jint> ids;
        std::vector<jfloat> xs, ys;
        for (const eng::TouchPoint& p : points) {
            ids.push_back(p.id);
            xs.push_back(p.viewX);
            ys.push_back(p.viewY);
        }
        jintArray jIds = m_env->NewIntArray(n);
        jfloatArray jXs = m_env->NewFloatArray(n);
        jfloatArray jYs = m_env->NewFloatArray(n);
        m_env->SetIntArrayRegion(jIds, 0, n, ids.data());
        m_env->SetFloatArrayRegion(jXs, 0, n, xs.data());
        m_env->SetFloatArrayRegion(jYs, 0, n, ys.data());
        call(m_touches, static_cast<jint>(phase), jIds, jXs, jYs);
        m_env->DeleteLocalRef(jIds);
        m_env->DeleteLocalRef(jXs);
        m_env->DeleteLocalRef(jYs);
    }

    void squeezeNotice(const std::string& text) override {
        jstring s = m_env->NewStringUTF(text.c_str());
        call(m_send, s);
        m_env->DeleteLocalRef(s);
    }
    void adNotice(bool available) override { call(m_ad, static_cast<jboolean>(available)); }

private:
    jclass findClass(const char* name) {
        jclass local = m_env->FindClass(name);
        if (!local) die(name);
        auto global = static_cast<jclass>(m_env->NewGlobalRef(local));
        m_env->DeleteLocalRef(local);
        return global;
    }
    jmethodID method(jclass cls, const char* name, const char* signature) {
        jmethodID id = m_env->GetStaticMethodID(cls, name, signature);
        if (!id) die(name);
        return id;
    }
    void checkException(const char* where) {
        if (!m_env->ExceptionCheck()) return;
        m_env->ExceptionDescribe();
        die(where);
    }
    template <class... Args>
    void call(jmethodID id, Args... args) {
        jclass cls = id == m_send || id == m_ad ? m_notices : m_renderer;
        m_env->CallStaticVoidMethod(cls, id, args...);
        checkException("a call into Java");
    }

    JavaVM* m_vm = nullptr;
    JNIEnv* m_env = nullptr;
    jclass m_renderer = nullptr;
    jclass m_notices = nullptr;
    jmethodID m_init{}, m_step{}, m_pause{}, m_resume{}, m_touches{}, m_back{}, m_send{}, m_ad{};
};

}  // namespace

int main(int argc, char** argv) {
    storm::Options options;
    options.events = argc > 1 ? std::atol(argv[1]) : 100000;
    options.seed = argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 1;
    // Every screen's hit goes to a loopback server on the HTTP client's worker, slow now and then.
    test::LoopbackHttpServer server(200, "ok", std::chrono::hours(24));
    server.setDelay(std::chrono::milliseconds(30));
    JniHost host;
    // As in a fresh process, the writable folder is found at its first use, by whichever thread comes first
    // (the notice threads run from before the first start call), and the analytics settings are read from
    // it at the first screen hit.
    const std::string folder = host.game().writableFolder();
    std::filesystem::create_directories(folder);
    std::ofstream(folder + "analytics.cfg")
        << "endpoint = 127.0.0.1:" << server.port() << "\nproperty_id = UA-STORM-1\n";
    ::setenv("FURNELLE_DATA_DIR", folder.c_str(), 1);
    eng::FileUtils::shared().setWritablePath({});
    eng::UserDefault::resetShared();
    AnalyticsSettings::reload();
    host.startNotices(static_cast<long long>(options.seed), 3);
    storm::Storm storm(host, options);
    const storm::Figures f = storm.run();
    host.stopNotices();
    std::printf("jvm storm seed %llu: events %ld (touch points %ld), frames %ld, animals %d, salons opened %ld\n",
                static_cast<unsigned long long>(options.seed), f.events, f.touchPoints, f.frames, f.animals,
                f.salonVisits);
    std::printf(
        "peak salon children %zu (falling hairs %zu), live objects %d, nodes %d, actions %d; analytics hits "
        "%zu; wall time %.1f s\n",
        f.peakChildren, f.peakFallingHair, f.peakLiveObjects, f.peakNodes, f.peakActions, server.requestLines().size(),
        f.seconds);
    const bool passed = storm.failure().empty();
    std::printf(passed ? "PASSED\n" : "FAILED: %s\n", storm.failure().c_str());
    // Ends here, without tearing the game down: the notice threads were joined through Java, which the race
    // checker cannot see, so the harness's clean-up would look like a race with their last notices.
    std::fflush(stdout);
    std::fflush(stderr);
    std::_Exit(passed ? 0 : 1);
}
