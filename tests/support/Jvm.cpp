#include "tests/support/Jvm.h"

namespace test {

StartedJvm startJvm(const std::vector<std::string>& options) {
    std::vector<std::string> all = options;
    all.emplace_back("-Xrs");
    std::vector<JavaVMOption> jvmOptions(all.size());
    for (std::size_t i = 0; i < all.size(); ++i) jvmOptions[i].optionString = all[i].data();
    JavaVMInitArgs args{};
    args.version = JNI_VERSION_1_8;
    args.nOptions = static_cast<jint>(jvmOptions.size());
    args.options = jvmOptions.data();
    args.ignoreUnrecognized = JNI_FALSE;
    StartedJvm started;
    if (JNI_CreateJavaVM(&started.vm, reinterpret_cast<void**>(&started.env), &args) != JNI_OK) return {};
    return started;
}

}  // namespace test
