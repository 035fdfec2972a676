// Plays the host's play-through script without a JVM: each line does what the library's native entry of
// the same name does, with the recording sound backend in place of the host's, and the recorded calls are
// written as the Java host writes its own, each after the number of frames run before it.
// Arguments: the script, the sound log to write, the writable folder.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/AndroidJNI.h"
#include "app/AppDelegate.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/audio/SoundEngine.h"
#include "engine/scene/Application.h"
#include "engine/scene/Director.h"
#include "engine/storage/FileUtils.h"

namespace {

// Turns one recorded call into its log text, with only the fields that matter to that call. An
// effect with id 3, file pop.ogg, no loop and volume 0.5 becomes "playEffect 3 pop.ogg 0 0.500"; a
// name not listed here is written alone.
std::string formatCall(const eng::SoundCall& c) {
    char volume[32];
    std::snprintf(volume, sizeof volume, "%.3f", static_cast<double>(c.volume));
    const std::string loop = c.loop ? "1" : "0";
    if (c.call == "playMusic") return c.call + " " + c.file + " " + loop;
    if (c.call == "setMusicVolume" || c.call == "setEffectsVolume") return c.call + " " + volume;
    if (c.call == "playEffect") return c.call + " " + std::to_string(c.id) + " " + c.file + " " + loop + " " + volume;
    if (c.call == "stopEffect") return c.call + " " + std::to_string(c.id);
    return c.call;
}

struct Replay {
    std::uint64_t steps = 0;
    // Index of the first recorded call not yet in the log. It is never reset, so it fits only a
    // call list that keeps growing.
    std::size_t written = 0;
    // Keeps a later init line from installing a second backend, whose fresh call list would no
    // longer match the written index.
    bool started = false;
    std::vector<std::string> log;

    void collect() {
        const eng::RecordingAudioBackend* recording = eng::SoundEngine::shared().recording();
        if (!recording) return;
        const auto& calls = recording->calls();
        for (; written < calls.size(); ++written)
            log.push_back(std::to_string(steps) + " " + formatCall(calls[written]));
    }
    // Collects after every frame, not once at the end, so each call carries its own frame count:
    // in "step 3" from zero, a call made during the second frame is logged with 2.
    void step(int n) {
        for (int i = 0; i < n; ++i) {
            eng::Director::shared().step();
            ++steps;
            collect();
        }
    }
    void touch(eng::TouchPhase phase, float x, float y) { eng::Director::shared().queueTouches(phase, {{1, x, y}}); }

    // Runs one script line and returns false for an unknown word. A missing number stays 0, so a
    // bare "step" runs no frames.
    bool run(const std::string& line) {
        std::istringstream in(line);
        std::string word;
        in >> word;
        float x = 0, y = 0;
        if (word == "init") {
            int w = 0, h = 0;
            in >> w >> h;
            if (!started) {
                started = true;
                // The recorder must be in place before startRenderer, or sounds started there
                // would miss the log.
                eng::SoundEngine::shared().setBackend(std::make_unique<eng::RecordingAudioBackend>());
            }
            startRenderer(w, h);
        } else if (word == "step") {
            int n = 0;
            in >> n;
            step(n);
        } else if (word == "down" || word == "move" || word == "up") {
            in >> x >> y;
            touch(word == "down" ? eng::TouchPhase::Began
                                 : (word == "move" ? eng::TouchPhase::Moved : eng::TouchPhase::Ended),
                  x, y);
        } else if (word == "tap") {
            in >> x >> y;
            // Press and release are queued in separate frames, so one tap line moves the frame
            // count on by two.
            touch(eng::TouchPhase::Began, x, y);
            step(1);
            touch(eng::TouchPhase::Ended, x, y);
            step(1);
        } else if (word == "pause") {
            eng::Application::hostPaused();
            eng::SoundEngine::shared().pauseMusic();
        } else if (word == "resume") {
            eng::SoundEngine::shared().resumeMusic();
            eng::Application::hostResumed();
        } else if (word == "back") {
            eng::Director::shared().queueBackKey();
        } else if (word == "available") {
            AndroidJNI::isAdColonyAdAvailable();
        } else {
            std::cerr << "play_replay: unknown script line: " << line << "\n";
            return false;
        }
        // Picks up calls made outside a frame, such as those of pause and resume, under the
        // current frame count.
        collect();
        return true;
    }
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: play_replay SCRIPT SOUND_LOG WRITABLE_FOLDER\n";
        return 2;
    }
    eng::FileUtils::shared().setWritablePath(argv[3]);
    std::ifstream script(argv[1]);
    if (!script) {
        std::cerr << "play_replay: cannot read " << argv[1] << "\n";
        return 2;
    }
    Replay replay;
    for (std::string line; std::getline(script, line);) {
        const auto first = line.find_first_not_of(" \t");
        if (first == std::string::npos || line[first] == '#') continue;
        // A bad line ends the run before the sound log is opened, so no partial log is written.
        if (!replay.run(line)) return 2;
    }
    std::ofstream out(argv[2]);
    for (const std::string& line : replay.log) out << line << "\n";
    return out ? 0 : 1;
}
