// Fuzz target: the stored-settings reader on any file. Reading never fails; what it kept survives a flush
// and a fresh read, and a value set afterwards is read back.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/base/Log.h"
#include "engine/storage/UserDefault.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = (eng::setLogSink([](std::string_view) {}), true);
    (void)quiet;
    static const std::string path = "/tmp/furnelle-fuzz-settings-" + std::to_string(::getpid()) + ".txt";
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return 0;
    std::fwrite(data, 1, size, f);
    std::fclose(f);

    const std::string key = "isAdColonyAdAvailable";
    bool before = false;
    {
        eng::UserDefault settings(path);
        before = settings.getBool(key, false);
        // A second key, as the file names it, must keep its value through a flush.
        settings.setBool("fuzz=%key\n", true);
        if (!settings.flush()) std::abort();
    }
    {
        eng::UserDefault reread(path);
        if (reread.getBool(key, false) != before) std::abort();
        if (!reread.getBool("fuzz=%key\n", false)) std::abort();
        reread.setBool(key, !before);
        if (!reread.flush()) std::abort();
    }
    eng::UserDefault last(path);
    if (last.getBool(key, before) == before) std::abort();
    std::remove(path.c_str());
    std::remove((path + ".corrupt").c_str());
    return 0;
}
