// A static Java method of the host looked up once, at its first use, and kept: later calls cost no
// lookup, and a method the host lacks is logged once ("JNI: static method ... not found") and then skipped.
#pragma once

#include <jni.h>

#include <mutex>
#include <string>

namespace eng {

class JniStaticMethod {
public:
    // className as for JniHelper ("com/quorvane/engine/EngineSound"); nothing is looked up yet.
    JniStaticMethod(std::string className, std::string name, std::string signature);
    ~JniStaticMethod();
    JniStaticMethod(const JniStaticMethod&) = delete;
    JniStaticMethod& operator=(const JniStaticMethod&) = delete;

    // The calling thread's env and the method, looked up the first time; false when the host lacks it
    // (or there is no VM), logged at the first failed lookup only. Any thread.
    bool get(JNIEnv*& env, jclass& cls, jmethodID& method);
    // After a call: true when it threw; the exception is cleared and "JNI: <Class>.<method> threw" logged,
    // followed by " for <about>" when about is not empty.
    bool threw(JNIEnv* env, const std::string& about = {}) const;
    // "EngineSound.playEffect": the class's short name and the method, for log lines.
    [[nodiscard]] const std::string& shortName() const { return m_shortName; }

private:
    enum class State { Unresolved, Found, Missing };

    std::string m_className, m_name, m_signature, m_shortName;
    std::mutex m_mutex;
    State m_state = State::Unresolved;
    jclass m_class = nullptr;  // global reference while Found
    jmethodID m_method = nullptr;
};

}  // namespace eng
