// Whole-process figures of the game headless:
//   game_probe startup N      starts itself N times and prints, per run, the milliseconds from the moment
//                             before the process was started to its first splash frame drawn;
//   game_probe play MINUTES [SALON]
//                             plays every salon (or the one named) for MINUTES of game time each (every
//                             tool over the hair, the accessories, effects, shelf pages, photos), drawing
//                             every tenth frame, and prints each game minute's mean resident size
//                             (sampled every game second) and the peak so far, as CSV;
//   game_probe screens SECONDS leaves home, the selection and the cat's salon alone for SECONDS each, drawn
//                             every frame as the desktop window is, and prints each one's resident size.
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <string>
#include <vector>

#include "bench/GameRun.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/PartialRedraw.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/MenuItemImage.h"
#include "salon/PlayAreas.h"

namespace {

using eng::TouchPhase;
using gbench::GameRun;

constexpr int kW = 768, kH = 1024;
constexpr const char* kStartEnv = "FURNELLE_PROBE_START_NS";

std::int64_t monotonicNs() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<std::int64_t>(t.tv_sec) * 1000000000 + t.tv_nsec;
}

// The child of a startup run: boots, draws the splash's first frame, prints the time since its start.
int firstFrame(std::int64_t startNs) {
    GameRun game(kW, kH);
    eng::Canvas canvas(kW, kH);
    game.draw(canvas);
    std::printf("%.3f\n", static_cast<double>(monotonicNs() - startNs) / 1e6);
    return 0;
}

int startup(const char* self, int runs) {
    for (int i = 0; i < runs; ++i) {
        std::fflush(stdout);
        const std::int64_t start = monotonicNs();
        const pid_t child = fork();
        if (child == 0) {
            setenv(kStartEnv, std::to_string(start).c_str(), 1);
            execl("/proc/self/exe", self, static_cast<char*>(nullptr));
            _exit(127);
        }
        int status = 0;
        waitpid(child, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return 1;
    }
    return 0;
}

// A stroke over the shown hair: three passes to and fro (view points); a short one when no strand shows.
std::vector<eng::Vec2> strokeOver(const PlayArea& salon) {
    const eng::Rect box = gbench::hairBox(salon);
    if (box.size.width < 0) return {{384, 400}, {420, 420}};
    return gbench::strokeOver(box, 3, kH);
}

// Plays one salon for the given number of frames.
class Player {
public:
    Player(GameRun& game, const char* name) : m_game(game), m_name(name) {}

    void play(PlayArea& salon, long frames, int minute0) {
        m_salon = &salon;
        m_until = m_frames + frames;
        m_minute = minute0;
        for (int round = 0; m_frames < m_until; ++round) {
            pickTool(round);
            std::vector<eng::Vec2> path = strokeOver(salon);
            if (round % 11 == 9) {  // the shower: pressed at its head first
                const eng::Vec2 head = salon.Shower_Button->getPosition();
                path.insert(path.begin(), {head.x, static_cast<float>(kH) - head.y});
            }
            frame(TouchPhase::Began, path.front());
            for (const eng::Vec2& p : path) frame(TouchPhase::Moved, p);
            frame(TouchPhase::Ended, path.back());
            idle(60);
            switch (round % 6) {
                case 0:
                    salon.CapAction();
                    break;
                case 1:
                    salon.GlassAction();
                    break;
                case 2:
                    salon.ApronAction();
                    break;
                case 3:
                    salon.ClipartsAction();
                    break;
                case 4:
                    round % 12 < 6 ? salon.Next_Button_View_Swipe() : salon.Previous_Button_View_Swipe();
                    break;
                default:
                    salon.CameraAction();
                    break;
            }
            idle(120);
        }
    }

private:
    void pickTool(int round) {
        PlayArea& s = *m_salon;
        switch (round % 11) {
            case 0:
                s.CombAction();
                break;
            case 1:
                s.HairDryerAction();
                break;
            case 2:
                s.SciccersAction();
                break;
            case 3:
                s.TrimmerAction();
                break;
            case 4:
                s.HairoilAction();
                break;
            case 5:
                s.CurlyAction();
                break;
            case 6:
                s.StraightnerAction();
                break;
            case 7:
                s.ColorSelectionAction();
                s.ColorBottleAction(s.Color_Thumb_Button[(round * 7) % kColorCount]);
                break;
            case 8:
                s.ShampooAction();
                break;
            case 9:
                break;  // the shower, picked by pressing its head
            default:
                s.TowelAction();
                break;
        }
    }

    void frame(TouchPhase phase, eng::Vec2 p) {
        if (m_frames >= m_until) return;
        m_game.touchAndStep(phase, p.x, p.y);
        after();
    }
    void idle(int n) {
        for (int i = 0; i < n && m_frames < m_until; ++i) {
            m_game.step();
            after();
        }
    }
    void after() {
        ++m_frames;
        if (m_frames % 10 == 0) m_game.draw(m_canvas);
        if (m_frames % 60 == 0) {  // once a game second: a photo's passing buffers weigh a sample, not the minute
            m_residentSum += static_cast<double>(gbench::residentBytes());
            ++m_samples;
        }
        if (m_frames % 3600 == 0) report(++m_minute);
    }
    void report(int minute) {
        const double mean = m_samples ? m_residentSum / m_samples : 0.0;
        std::printf("%s,%d,%.1f,%.1f\n", m_name, minute, mean / (1 << 20),
                    static_cast<double>(gbench::peakResidentBytes()) / (1 << 20));
        std::fflush(stdout);
        m_residentSum = 0;
        m_samples = 0;
    }

    GameRun& m_game;
    const char* m_name;
    PlayArea* m_salon = nullptr;
    long m_frames = 0, m_until = 0;
    int m_minute = 0;
    double m_residentSum = 0;
    int m_samples = 0;
    eng::Canvas m_canvas{kW, kH};
};

template <class Salon>
void playSalon(GameRun& game, const char* name, long frames) {
    game.show(Salon::scene());
    Salon* salon = game.screen<Salon>();
    Player player(game, name);
    player.play(*salon, frames, 0);
    salon->Back_LevelAction();  // the way back to the selection, as a child leaves
    game.step(30);
}

int screens(double seconds) {
    GameRun game(kW, kH);
    eng::PartialRedraw redraw;
    eng::Canvas canvas(kW, kH);
    const auto stay = [&](const char* name) {
        for (long i = 0; i < static_cast<long>(seconds * 60.0); ++i) {
            game.step();
            redraw.draw(eng::Director::shared().collectFrame(kW, kH), canvas);
        }
        std::printf("%s,%.1f\n", name, static_cast<double>(gbench::residentBytes()) / (1 << 20));
    };
    // View points (y down) of the splash's play picture, home's Start and the selection's first animal.
    game.tap(398, 788);
    stay("home");
    game.tap(370, 544);
    stay("selection");
    game.tap(384, 459);
    stay("salon");
    return 0;
}

// Plays every salon in turn, or only the one named by only.
int play(double minutes, const std::string& only) {
    GameRun game(kW, kH);
    const long frames = static_cast<long>(minutes * 3600.0);
    std::printf("salon,minute,resident_mb,peak_mb\n");
    const auto run = [&]<class Salon>(const char* name) {
        if (only.empty() || only == name) playSalon<Salon>(game, name, frames);
    };
    run.operator()<Cat_PlayArea>("cat");
    run.operator()<Donkey_PlayArea>("donkey");
    run.operator()<Frog_PlayArea>("frog");
    run.operator()<Mouse_PlayArea>("mouse");
    run.operator()<Panda_PlayArea>("panda");
    run.operator()<Pig_PlayArea>("pig");
    run.operator()<Sheep_PlayArea>("sheep");
    run.operator()<Tiger_PlayArea>("tiger");
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (const char* start = std::getenv(kStartEnv)) return firstFrame(std::atoll(start));
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "startup" && argc > 2) return startup(argv[0], std::atoi(argv[2]));
    if (mode == "play" && argc > 2) return play(std::atof(argv[2]), argc > 3 ? argv[3] : "");
    if (mode == "screens" && argc > 2) return screens(std::atof(argv[2]));
    std::fprintf(stderr, "usage: game_probe startup RUNS | play MINUTES [SALON] | screens SECONDS\n");
    return 2;
}
