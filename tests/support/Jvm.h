// The JVM a test program starts inside its own process (JNI allows one per process), for the tests that
// reach the JNI side through a real JVM.
#pragma once

#include <jni.h>

#include <string>
#include <vector>

namespace test {

struct StartedJvm {
    JavaVM* vm = nullptr;   // null when the JVM could not be created
    JNIEnv* env = nullptr;  // the calling thread's environment, attached for the process's life
};

// Creates the JVM with the given options (as the java launcher takes them, "-Xcheck:jni", "-D...=...") and
// -Xrs, which leaves the process's signal handlers to the program and its sanitizers. Call once.
[[nodiscard]] StartedJvm startJvm(const std::vector<std::string>& options = {});

}  // namespace test
