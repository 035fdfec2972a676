/*
 * Connects the engine's resource reading and writable folder to two static Java methods.
 * installHostFiles looks up each method and installs a lambda for it when found; the lambda shares
 * ownership of the method object, which therefore lives as long as the callback. Each callback
 * then gets the method again, calls Java and checks for a throw before using the answer.
 */
#include "platform/android/HostFiles.h"

#include <memory>
#include <optional>
#include <string>

#include "engine/base/Log.h"
#include "engine/host/JniHelper.h"
#include "engine/host/JniStaticMethod.h"
#include "engine/storage/FileUtils.h"
#include "engine/storage/ResourceSource.h"

namespace {

constexpr const char* kClass = "com/quorvane/engine/EngineFiles";

// byte[] resourceBytes(String name): the asset's bytes, or null when the app has no such asset.
eng::ResourceRead readFromHost(eng::JniStaticMethod& method, const std::string& name) {
    eng::ResourceRead read;
    JNIEnv* env = nullptr;
    jclass cls = nullptr;
    jmethodID id = nullptr;
    if (!method.get(env, cls, id)) return read;
    jstring jName = eng::JniHelper::newString(env, name);
    auto bytes = jName ? static_cast<jbyteArray>(env->CallStaticObjectMethod(cls, id, jName)) : nullptr;
    // Checked before the array is touched, since most JNI functions must not be called while an
    // exception is pending. A null answer without a throw leaves the status at its default.
    if (method.threw(env, name)) {
        read.status = eng::ResourceRead::Status::Failed;
    } else if (bytes) {
        const jsize size = env->GetArrayLength(bytes);
        read.bytes.resize(static_cast<std::size_t>(size));
        env->GetByteArrayRegion(bytes, 0, size, reinterpret_cast<jbyte*>(read.bytes.data()));
        read.status = eng::ResourceRead::Status::Found;
    }
    // Freed here so that many reads within one native call do not pile up local references.
    if (bytes) env->DeleteLocalRef(bytes);
    if (jName) env->DeleteLocalRef(jName);
    return read;
}

// String filesFolder(): the app's own files folder; nothing when the call throws.
std::optional<std::string> folderFromHost(eng::JniStaticMethod& method) {
    JNIEnv* env = nullptr;
    jclass cls = nullptr;
    jmethodID id = nullptr;
    if (!method.get(env, cls, id)) return std::nullopt;
    auto answer = static_cast<jstring>(env->CallStaticObjectMethod(cls, id));
    if (method.threw(env)) return std::nullopt;
    // Stays empty when the host answers null, which differs from the nullopt returned after a
    // throw.
    std::string folder;
    if (answer) {
        if (const char* chars = env->GetStringUTFChars(answer, nullptr)) {
            folder = chars;
            env->ReleaseStringUTFChars(answer, chars);
        }
        env->DeleteLocalRef(answer);
    }
    return folder;
}

}  // namespace

void installHostFiles() {
    auto resources = std::make_shared<eng::JniStaticMethod>(kClass, "resourceBytes", "(Ljava/lang/String;)[B");
    auto folder = std::make_shared<eng::JniStaticMethod>(kClass, "filesFolder", "()Ljava/lang/String;");
    JNIEnv* env = nullptr;
    jclass cls = nullptr;
    jmethodID id = nullptr;
    // The values fetched here serve only as a test. A JNIEnv belongs to one thread, so the
    // callbacks fetch their own.
    if (resources->get(env, cls, id))
        eng::setResourceReader([resources](const std::string& name) { return readFromHost(*resources, name); });
    if (folder->get(env, cls, id))
        eng::FileUtils::shared().setHostFolderQuery([folder] { return folderFromHost(*folder); });
}
