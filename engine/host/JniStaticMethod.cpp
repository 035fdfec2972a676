/*
 * Resolves a static Java method on the first get() and caches the outcome, success or failure,
 * under a mutex. The class is held as a global reference because a local one is valid only in the
 * thread and native call that produced it. A caller takes env, class and method from get(), makes
 * its call, then passes the same env to threw().
 */
#include "engine/host/JniStaticMethod.h"

#include <utility>

#include "engine/base/Log.h"
#include "engine/host/JniHelper.h"

namespace eng {

JniStaticMethod::JniStaticMethod(std::string className, std::string name, std::string signature)
    : m_className(std::move(className)), m_name(std::move(name)), m_signature(std::move(signature)) {
    const std::size_t slash = m_className.rfind('/');
    m_shortName = (slash == std::string::npos ? m_className : m_className.substr(slash + 1)) + "." + m_name;
}

JniStaticMethod::~JniStaticMethod() {
    if (!m_class) return;
    JavaVM* vm = JniHelper::getJavaVM();
    JNIEnv* env = nullptr;
    // Only on a thread that is already attached: a process that is going away attaches nothing.
    if (vm && vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6) == JNI_OK && env)
        env->DeleteGlobalRef(m_class);
}

bool JniStaticMethod::get(JNIEnv*& env, jclass& cls, jmethodID& method) {
    std::lock_guard lock(m_mutex);
    // A failure is final: later calls return here without another lookup or log line.
    if (m_state == State::Missing) return false;
    if (m_state == State::Unresolved) {
        JniMethodInfo info;
        if (!JniHelper::getStaticMethodInfo(info, m_className.c_str(), m_name.c_str(), m_signature.c_str())) {
            m_state = State::Missing;
            return false;
        }
        m_class = static_cast<jclass>(info.env->NewGlobalRef(info.classID));
        info.env->DeleteLocalRef(info.classID);
        if (!m_class) {
            log("JNI: static method %s.%s%s not found", m_className.c_str(), m_name.c_str(), m_signature.c_str());
            m_state = State::Missing;
            return false;
        }
        m_method = info.methodID;
        m_state = State::Found;
    }
    // An env belongs to one thread, so it is fetched per call, while the class and method id can
    // be shared.
    env = JniHelper::getEnv();
    if (!env) return false;
    cls = m_class;
    method = m_method;
    return true;
}

bool JniStaticMethod::threw(JNIEnv* env, const std::string& about) const {
    if (!env->ExceptionCheck()) return false;
    // Ordinary JNI calls are not allowed while an exception is pending, so it is cleared first.
    env->ExceptionClear();
    if (about.empty())
        log("JNI: %s threw", m_shortName.c_str());
    else
        log("JNI: %s threw for %s", m_shortName.c_str(), about.c_str());
    return true;
}

}  // namespace eng
