/*
 * Turns each sound call into a call of a static Java method. Calls without a file name go through
 * callHost; those with one go through callHostWithFile, which makes the Java string, lends it to a
 * lambda for the call and then frees it. Both check for a throw right after the call, so that an
 * exception does not reach the next JNI call.
 */
#include "platform/android/JniAudioBackend.h"

#include <memory>

#include "engine/audio/SoundEngine.h"
#include "engine/host/JniHelper.h"

namespace {

// Calls a void static method with args; a missing method does nothing, a throw is cleared and logged.
template <class... Args>
void callHost(eng::JniStaticMethod& method, Args... args) {
    JNIEnv* env = nullptr;
    jclass cls = nullptr;
    jmethodID id = nullptr;
    if (!method.get(env, cls, id)) return;
    // The arguments pass through C varargs unchecked, so their number and types must match the
    // signature given to the method's field.
    env->CallStaticVoidMethod(cls, id, args...);
    (void)method.threw(env);
}

// As callHost for a method that takes a file name: call makes the call with the Java string.
void callHostWithFile(eng::JniStaticMethod& method, const std::string& file, auto call) {
    JNIEnv* env = nullptr;
    jclass cls = nullptr;
    jmethodID id = nullptr;
    if (!method.get(env, cls, id)) return;
    jstring name = eng::JniHelper::newString(env, file);
    if (!name) {
        (void)method.threw(env);  // out of memory in the VM: the call is dropped
        return;
    }
    call(env, cls, id, name);
    (void)method.threw(env, file);
    // Freed here instead of on return to Java, so many sounds started in one frame do not fill the
    // local reference table.
    env->DeleteLocalRef(name);
}

}  // namespace

void JniAudioBackend::playMusic(const std::string& file, bool loop) {
    // Follows the request, not its outcome: the flag is set even if the host lacks the method or
    // throws.
    m_musicPlaying = !file.empty();
    callHostWithFile(m_playMusic, file, [loop](JNIEnv* env, jclass cls, jmethodID id, jstring name) {
        env->CallStaticVoidMethod(cls, id, name, static_cast<jboolean>(loop ? JNI_TRUE : JNI_FALSE));
    });
}

void JniAudioBackend::setMusicVolume(float volume) {
    // The Java parameter is a float (F), but C varargs promote float to double, so a jdouble is
    // what JNI reads here.
    callHost(m_setMusicVolume, static_cast<jdouble>(volume));
}

void JniAudioBackend::playEffect(std::uint32_t id, const std::string& file, bool loop, float volume) {
    callHostWithFile(m_playEffect, file, [id, loop, volume](JNIEnv* env, jclass cls, jmethodID method, jstring name) {
        env->CallStaticVoidMethod(cls, method, static_cast<jint>(id), name,
                                  static_cast<jboolean>(loop ? JNI_TRUE : JNI_FALSE), static_cast<jdouble>(volume));
    });
}

void JniAudioBackend::stopEffect(std::uint32_t id) {
    callHost(m_stopEffect, static_cast<jint>(id));
}

void JniAudioBackend::stopAllEffects() {
    callHost(m_stopAllEffects);
}

void JniAudioBackend::resumeAllEffects() {
    callHost(m_resumeAllEffects);
}

void JniAudioBackend::setEffectsVolume(float volume) {
    callHost(m_setEffectsVolume, static_cast<jdouble>(volume));
}

void JniAudioBackend::pauseMusic() {
    callHost(m_pauseMusic);
}

void JniAudioBackend::resumeMusic() {
    callHost(m_resumeMusic);
}

void installHostSound() {
    // One method stands for the whole class here. The backend looks up its methods separately, so
    // another missing one only makes its own call do nothing.
    eng::JniStaticMethod probe{"com/quorvane/engine/EngineSound", "playEffect", "(ILjava/lang/String;ZF)V"};
    JNIEnv* env = nullptr;
    jclass cls = nullptr;
    jmethodID id = nullptr;
    if (probe.get(env, cls, id)) eng::SoundEngine::shared().setBackend(std::make_unique<JniAudioBackend>());
}
