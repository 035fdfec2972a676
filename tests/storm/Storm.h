// A seeded storm over the whole game, played the way small children play it, with the game's invariants
// checked after every frame. A Host says how the storm's input reaches the game (straight into the engine
// or through the JNI entry points); the storm itself only reads the game's state on the game thread.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/input/Touch.h"

class PlayArea;
namespace eng {
class Node;
class Scene;
}  // namespace eng

namespace storm {

struct Options {
    std::uint64_t seed = 1;
    long events = 2000;  // host events to deliver; the storm stops at the first failed check
    int width = 768;
    int height = 1024;
    double leaving = 0.006;  // chance that a storm step in a salon goes back to the selection
    int firstAnimal = 0;     // the selection opens the animals in turn from this one (0 cat .. 7 tiger)
};

// What a storm did and the most it saw at once.
struct Figures {
    long events = 0;                  // host events: touch sets, back keys, pauses, resumes, surfaces, notices
    long touchPoints = 0;             // finger points in the touch sets
    long frames = 0;                  // frames stepped
    int animals = 0;                  // distinct animals whose salon ran
    long salonVisits = 0;             // salons opened
    std::size_t peakChildren = 0;     // most children of one salon layer
    std::size_t peakFallingHair = 0;  // most falling hairs on one salon at once
    int peakLiveObjects = 0;          // most engine objects alive at once
    int peakNodes = 0;
    int peakActions = 0;
    int peakLooping = 0;  // most looping effects playing at once
    double seconds = 0.0;
    // How often the storm saw each thing happen: tools picked, pages shown, photos, palette opened ...
    std::map<std::string, long> seen;
};

// The engine objects alive at one moment, in all and by kind.
struct Census {
    int objects = -1, nodes = 0, actions = 0, animations = 0, textures = 0, arrays = 0, requests = 0;
    std::size_t cached = 0;  // textures in the texture cache
    [[nodiscard]] static Census now();
    // The same objects but for textures, of which there may be one more or less: a sound toggle keeps the
    // pressed picture it was built with, so after a toggle it holds both pictures.
    [[nodiscard]] bool same(const Census& other) const;
    [[nodiscard]] std::string text() const;
};

// How the storm's input reaches the game. Every call but the notices is made on the game thread.
class Host {
public:
    virtual ~Host() = default;
    // The renderer's first start call with the window size.
    virtual void start(int width, int height) = 0;
    // One touch event as a host reports it (view coordinates); delivered in the next frame.
    virtual void touches(eng::TouchPhase phase, const std::vector<eng::TouchPoint>& points) = 0;
    // One frame.
    virtual void frame() = 0;
    // The device back key; delivered in the next frame.
    virtual void backKey() = 0;
    virtual void pause() = 0;
    virtual void resume() = 0;
    // A later start call of the renderer: the host re-created its drawing surface.
    virtual void recreateSurface(int width, int height) = 0;
    // Host notices: the banner squeeze with its text and the two video-ad notices, each made on a thread
    // other than the game thread; they return once the notice has been made.
    virtual void squeezeNotice(const std::string& text) = 0;
    virtual void adNotice(bool available) = 0;
    // The engine's log lines since the last call.
    [[nodiscard]] virtual std::vector<std::string> takeLog() = 0;
};

class Storm {
public:
    Storm(Host& host, Options options);
    ~Storm();
    Storm(const Storm&) = delete;
    Storm& operator=(const Storm&) = delete;

    // Boots the game and storms it until the events are delivered or a check fails; all fingers are
    // lifted and the game rests at the end, and the checks run once more.
    Figures run();
    // The first failed check, with the event, frame and seed it happened at; empty when all passed.
    [[nodiscard]] const std::string& failure() const { return m_failure; }

private:
    struct Finger {
        int id = 0;
        std::vector<eng::Vec2> path;  // view points: began at the first, one move a frame for the rest
        int start = 0;                // frame of the began, relative to the gesture
        int hold = 0;                 // frames held still after the last move
        bool cancel = false;
        [[nodiscard]] int endFrame() const { return start + static_cast<int>(path.size()) + hold; }
    };
    class Audio;

    // One storm step on the running screen.
    void act();
    void actSplash();
    void actHome();
    void actSelection();
    void actSalon(PlayArea& salon);
    void actAnywhere();
    // A horizontal swipe, direction +1 to the right and -1 to the left.
    void swipe(const PlayArea& salon, float direction);
    void actLifeCycle();

    // A gesture of one to five fingers that starts at primary; every finger is up when it returns.
    void gesture(std::optional<eng::Vec2> primary, bool allowSecondFingers = true);
    void tapAt(std::optional<eng::Vec2> point);
    void holdAt(std::optional<eng::Vec2> point, int frames);
    void play(std::vector<Finger> fingers);
    [[nodiscard]] Finger makeFinger(eng::Vec2 at, int kind);
    [[nodiscard]] int freeId();
    void send(eng::TouchPhase phase, std::vector<eng::TouchPoint> points);
    void rest(int frames);
    void frame();

    // Targets, as view points of what is drawn now; nothing when the target is not on the window.
    [[nodiscard]] std::optional<eng::Vec2> viewPoint(eng::Vec2 scenePoint) const;
    [[nodiscard]] std::optional<eng::Vec2> nodePoint(const eng::Node* node, float fx = 0.5f, float fy = 0.5f) const;
    [[nodiscard]] std::optional<eng::Vec2> nodeRandomPoint(const eng::Node* node);
    [[nodiscard]] eng::Vec2 anywhere();
    [[nodiscard]] std::optional<eng::Vec2> salonTarget(PlayArea& salon);
    [[nodiscard]] std::optional<eng::Vec2> controlTarget(PlayArea& salon);

    // The checks after every frame.
    void check();
    void checkSalon(PlayArea& salon);
    void checkRestingSelection();
    void fail(const std::string& what);

    // Random numbers of this storm's seed.
    [[nodiscard]] int uniform(int lo, int hi);
    [[nodiscard]] float uniformf(float lo, float hi);
    [[nodiscard]] bool chance(double p);

    Host& m_host;
    Options m_options;
    std::mt19937_64 m_random;
    Audio* m_audio = nullptr;  // owned by the sound engine while the storm runs
    Figures m_figures;
    std::string m_failure;
    std::set<int> m_down;        // finger ids down as the host reported them
    bool m_undelivered = false;  // input queued while the frame loop was stopped
    bool m_paused = false;
    int m_nextAnimal = 0;  // the animal the selection opens next
    int m_wantedPage = 1;  // the shelf page the storm is paging to
    std::set<int> m_animalsSeen;
    void observe(const PlayArea& salon);
    struct Observed {
        int page = 0;
        bool palette = false, editing = false, squeezed = false;
        const void* photo = nullptr;
        int tool = -1;
    } m_observed;
    const eng::Scene* m_lastScene = nullptr;  // the scene running at the last check
    std::size_t m_salonBaseChildren = 0;      // the running salon's own children, 0 until counted
    Census m_selectionBaseline;               // what a resting selection screen kept alive the first time
};

}  // namespace storm
