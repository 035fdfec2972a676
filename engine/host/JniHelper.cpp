/*
 * Bridges C++ to Java: it keeps the virtual machine, gives each calling thread an environment,
 * finds static methods and builds Java strings. setJavaVM must come first, on a thread that
 * already has a Java environment, because it captures the class loader that later lookups use.
 * getStaticMethodInfo then goes through getEnv, which attaches native threads on demand, and
 * findClass, which needs that loader since FindClass on an attached native thread sees only system
 * classes. A failed method lookup is logged and leaves no Java exception pending.
 */
#include "engine/host/JniHelper.h"

#include <mutex>
#include <string>

#include "engine/base/Log.h"

namespace eng {

namespace {

// The engine's own Java class: the loader that loaded it is the one that sees the app's classes.
constexpr const char* kAnchorClass = "com/quorvane/engine/EngineActivity";

// Guards the three globals below, which setJavaVM replaces together.
std::mutex g_mutex;
JavaVM* g_vm = nullptr;
jobject g_classLoader = nullptr;  // global reference
jmethodID g_loadClass = nullptr;

// Detaches, at thread exit, a thread that getEnv attached.
struct AttachedThread {
    JavaVM* vm = nullptr;
    ~AttachedThread() {
        if (vm) vm->DetachCurrentThread();
    }
};
thread_local AttachedThread t_attached;

// JNI forbids most calls while an exception is pending, so a failed lookup must be cleared before
// the next ones.
void clearException(JNIEnv* env) {
    if (env->ExceptionCheck()) env->ExceptionClear();
}

// The class loader of the anchor class, or else the calling thread's context class loader.
jobject captureClassLoader(JNIEnv* env) {
    jclass classClass = env->FindClass("java/lang/Class");
    jclass anchor = env->FindClass(kAnchorClass);
    clearException(env);
    jobject loader = nullptr;
    if (anchor && classClass) {
        jmethodID getLoader = env->GetMethodID(classClass, "getClassLoader", "()Ljava/lang/ClassLoader;");
        if (getLoader) loader = env->CallObjectMethod(anchor, getLoader);
    }
    clearException(env);
    if (!loader) {
        jclass threadClass = env->FindClass("java/lang/Thread");
        jmethodID current =
            threadClass ? env->GetStaticMethodID(threadClass, "currentThread", "()Ljava/lang/Thread;") : nullptr;
        jmethodID context =
            threadClass ? env->GetMethodID(threadClass, "getContextClassLoader", "()Ljava/lang/ClassLoader;") : nullptr;
        jobject thread = current ? env->CallStaticObjectMethod(threadClass, current) : nullptr;
        if (thread && context) loader = env->CallObjectMethod(thread, context);
        clearException(env);
        if (thread) env->DeleteLocalRef(thread);
        if (threadClass) env->DeleteLocalRef(threadClass);
    }
    if (anchor) env->DeleteLocalRef(anchor);
    if (classClass) env->DeleteLocalRef(classClass);
    // Only a global reference outlives this native call and works on other threads.
    jobject global = loader ? env->NewGlobalRef(loader) : nullptr;
    if (loader) env->DeleteLocalRef(loader);
    return global;
}

jclass findClass(JNIEnv* env, const char* className) {
    jobject loader;
    jmethodID loadClass;
    {
        std::lock_guard<std::mutex> lock(g_mutex);
        loader = g_classLoader;
        loadClass = g_loadClass;
    }
    // Without a captured loader or its loadClass method, lookup falls back to FindClass.
    if (!loader || !loadClass) return env->FindClass(className);
    std::string dotted = className;
    // loadClass takes java.lang.String where FindClass takes java/lang/String.
    for (char& c : dotted)
        if (c == '/') c = '.';
    jstring name = env->NewStringUTF(dotted.c_str());
    if (!name) return nullptr;
    auto cls = static_cast<jclass>(env->CallObjectMethod(loader, loadClass, name));
    env->DeleteLocalRef(name);
    // The exception stays pending here; getStaticMethodInfo clears it.
    if (env->ExceptionCheck()) return nullptr;
    return cls;
}

}  // namespace

void JniHelper::setJavaVM(JavaVM* vm) {
    std::lock_guard<std::mutex> lock(g_mutex);
    if (g_vm && g_classLoader) {
        JNIEnv* oldEnv = nullptr;
        if (g_vm->GetEnv(reinterpret_cast<void**>(&oldEnv), JNI_VERSION_1_6) == JNI_OK)
            oldEnv->DeleteGlobalRef(g_classLoader);
    }
    g_vm = vm;
    g_classLoader = nullptr;
    g_loadClass = nullptr;
    if (!vm) return;
    JNIEnv* env = nullptr;
    // Asks the machine directly: getEnv would lock g_mutex again through getJavaVM and deadlock.
    if (vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6) != JNI_OK || !env) {
        log("JNI: setJavaVM called on a thread without a Java environment; using FindClass");
        return;
    }
    g_classLoader = captureClassLoader(env);
    if (g_classLoader) {
        jclass loaderClass = env->FindClass("java/lang/ClassLoader");
        if (loaderClass) {
            g_loadClass = env->GetMethodID(loaderClass, "loadClass", "(Ljava/lang/String;)Ljava/lang/Class;");
            env->DeleteLocalRef(loaderClass);
        }
        clearException(env);
    }
}

JavaVM* JniHelper::getJavaVM() {
    std::lock_guard<std::mutex> lock(g_mutex);
    return g_vm;
}

JNIEnv* JniHelper::getEnv() {
    JavaVM* vm = getJavaVM();
    if (!vm) return nullptr;
    JNIEnv* env = nullptr;
    const jint status = vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6);
    if (status == JNI_OK) return env;
    if (status != JNI_EDETACHED) {
        log("JNI: GetEnv failed (%d)", static_cast<int>(status));
        return nullptr;
    }
    if (vm->AttachCurrentThread(reinterpret_cast<void**>(&env), nullptr) != JNI_OK || !env) {
        log("JNI: cannot attach the current thread");
        return nullptr;
    }
    // Set only for threads attached here. Threads that already had an environment return earlier
    // and are not detached at exit.
    t_attached.vm = vm;
    return env;
}

bool JniHelper::getStaticMethodInfo(JniMethodInfo& info, const char* className, const char* methodName,
                                    const char* signature) {
    // Cleared first, so a failed lookup leaves no stale values from an earlier call.
    info = JniMethodInfo{};
    const char* cls = className ? className : "";
    const char* method = methodName ? methodName : "";
    const char* sig = signature ? signature : "";
    // A null argument skips getEnv and shares the failure path below; the empty substitutes keep
    // null away from %s.
    JNIEnv* env = (className && methodName && signature) ? getEnv() : nullptr;
    if (!env) {
        log("JNI: static method %s.%s%s not found", cls, method, sig);
        return false;
    }
    jclass found = findClass(env, cls);
    jmethodID id = found ? env->GetStaticMethodID(found, method, sig) : nullptr;
    if (!found || !id) {
        clearException(env);
        if (found) env->DeleteLocalRef(found);
        log("JNI: static method %s.%s%s not found", cls, method, sig);
        return false;
    }
    info.env = env;
    // A local reference, tied to this thread, that passes to the caller with info.
    info.classID = found;
    info.methodID = id;
    return true;
}

// Decodes to UTF-16 by hand because NewStringUTF expects modified UTF-8, which encodes characters
// above U+FFFF differently. Each malformed byte becomes U+FFFD and decoding resumes at the next
// byte.
jstring JniHelper::newString(JNIEnv* env, const std::string& utf8) {
    std::u16string units;
    // Enough for any input: a 4-byte sequence gives 2 units, shorter ones 1.
    units.reserve(utf8.size());
    const auto* s = reinterpret_cast<const unsigned char*>(utf8.data());
    const std::size_t n = utf8.size();
    for (std::size_t i = 0; i < n;) {
        const unsigned char b = s[i];
        char32_t cp = 0xFFFD;
        std::size_t len = 1;
        if (b < 0x80) {
            cp = b;
        } else {
            std::size_t need = 0;
            char32_t minimum = 0;
            // The lead byte fixes the number of continuation bytes, its own payload bits and the
            // smallest value that needs this length.
            if ((b & 0xE0) == 0xC0)
                need = 1, cp = b & 0x1Fu, minimum = 0x80;
            else if ((b & 0xF0) == 0xE0)
                need = 2, cp = b & 0x0Fu, minimum = 0x800;
            else if ((b & 0xF8) == 0xF0)
                need = 3, cp = b & 0x07u, minimum = 0x10000;
            bool ok = need > 0;
            for (std::size_t k = 1; ok && k <= need; ++k) {
                if (i + k >= n || (s[i + k] & 0xC0) != 0x80)
                    ok = false;
                else
                    cp = (cp << 6) | (s[i + k] & 0x3Fu);
            }
            // Rejects overlong forms, surrogates and values past U+10FFFF: C0 80 decodes to 0,
            // below the minimum 0x80, and gives two U+FFFD.
            if (ok && cp >= minimum && cp <= 0x10FFFF && (cp < 0xD800 || cp > 0xDFFF))
                len = need + 1;
            else
                cp = 0xFFFD;
        }
        if (cp >= 0x10000) {
            // U+1F600 leaves 0xF600 after the subtraction: the upper ten bits give D83D, the lower
            // ten DE00.
            units.push_back(static_cast<char16_t>(0xD800 + ((cp - 0x10000) >> 10)));
            units.push_back(static_cast<char16_t>(0xDC00 + ((cp - 0x10000) & 0x3FF)));
        } else {
            units.push_back(static_cast<char16_t>(cp));
        }
        i += len;
    }
    return env->NewString(reinterpret_cast<const jchar*>(units.data()), static_cast<jsize>(units.size()));
}

}  // namespace eng
