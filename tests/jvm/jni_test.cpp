// The JNI utility against a real JVM created in this process, with Java classes the build compiled.
#include <gtest/gtest.h>
#include <jni.h>

#include <string>
#include <thread>
#include <vector>

#include "engine/base/Log.h"
#include "engine/host/JniHelper.h"
#include "engine/host/JniMessageBoxBackend.h"
#include "tests/support/Jvm.h"

namespace {

// Makes the test classes reachable only through a URLClassLoader set as this thread's context loader,
// as on a device, where the app's classes are invisible to FindClass on native threads.
bool installAppClassLoader(JNIEnv* env) {
    jclass fileClass = env->FindClass("java/io/File");
    jclass uriClass = env->FindClass("java/net/URI");
    jclass urlClass = env->FindClass("java/net/URL");
    jclass loaderClass = env->FindClass("java/net/URLClassLoader");
    jclass threadClass = env->FindClass("java/lang/Thread");
    if (!fileClass || !uriClass || !urlClass || !loaderClass || !threadClass) return false;
    // The path goes through File.toURI because that adds a trailing slash to an existing folder,
    // and URLClassLoader treats a URL without one as a jar.
    jobject file = env->NewObject(fileClass, env->GetMethodID(fileClass, "<init>", "(Ljava/lang/String;)V"),
                                  env->NewStringUTF(JVM_TEST_CLASSPATH));
    jobject uri = env->CallObjectMethod(file, env->GetMethodID(fileClass, "toURI", "()Ljava/net/URI;"));
    jobject url = env->CallObjectMethod(uri, env->GetMethodID(uriClass, "toURL", "()Ljava/net/URL;"));
    jobjectArray urls = env->NewObjectArray(1, urlClass, url);
    jobject loader = env->NewObject(loaderClass, env->GetMethodID(loaderClass, "<init>", "([Ljava/net/URL;)V"), urls);
    jobject thread = env->CallStaticObjectMethod(
        threadClass, env->GetStaticMethodID(threadClass, "currentThread", "()Ljava/lang/Thread;"));
    env->CallVoidMethod(thread, env->GetMethodID(threadClass, "setContextClassLoader", "(Ljava/lang/ClassLoader;)V"),
                        loader);
    // An exception raised by the last call is still pending here and turns into a failed setup.
    return !env->ExceptionCheck();
}

// One JVM per process, created on first use; its class path holds none of the test classes.
JavaVM* testVm() {
    // The lambda runs once, and its result is kept even when it is null: after a failed start
    // every test stops at the check in SetUp and the JVM is not tried again.
    static JavaVM* vm = [] {
        const test::StartedJvm jvm = test::startJvm();
        if (!jvm.vm || !installAppClassLoader(jvm.env)) return static_cast<JavaVM*>(nullptr);
        return jvm.vm;
    }();
    return vm;
}

class Jvm : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NE(testVm(), nullptr);
        // Comes after testVm(), which has by then set the context loader on the thread that first
        // called it.
        eng::JniHelper::setJavaVM(testVm());
        // The sink holds a pointer to this fixture, so TearDown has to put the previous one back
        // before the fixture is destroyed. Each line is copied, as a string_view does not own its
        // text.
        previous = eng::setLogSink([this](std::string_view l) { lines.emplace_back(l); });
    }
    void TearDown() override { eng::setLogSink(previous); }

    static std::string javaString(JNIEnv* env, jstring s) {
        const char* utf = env->GetStringUTFChars(s, nullptr);
        // Copies the characters before they are released; the pointer is not valid afterwards.
        std::string out = utf;
        env->ReleaseStringUTFChars(s, utf);
        return out;
    }

    std::vector<std::string> lines;
    eng::LogSink previous;
};

// Looks up Probe.add on the calling thread and calls it; -1 when the lookup fails.
int callAdd(int a, int b) {
    eng::JniMethodInfo info;
    if (!eng::JniHelper::getStaticMethodInfo(info, "com/quorvane/enginetest/Probe", "add", "(II)I")) return -1;
    const jint sum = info.env->CallStaticIntMethod(info.classID, info.methodID, a, b);
    // The lookup hands its caller a local class reference. A natively created thread has no return
    // to Java that would free it, so it is deleted by hand.
    info.env->DeleteLocalRef(info.classID);
    return sum;
}

}  // namespace

TEST_F(Jvm, ALookupByNameAndSignatureCallsThrough) {
    EXPECT_EQ(callAdd(2, 3), 5);

    eng::JniMethodInfo info;
    ASSERT_TRUE(eng::JniHelper::getStaticMethodInfo(info, "com/quorvane/enginetest/Probe", "greet",
                                                    "(Ljava/lang/String;)Ljava/lang/String;"));
    EXPECT_EQ(info.env, eng::JniHelper::getEnv());
    // The two bytes c3 a9 are one character in UTF-8, so the greeting shows that non-ASCII text
    // survives the way into Java and back.
    jstring name = eng::JniHelper::newString(info.env, "caf\xc3\xa9");
    auto greeting = static_cast<jstring>(info.env->CallStaticObjectMethod(info.classID, info.methodID, name));
    EXPECT_EQ(javaString(info.env, greeting), "hello caf\xc3\xa9");
    info.env->DeleteLocalRef(greeting);
    info.env->DeleteLocalRef(name);
    info.env->DeleteLocalRef(info.classID);
    EXPECT_TRUE(lines.empty());
}

// Covers a wrong signature, a missing method and a missing class; all three must give the same
// form of log line.
TEST_F(Jvm, WrongSignaturesAndNamesFailWithTheLogLineAndNoPendingException) {
    const struct {
        const char *cls, *method, *signature;
    } cases[] = {
        {"com/quorvane/enginetest/Probe", "add", "(I)I"},
        {"com/quorvane/enginetest/Probe", "missing", "()V"},
        {"com/quorvane/enginetest/NoSuchClass", "add", "(II)I"},
    };
    for (const auto& c : cases) {
        // Drops the line of the case before, since the check below wants exactly one.
        lines.clear();
        eng::JniMethodInfo info;
        EXPECT_FALSE(eng::JniHelper::getStaticMethodInfo(info, c.cls, c.method, c.signature));
        EXPECT_EQ(info.classID, nullptr);
        EXPECT_EQ(lines, std::vector<std::string>{std::string("JNI: static method ") + c.cls + "." + c.method +
                                                  c.signature + " not found"});
        // JNI lookups that fail raise a Java error, and most JNI calls are not allowed while one
        // is pending, so the helper has to clear it.
        EXPECT_FALSE(eng::JniHelper::getEnv()->ExceptionCheck());
    }
}

TEST_F(Jvm, OtherThreadsAreAttachedAndFindTheAppClassesThroughTheLoaderCapturedAtLoad) {
    JNIEnv* env = eng::JniHelper::getEnv();
    EXPECT_EQ(env->FindClass("com/quorvane/enginetest/Probe"), nullptr);  // plain FindClass cannot see them
    // The failed FindClass left an error pending on this thread; it must go before further JNI
    // calls.
    env->ExceptionClear();
    int fromThread = 0;
    // A new std::thread has no JNIEnv of its own until it is attached, so this lookup works only
    // if the helper attaches it. The result tells the cases apart: 0 if nothing was stored, -1 for
    // a failed lookup, 42 for a completed call.
    std::thread host([&] { fromThread = callAdd(40, 2); });
    host.join();
    EXPECT_EQ(fromThread, 42);
    EXPECT_TRUE(lines.empty());
}

TEST_F(Jvm, TheMessageBoxBackendCallsTheEngineActivity) {
    eng::JniMessageBoxBackend backend;
    // Shows one box from another thread and joins it before the second, so that the "last" fields
    // read below belong to the second.
    std::thread host([&] { backend.show("AdColony ad Available", "AdColony ad Available"); });
    host.join();
    backend.show("broken \xff utf-8", "title");

    eng::JniMethodInfo info;
    // This lookup serves only to get the activity class; the method it names is not called.
    ASSERT_TRUE(
        eng::JniHelper::getStaticMethodInfo(info, "com/quorvane/engine/EngineActivity", "showInterstitialAd", "()V"));
    JNIEnv* env = info.env;
    jclass activity = info.classID;
    auto field = [&](const char* name) {
        jfieldID id = env->GetStaticFieldID(activity, name, "Ljava/lang/String;");
        auto s = static_cast<jstring>(env->GetStaticObjectField(activity, id));
        std::string out = javaString(env, s);
        env->DeleteLocalRef(s);
        return out;
    };
    // The static count lives as long as the class in the shared JVM, so the expected 2 holds only
    // while no other test has shown a box before this one.
    EXPECT_EQ(env->GetStaticIntField(activity, env->GetStaticFieldID(activity, "messageBoxes", "I")), 2);
    EXPECT_EQ(field("lastText"), "broken \xef\xbf\xbd utf-8");  // the bad byte became U+FFFD
    EXPECT_EQ(field("lastTitle"), "title");
    env->DeleteLocalRef(activity);
    EXPECT_TRUE(lines.empty());
}
