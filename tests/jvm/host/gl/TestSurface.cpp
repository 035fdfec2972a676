// The Java host's test-only GL helper (class com.quorvane.furnelle_new.TestSurface): makes the EGL
// pbuffer context current on the calling (renderer) thread, as a GL surface view does, and reads its
// pixels back for Java.
#include <jni.h>

#include <memory>
#include <string>

#include "tests/gles/EglSurface.h"

namespace {

std::unique_ptr<gltest::EglSurface> g_surface;
std::string g_error;

}  // namespace

extern "C" {

JNIEXPORT jboolean JNICALL Java_com_quorvane_furnelle_1new_TestSurface_create(JNIEnv*, jclass, jint width,
                                                                              jint height) {
    g_surface.reset();
    g_error.clear();
    g_surface = gltest::EglSurface::create(width, height, g_error);
    return g_surface ? JNI_TRUE : JNI_FALSE;
}

JNIEXPORT void JNICALL Java_com_quorvane_furnelle_1new_TestSurface_destroy(JNIEnv*, jclass) {
    g_surface.reset();
}

JNIEXPORT jstring JNICALL Java_com_quorvane_furnelle_1new_TestSurface_lastError(JNIEnv* env, jclass) {
    return env->NewStringUTF(g_error.c_str());
}

JNIEXPORT jstring JNICALL Java_com_quorvane_furnelle_1new_TestSurface_glErrors(JNIEnv* env, jclass) {
    return env->NewStringUTF(gltest::EglSurface::errors().c_str());
}

// RGBA bytes, top row first; empty without a surface.
JNIEXPORT jbyteArray JNICALL Java_com_quorvane_furnelle_1new_TestSurface_readPixels(JNIEnv* env, jclass) {
    if (!g_surface) return env->NewByteArray(0);
    const eng::Canvas c = g_surface->readBack();
    const auto n = static_cast<jsize>(c.rgba.size());
    jbyteArray out = env->NewByteArray(n);
    if (out) env->SetByteArrayRegion(out, 0, n, reinterpret_cast<const jbyte*>(c.rgba.data()));
    return out;
}

}  // extern "C"
