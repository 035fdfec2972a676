/*
 * Hands the box to a static Java method and gives back the local references it took, whether or
 * not the call went through.
 */
#include "engine/host/JniMessageBoxBackend.h"

#include "engine/base/Log.h"
#include "engine/host/JniHelper.h"

namespace eng {

void JniMessageBoxBackend::show(const std::string& text, const std::string& title) {
    JniMethodInfo info;
    if (!JniHelper::getStaticMethodInfo(info, "com/quorvane/engine/EngineActivity", "showMessageBox",
                                        "(Ljava/lang/String;Ljava/lang/String;)V"))
        return;
    JNIEnv* env = info.env;
    jstring jText = JniHelper::newString(env, text);
    jstring jTitle = JniHelper::newString(env, title);
    if (jText && jTitle) env->CallStaticVoidMethod(info.classID, info.methodID, jText, jTitle);
    // Also clears the exception left by a failed newString, so none stays pending for the thread's
    // next JNI call.
    if (env->ExceptionCheck()) {
        env->ExceptionClear();
        log("JNI: EngineActivity.showMessageBox threw");
    }
    if (jText) env->DeleteLocalRef(jText);
    if (jTitle) env->DeleteLocalRef(jTitle);
    env->DeleteLocalRef(info.classID);
}

}  // namespace eng
