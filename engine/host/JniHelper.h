// The JNI utility: keeps the Java VM handed over at load and looks static Java methods up by name,
// from any thread, through the class loader captured at load. Without a VM every lookup fails.
#pragma once

#include <jni.h>

#include <string>

namespace eng {

// A looked-up static method: the calling thread's env, a local class reference (the caller deletes it
// with env->DeleteLocalRef) and the method id.
struct JniMethodInfo {
    JNIEnv* env = nullptr;
    jclass classID = nullptr;
    jmethodID methodID = nullptr;
};

class JniHelper {
public:
    // Keeps vm (from JNI_OnLoad, on a thread whose class loader sees the app's classes) and captures
    // that class loader; null forgets the VM and the loader.
    static void setJavaVM(JavaVM* vm);
    [[nodiscard]] static JavaVM* getJavaVM();
    // The calling thread's env, attaching the thread (detached again at its exit); null without a VM.
    [[nodiscard]] static JNIEnv* getEnv();
    // Finds className ("com/quorvane/engine/EngineActivity") and its static methodName with signature.
    // On failure: false, any pending Java exception cleared, and the log line
    // "JNI: static method <class>.<method><signature> not found".
    static bool getStaticMethodInfo(JniMethodInfo& info, const char* className, const char* methodName,
                                    const char* signature);
    // A Java string of UTF-8 text; invalid bytes become U+FFFD (raw bytes could abort the VM). Null on
    // failure (out of memory, with the exception pending).
    [[nodiscard]] static jstring newString(JNIEnv* env, const std::string& utf8);
};

}  // namespace eng
