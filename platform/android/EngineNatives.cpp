// The engine's natives a Java host calls: the library's load entry, the renderer's start entry, one
// frame, touches, the back key, pause and resume (class com.quorvane.engine.EngineRenderer).
#include <jni.h>

#include <memory>
#include <vector>

#include "app/AppDelegate.h"
#include "engine/audio/SoundEngine.h"
#include "engine/base/Log.h"
#include "engine/host/JniHelper.h"
#include "engine/host/JniMessageBoxBackend.h"
#include "engine/host/MessageBox.h"
#include "engine/scene/Application.h"
#include "engine/scene/Director.h"
#include "platform/android/AndroidLog.h"
#include "platform/android/GlSurface.h"
#include "platform/android/HostFiles.h"
#include "platform/android/JniAudioBackend.h"

extern "C" {

JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*) {
#ifdef __ANDROID__
    installAndroidLog();
#endif
    eng::JniHelper::setJavaVM(vm);
    // Pictures, particle descriptions and the writable folder from the host, where it provides them.
    installHostFiles();
    // Message boxes are shown by the engine's Java activity.
    eng::setMessageBoxBackend(std::make_shared<eng::JniMessageBoxBackend>());
    return JNI_VERSION_1_4;
}

JNIEXPORT void JNICALL Java_com_quorvane_engine_EngineRenderer_nativeInit(JNIEnv*, jclass, jint width, jint height) {
    if (width <= 0 || height <= 0) {
        eng::log("nativeInit: ignoring a surface of %d x %d", static_cast<int>(width), static_cast<int>(height));
        return;
    }
    // Sound through the host's players, installed on the game thread before the game starts.
    static bool soundChecked = false;
    if (!soundChecked) {
        soundChecked = true;
        installHostSound();
    }
    glSurfaceCreated(width, height);
    startRenderer(width, height);
}

JNIEXPORT void JNICALL Java_com_quorvane_engine_EngineRenderer_nativeStep(JNIEnv*, jclass) {
    eng::Director::shared().step();
}

JNIEXPORT void JNICALL Java_com_quorvane_engine_EngineRenderer_nativePause(JNIEnv*, jclass) {
    eng::Application::hostPaused();
    eng::SoundEngine::shared().pauseMusic();
}

JNIEXPORT void JNICALL Java_com_quorvane_engine_EngineRenderer_nativeResume(JNIEnv*, jclass) {
    eng::SoundEngine::shared().resumeMusic();
    eng::Application::hostResumed();
}

// phase: 0 began, 1 moved, 2 ended, 3 cancelled; ids, xs and ys are parallel arrays, view coordinates.
JNIEXPORT void JNICALL Java_com_quorvane_engine_EngineRenderer_nativeTouches(JNIEnv* env, jclass, jint phase,
                                                                             jintArray ids, jfloatArray xs,
                                                                             jfloatArray ys) {
    // The range check must come before phase is cast to TouchPhase at the end, and the null checks
    // before GetArrayLength, which needs a real array.
    if (phase < 0 || phase > 3 || !ids || !xs || !ys) {
        eng::log("nativeTouches: ignoring an event with phase %d or a missing array", static_cast<int>(phase));
        return;
    }
    const jsize count = env->GetArrayLength(ids);
    // All three copies below use count as their length, so the arrays must match; reading past the
    // end of a shorter one would raise a Java exception.
    if (count == 0 || env->GetArrayLength(xs) != count || env->GetArrayLength(ys) != count) {
        eng::log("nativeTouches: ignoring an event with %d ids and %d/%d points", static_cast<int>(count),
                 static_cast<int>(env->GetArrayLength(xs)), static_cast<int>(env->GetArrayLength(ys)));
        return;
    }
    // The values are copied into native buffers, so no Java array has to stay pinned or be
    // released afterwards.
    std::vector<jint> idValues(static_cast<std::size_t>(count));
    std::vector<jfloat> xValues(static_cast<std::size_t>(count));
    std::vector<jfloat> yValues(static_cast<std::size_t>(count));
    env->GetIntArrayRegion(ids, 0, count, idValues.data());
    env->GetFloatArrayRegion(xs, 0, count, xValues.data());
    env->GetFloatArrayRegion(ys, 0, count, yValues.data());
    std::vector<eng::TouchPoint> points;
    points.reserve(idValues.size());
    // Joins the arrays by index: ids {4, 7}, xs {10, 30} and ys {20, 40} give the points {4, 10,
    // 20} and {7, 30, 40}.
    for (std::size_t i = 0; i < idValues.size(); ++i) points.push_back({idValues[i], xValues[i], yValues[i]});
    eng::Director::shared().queueTouches(static_cast<eng::TouchPhase>(phase), std::move(points));
}

// Like touches, the key is handed to the director's queue and not acted on in this function.
JNIEXPORT void JNICALL Java_com_quorvane_engine_EngineRenderer_nativeBackKey(JNIEnv*, jclass) {
    eng::Director::shared().queueBackKey();
}

}  // extern "C"
