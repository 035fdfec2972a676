// The game's natives on the host class com.quorvane.furnelle_new.AndroidJNI ("_1" stands for the
// underscore in the package name). The host may call them from any thread.
#include <jni.h>

#include <string>

#include "app/AndroidJNI.h"

extern "C" {

JNIEXPORT void JNICALL Java_com_quorvane_furnelle_1new_AndroidJNI_ScaleMyView(JNIEnv* env, jclass, jstring text) {
    const char* chars = text ? env->GetStringUTFChars(text, nullptr) : nullptr;
    if (!chars) {
        AndroidJNI::ScaleMyView(nullptr);
        return;
    }
    const std::string copy(chars);
    env->ReleaseStringUTFChars(text, chars);
    AndroidJNI::ScaleMyView(copy.c_str());
}

JNIEXPORT void JNICALL Java_com_quorvane_furnelle_1new_AndroidJNI_isAdColonyAdAvailable(JNIEnv*, jclass) {
    AndroidJNI::isAdColonyAdAvailable();
}

JNIEXPORT void JNICALL Java_com_quorvane_furnelle_1new_AndroidJNI_AdColonyVideoShown(JNIEnv*, jclass) {
    AndroidJNI::AdColonyVideoShown();
}

}  // extern "C"
