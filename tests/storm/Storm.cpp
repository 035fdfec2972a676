/*
 * Plays a seeded random session against the game through a Host and checks the game's state after
 * every frame. run() repeats act(), which looks at the running layer and picks a step for that
 * screen; nodes are turned into view points, gestures into Finger paths, and play() sends these
 * frame by frame. frame() steps the host and then runs check(), so checks happen in the middle of
 * a step as well as at its end. The first failed check fills m_failure, which ends the loops.
 * m_down holds the ids of the fingers on the screen, shared by the sending side and the check on
 * looping sounds.
 */
#include "tests/storm/Storm.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <limits>
#include <thread>

#include "app/HelloWorld.h"
#include "app/Level_Screen.h"
#include "app/SplashActivity.h"
#include "engine/actions/Animation.h"
#include "engine/audio/AudioBackend.h"
#include "engine/audio/SoundEngine.h"
#include "engine/base/Array.h"
#include "engine/base/Object.h"
#include "engine/net/HttpClient.h"
#include "engine/net/HttpRequest.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Action.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"
#include "salon/core/MenuPanel.h"
#include "salon/core/PlayArea.h"

namespace storm {

namespace {

// Children beyond this on one salon, or engine objects beyond this in all, count as unbounded growth.
constexpr std::size_t kMostChildren = 20000;
constexpr int kMostLiveObjects = 200000;
// A resting game has finished every falling hair, slide, pulse step and photo flight by then.
constexpr int kRestFrames = 300;

// Log lines that mean a fault during a storm on a complete set of resources.
constexpr const char* kBadLines[] = {
    "TextureCache:", "PNG:", "Particles:", "UserDefault:", "XTLayer:", "salonScene:", "Node: ", "Menu:"};

// The first running layer of the running scene, or null.
eng::Node* runningLayer() {
    eng::Scene* scene = eng::Director::shared().getRunningScene();
    if (!scene || scene->getChildren().empty()) return nullptr;
    return scene->getChildren().front();
}

// Parked is told by this exact position and not by visibility, so an invisible node that was never
// moved away does not count as hidden.
bool hidden(const eng::Node* node) {
    return node->getPosition() == Hidden_Position;
}

// The shelf's panels, page by page.
std::vector<eng::Node*> pagePanels(const PlayArea& s, int page) {
    // checkSalon() holds the game to these lists: a page's nodes are out together while the page
    // is shown and parked otherwise. A button that moves to another page in the game has to move
    // here too, or that check fails.
    switch (page) {
        case 1:
            return {s.Shampoo_Panel, s.Comb_Panel, s.Hairoil_Panel, s.Towel_Panel};
        case 2:
            return {s.Curly_Panel, s.HairDryer_Panel, s.Trimmer_Panel, s.Straightner_Panel};
        case 3:
            return {s.Color_Selection_Menu, s.Sciccers_Panel};
        case 4:
            return {s.Cap_Panel, s.Shirt_Panel, s.Glass_Panel};
        case 5:
            return {s.Cliparts_Panel, s.Camera_Bottom_Panel, s.Camera_Top_Panel};
        default:
            return {};
    }
}

// The item of a one-item panel or menu.
const eng::Node* itemOf(const eng::Node* menu) {
    // Callers pass a null on to nodePoint(), which gives no point for it, and tapAt() or gesture()
    // then plays at a random place.
    return menu->getChildren().empty() ? nullptr : menu->getChildren().front();
}

// These effects are particle systems like the falling hairs, so checkSalon() needs the list to
// tell them apart; one left out would be counted as a falling hair.
bool isEffect(const PlayArea& s, const eng::Node* node) {
    return node == s.Blow_Effect || node == s.Heart_Effect || node == s.Leaf_Effect || node == s.RandomCircle_Effect ||
           node == s.RandomFlow_Effect || node == s.Snow_Effect;
}

bool paletteOpen(const PlayArea& s) {
    return !hidden(s.Color_Bg_Panel);
}

// Drawn evenly by position, so 101, listed three times among the 14, makes up 3 of 14 notices. The
// last two lie one past either end of a signed 32-bit int, and others are not plain numbers at
// all.
constexpr const char* kSqueezeTexts[] = {"101", "101", "101", "90",   "1", "0",          "abc",
                                         "-50", "201", "75",  " 42x", "",  "2147483648", "-2147483649"};

}  // namespace

// The sound backend of a storm: plays nothing, keeps the looping effects that are playing.
class Storm::Audio final : public eng::AudioBackend {
public:
    void playMusic(const std::string& file, bool) override { m_music = !file.empty(); }
    [[nodiscard]] bool isMusicPlaying() const override { return m_music; }
    void setMusicVolume(float) override {}
    void playEffect(std::uint32_t id, const std::string& file, bool loop, float) override {
        // One-shot effects are not kept, since they end by themselves; only a loop can be left
        // playing by mistake, which is what check() looks for.
        if (loop && !file.empty()) m_looping.insert(id);
    }
    void stopEffect(std::uint32_t id) override { m_looping.erase(id); }
    void stopAllEffects() override { m_looping.clear(); }
    void resumeAllEffects() override {}
    void setEffectsVolume(float) override {}
    [[nodiscard]] const std::set<std::uint32_t>& looping() const { return m_looping; }

private:
    std::set<std::uint32_t> m_looping;
    bool m_music = false;
};

// Every random choice is drawn from m_random, so the seed fixes the sequence of draws. The
// remainder keeps the first animal inside 0 to kAnimalCount - 1 for a larger option value.
Storm::Storm(Host& host, Options options)
    : m_host(host), m_options(options), m_random(options.seed), m_nextAnimal(options.firstAnimal % kAnimalCount) {}

Storm::~Storm() {
    // m_audio is set only once run() has handed the backend over, so a storm that never ran leaves
    // the engine's backend alone.
    if (m_audio) eng::SoundEngine::shared().setBackend(nullptr);
}

// Both ends are included: uniform(0, 99) has 100 outcomes, which makes a test such as pick < 80 an
// 80% chance. lo must not be greater than hi.
int Storm::uniform(int lo, int hi) {
    return std::uniform_int_distribution<int>(lo, hi)(m_random);
}

float Storm::uniformf(float lo, float hi) {
    return std::uniform_real_distribution<float>(lo, hi)(m_random);
}

bool Storm::chance(double p) {
    return std::bernoulli_distribution(p)(m_random);
}

Figures Storm::run() {
    const auto began = std::chrono::steady_clock::now();
    auto audio = std::make_unique<Audio>();
    // The engine takes the backend over below, and this plain pointer stays behind to read it. It
    // must be set before the first frame(), because check() uses it without a null test.
    m_audio = audio.get();
    eng::SoundEngine::shared().setBackend(std::move(audio));

    m_host.start(m_options.width, m_options.height);
    ++m_figures.events;
    frame();
    while (m_failure.empty() && m_figures.events < m_options.events) act();
    if (m_paused) {
        m_host.resume();
        m_paused = false;
    }
    // The checks run through these last frames too, so something that goes wrong only after the
    // last finger is up still fails the run. After an earlier failure rest() plays nothing.
    rest(kRestFrames);

    m_figures.animals = static_cast<int>(m_animalsSeen.size());
    m_figures.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    return m_figures;
}

void Storm::fail(const std::string& what) {
    // Only the first failure is kept, as later ones are often its consequences. Callers may go on
    // after fail(), so several can be reported in one frame.
    if (!m_failure.empty()) return;
    char where[128];
    // The seed, event and frame are what is needed to find the same spot again with the same
    // options.
    std::snprintf(where, sizeof where, " (seed %llu, event %ld, frame %ld)",
                  static_cast<unsigned long long>(m_options.seed), m_figures.events, m_figures.frames);
    m_failure = what + where;
}

Census Census::now() {
    return {eng::Object::liveObjects(),         eng::Node::live(),
            eng::liveCount<eng::Action>(),      eng::liveCount<eng::Animation>(),
            eng::liveCount<eng::Texture>(),     eng::liveCount<eng::Array>(),
            eng::liveCount<eng::HttpRequest>(), eng::TextureCache::shared().count()};
}

// One texture more or less is tolerated, and textures are taken out of the object count so that it
// does not show up there as well. Against a baseline of 500 objects with 40 textures, 501 with 41
// passes, since both leave 460, while 501 with 40 fails. The cached count is only for the message.
bool Census::same(const Census& o) const {
    return objects - textures == o.objects - o.textures && nodes == o.nodes && actions == o.actions &&
           animations == o.animations && arrays == o.arrays && requests == o.requests && textures >= o.textures - 1 &&
           textures <= o.textures + 1;
}

std::string Census::text() const {
    char out[200];
    std::snprintf(out, sizeof out,
                  "%d objects (%d nodes, %d actions, %d animations, %d textures in %zu cached, "
                  "%d arrays, %d requests)",
                  objects, nodes, actions, animations, textures, cached, arrays, requests);
    return out;
}

// ---------------------------------------------------------------------------------------------------
// Steps

void Storm::act() {
    // One step in 50 is a life cycle event, whatever the screen. The others go by the type of the
    // running layer; a null layer fails every cast and ends in actAnywhere(). The handlers for the
    // splash, home and selection screens cast again without a null test, so they may be called
    // only once the matching cast here has succeeded.
    if (chance(0.02)) return actLifeCycle();
    eng::Node* layer = runningLayer();
    if (auto* salon = dynamic_cast<PlayArea*>(layer)) return actSalon(*salon);
    if (dynamic_cast<Level_Screen*>(layer)) return actSelection();
    if (dynamic_cast<HelloWorld*>(layer)) return actHome();
    if (dynamic_cast<SplashActivity*>(layer)) return actSplash();
    actAnywhere();
}

void Storm::actSplash() {
    auto* splash = dynamic_cast<SplashActivity*>(runningLayer());
    // With the sprite there, 85% of the steps tap it, 4.5% (0.15 x 0.3) press the back key and
    // 10.5% touch anywhere. Without it the split is 30% back key and 70% anywhere.
    if (chance(0.85) && splash->Play_Sprite) return tapAt(nodePoint(splash->Play_Sprite));
    if (chance(0.3)) {
        m_host.backKey();
        // Calls to the host other than touches and frames are counted by hand where they are made;
        // send() counts the touches itself.
        ++m_figures.events;
        return frame();
    }
    actAnywhere();
}

void Storm::actHome() {
    auto* home = dynamic_cast<HelloWorld*>(runningLayer());
    // Shares out of 100: 80 start, 8 sound, 5 back key and 7 anywhere.
    const int pick = uniform(0, 99);
    if (pick < 80) return tapAt(nodePoint(home->Start_Button));
    if (pick < 88) return tapAt(nodePoint(home->Sound_Button));
    if (pick < 93) {
        m_host.backKey();
        ++m_figures.events;
        return frame();
    }
    actAnywhere();
}

void Storm::actSelection() {
    auto* selection = dynamic_cast<Level_Screen*>(runningLayer());
    // Out of 100 steps, 15 are distractions, counting 3 that rest and take the census; the other
    // 85 move towards the next animal.
    const int pick = uniform(0, 99);
    if (pick < 4) return tapAt(nodePoint(selection->Sound_Button));
    if (pick < 6) return tapAt(nodePoint(selection->Back_Button));
    if (pick < 7) {
        m_host.backKey();
        ++m_figures.events;
        return frame();
    }
    if (pick < 12) return actAnywhere();
    if (pick < 15) {
        // The rest comes first so that actions left from the last step or from the change of
        // screen are finished before objects are counted.
        rest(kRestFrames);
        return checkRestingSelection();
    }
    // Page to the next animal of the round and open its salon.
    const int page = selection->Animal_Page;
    // Animal_Page counts from 1 and m_nextAnimal from 0. With m_nextAnimal at 4, page 3 taps next
    // (2 < 4) and page 5 taps Animal_Button[4]. Each step makes one tap, and m_nextAnimal moves on
    // only when check() sees that animal's salon running, so a tap that misses is simply tried
    // again.
    if (page - 1 < m_nextAnimal) return tapAt(nodePoint(selection->Next_Button));
    if (page - 1 > m_nextAnimal) return tapAt(nodePoint(selection->Previous_Button));
    tapAt(nodePoint(selection->Animal_Button[m_nextAnimal]));
}

void Storm::actSalon(PlayArea& s) {
    if (chance(m_options.leaving)) {
        if (chance(0.6)) return tapAt(nodePoint(s.Back_Button, 0.5f, 0.3f));
        m_host.backKey();
        ++m_figures.events;
        return frame();
    }
    // Out of 1000: 330 gestures on the animal, 230 shelf buttons, 60 page turns, 15 showing or
    // hiding the shelf, 65 palette, 90 accessories, 40 shower, 10 sound, 30 gestures on controls,
    // 20 rests and 110 anywhere. The limits are cumulative, so a changed share shifts those after
    // it.
    const int pick = uniform(0, 999);
    if (pick < 330) return gesture(salonTarget(s));
    if (pick < 560) {
        // A page of the shelf, then one of its tool, accessory, effect or camera buttons.
        if (!s.Play_Shelf->isVisible()) return tapAt(nodePoint(itemOf(s.Show_Hide_Panel)));
        // The wish outlives the step: each step turns at most one page, so going from page 2 to
        // page 5 takes at least three of them. Drawing a new wish every time would seldom let the
        // outer pages be reached.
        if (chance(0.4)) m_wantedPage = uniform(1, 5);
        if (s.Current_Page != m_wantedPage) {
            if (chance(0.8)) return tapAt(nodePoint(s.Current_Page < m_wantedPage ? s.Next_Button : s.Previous_Button));
            return swipe(s, s.Current_Page < m_wantedPage ? -1.0f : 1.0f);
        }
        const std::vector<eng::Node*> panels = pagePanels(s, s.Current_Page);
        // The list has at least one entry: a page outside 1 to 5 has already failed checkSalon(),
        // and then no further step is taken.
        const eng::Node* panel = panels[static_cast<std::size_t>(uniform(0, static_cast<int>(panels.size()) - 1))];
        // Two of the three panels on page 5 belong to the camera, and this keeps 30% of those
        // draws, so one step in five there goes to the camera and the rest to the cliparts.
        if ((panel == s.Camera_Bottom_Panel || panel == s.Camera_Top_Panel) && !chance(0.3)) panel = s.Cliparts_Panel;
        if (chance(0.85)) return tapAt(nodePoint(itemOf(panel)));
        return gesture(nodePoint(itemOf(panel)));
    }
    if (pick < 620) {
        // Page arrows or a swipe along the shelf band.
        if (chance(0.5)) return tapAt(nodePoint(chance(0.5) ? s.Next_Button : s.Previous_Button));
        return swipe(s, chance(0.5) ? 1.0f : -1.0f);
    }
    if (pick < 635) return tapAt(nodePoint(itemOf(s.Show_Hide_Panel)));
    if (pick < 700) {
        // The palette: open it from page 3, then pages, swatches and close.
        if (!paletteOpen(s)) {
            // Setting the wish as well keeps the shelf steps in between from leading away from
            // page 3 before the palette is open.
            m_wantedPage = 3;
            if (s.Current_Page == 3 && !hidden(s.Color_Selection_Menu))
                return tapAt(nodePoint(s.Color_Selection_Button));
            return tapAt(nodePoint(s.Current_Page < 3 ? s.Next_Button : s.Previous_Button));
        }
        // Of ten palette steps, six tap any control that is out, two turn the page with whichever
        // arrow is not parked, one closes the palette and one goes anywhere.
        const int what = uniform(0, 9);
        if (what < 6) return tapAt(controlTarget(s));
        if (what < 8)
            return tapAt(nodePoint(hidden(s.Color_Next_Panel) ? s.Color_Previous_Button : s.Color_Next_Button));
        if (what < 9) return tapAt(nodePoint(s.Color_Close_Button));
        return gesture(anywhere());
    }
    if (pick < 790) {
        // Accessories and their edit controls, pressed or held.
        const std::array<eng::Sprite*, 6> controls{s.DressUp_Reset,       s.DressUp_Delete,  s.DressUp_Rotate_Right,
                                                   s.DressUp_Rotate_Left, s.DressUp_Zoom_In, s.DressUp_Zoom_Out};
        // The reset control stands for all six, which observe() also takes as the sign of editing.
        // While they are out, 30% of the steps still go on to the accessories themselves.
        if (!hidden(controls[0]) && chance(0.7)) {
            const eng::Sprite* control = controls[static_cast<std::size_t>(uniform(0, 5))];
            if (chance(0.6)) return holdAt(nodePoint(control), uniform(5, 120));
            return tapAt(nodePoint(control));
        }
        // While both are 0 the wish is set to page 4, so that later shelf steps head for the
        // accessory panels. The tap below is made all the same.
        if (s.Glass_Index == 0 && s.Ribbon_Index == 0) m_wantedPage = 4;
        return tapAt(nodePoint(chance(0.5) ? static_cast<eng::Node*>(s.Ribbon_Sprite) : s.Glass_Sprite));
    }
    if (pick < 830) {
        // The shower head dragged over the animal.
        const std::optional<eng::Vec2> head = nodeRandomPoint(s.Shower_Button);
        // No point on the button lies inside the view, so this step turns back one page and later
        // ones aim for page 1.
        if (!head) {
            m_wantedPage = 1;
            return tapAt(nodePoint(s.Previous_Button));
        }
        Finger f;
        f.id = freeId();
        f.path.push_back(*head);
        eng::Vec2 p = *head;
        const int moves = uniform(3, 60);
        for (int i = 0; i < moves; ++i) {
            // View y grows downwards, so a step of -5 to 30 drifts down by 12.5 on average, some
            // 375 over 30 moves, while x wavers evenly to both sides.
            p += eng::Vec2{uniformf(-25.0f, 25.0f), uniformf(-5.0f, 30.0f)};
            f.path.push_back(p);
        }
        f.cancel = chance(0.1);
        return play({f});
    }
    if (pick < 840) return tapAt(nodePoint(s.Sound_Button, 0.5f, 0.3f));
    if (pick < 870) return gesture(controlTarget(s));
    // No finger is down here, so whatever is still running gets up to 300 frames undisturbed.
    if (pick < 890) return rest(uniform(1, kRestFrames));
    actAnywhere();
}

void Storm::swipe(const PlayArea& s, float direction) {
    // Mostly along the shelf band, where a swipe turns the page; now and then too slow or too short.
    const float y = chance(0.85) ? uniformf(2.0f, 200.0f) * s.Scale_Y : uniformf(0.0f, s.Win_Size.height);
    const float from = uniformf(0.2f, 0.8f) * static_cast<float>(m_options.width);
    const float dx = direction * uniformf(0.12f, 0.6f) * static_cast<float>(m_options.width);
    Finger f;
    f.id = freeId();
    const int moves = chance(0.9) ? uniform(1, 8) : uniform(20, 40);
    // The path gets moves + 1 points, and as moves is at least 1 the division holds. On a view
    // 1000 wide, from 500 with dx -300 and 3 moves, x runs 500, 400, 300, 200 before the lift. y
    // is measured from the lower edge and flipped here into view coordinates.
    for (int i = 0; i <= moves; ++i)
        f.path.push_back({from + dx * static_cast<float>(i) / static_cast<float>(moves),
                          static_cast<float>(m_options.height) - y + uniformf(-4.0f, 4.0f)});
    play({f});
}

void Storm::actAnywhere() {
    gesture(anywhere());
}

void Storm::actLifeCycle() {
    // Of ten life cycle events, four are a pause and resume, one a new surface alone, four a
    // squeeze notice and one an ad notice.
    const int pick = uniform(0, 9);
    if (pick < 4) {
        // To the background and back, frames asked for meanwhile, sometimes with a new surface.
        m_host.pause();
        ++m_figures.events;
        m_paused = true;
        // These frames are asked for while paused and go through check() like any other.
        for (int i = uniform(0, 5); i > 0; --i) frame();
        if (chance(0.5)) {
            m_host.recreateSurface(m_options.width, m_options.height);
            ++m_figures.events;
        }
        m_host.resume();
        ++m_figures.events;
        m_paused = false;
        return frame();
    }
    if (pick < 5) {
        m_host.recreateSurface(m_options.width, m_options.height);
        ++m_figures.events;
        return frame();
    }
    if (pick < 9) {
        const std::size_t n = std::size(kSqueezeTexts);
        m_host.squeezeNotice(kSqueezeTexts[static_cast<std::size_t>(uniform(0, static_cast<int>(n) - 1))]);
        ++m_figures.events;
        return frame();
    }
    m_host.adNotice(chance(0.5));
    ++m_figures.events;
    frame();
}

// ---------------------------------------------------------------------------------------------------
// Touches

int Storm::freeId() {
    // Random ids come first so that numbers are reused out of order; after 32 misses the lowest
    // free one is taken, so the call ends however many fingers are down. Only m_down is looked at,
    // which does not know of fingers planned but not yet sent.
    for (int tries = 0; tries < 32; ++tries) {
        const int id = uniform(0, 9);
        if (!m_down.count(id)) return id;
    }
    for (int id = 0;; ++id)
        if (!m_down.count(id)) return id;
}

// A path holds one point per frame, the first being where the finger comes down, and hold keeps it
// on the last point for further frames. The caller fills in id, start and cancel.
Storm::Finger Storm::makeFinger(eng::Vec2 at, int kind) {
    Finger f;
    f.path.push_back(at);
    switch (kind) {
        case 0:  // tap
            f.hold = uniform(0, 3);
            break;
        case 1: {  // drag along a line
            const eng::Vec2 to = at + eng::Vec2{uniformf(-300, 300), uniformf(-300, 300)};
            const int moves = uniform(2, 40);
            for (int i = 1; i <= moves; ++i)
                f.path.push_back(at + (to - at) * (static_cast<float>(i) / static_cast<float>(moves)));
            break;
        }
        case 2: {  // a quick swipe
            const float dx = uniformf(100, 500) * (chance(0.5) ? 1.0f : -1.0f);
            const float dy = uniformf(-60, 60);
            const int moves = uniform(1, 6);
            for (int i = 1; i <= moves; ++i)
                f.path.push_back(at + eng::Vec2{dx, dy} * (static_cast<float>(i) / static_cast<float>(moves)));
            break;
        }
        case 3:  // a long press, still or trembling
            f.hold = uniform(121, 160);
            if (chance(0.5))
                for (int i = 0; i < 5; ++i) f.path.push_back(at + eng::Vec2{uniformf(-2, 2), uniformf(-2, 2)});
            break;
        default: {  // wandering about
            eng::Vec2 p = at;
            for (int i = uniform(5, 80); i > 0; --i) {
                p += eng::Vec2{uniformf(-20, 20), uniformf(-20, 20)};
                f.path.push_back(p);
            }
            f.hold = uniform(0, 10);
            break;
        }
    }
    return f;
}

void Storm::gesture(std::optional<eng::Vec2> primary, bool allowSecondFingers) {
    if (!primary) primary = anywhere();
    const int roll = uniform(0, 99);
    // The limits share out as 60% one finger, 20% two, 10% three, 5% four and 5% five.
    const int fingers = !allowSecondFingers ? 1 : roll < 60 ? 1 : roll < 80 ? 2 : roll < 90 ? 3 : roll < 95 ? 4 : 5;
    std::vector<Finger> all;
    std::set<int> ids;
    for (int i = 0; i < fingers; ++i) {
        eng::Vec2 at = *primary;
        if (i > 0) {
            PlayArea* salon = dynamic_cast<PlayArea*>(runningLayer());
            std::optional<eng::Vec2> other;
            if (salon) other = chance(0.5) ? salonTarget(*salon) : controlTarget(*salon);
            at = other ? *other : anywhere();
        }
        Finger f = makeFinger(at, uniform(0, 4));
        // freeId() sees only fingers already sent, so it could hand out the same id twice within
        // one gesture. The set kept here prevents two planned fingers from sharing one.
        do f.id = freeId();
        while (ids.count(f.id));
        ids.insert(f.id);
        f.start = i == 0 ? 0 : uniform(0, 20);
        all.push_back(std::move(f));
    }
    if (chance(0.1)) {
        // The host cancels every finger at once, as when a system window takes the screen.
        int at = std::numeric_limits<int>::max();
        for (const Finger& f : all) at = std::min(at, f.endFrame());
        // The cancel falls no later than the earliest end, so no finger has been lifted before it.
        at = std::max(1, uniform(1, at));
        for (Finger& f : all) {
            // Each finger is cut so that start, points kept and hold add up to the cancel frame.
            // For a cancel at 12, a finger that starts at 5 with 40 points keeps 7 and holds 0,
            // and one that starts at 0 with a single point keeps it and holds 11.
            const int keep = std::clamp(at - f.start, 1, static_cast<int>(f.path.size()));
            f.path.resize(static_cast<std::size_t>(keep));
            f.hold = std::max(0, at - f.start - keep);
            f.cancel = true;
        }
        // Fingers due at or after the cancel never come down; the lower bound of 1 above gave them
        // a point they must not play. The first finger starts at 0 and the cancel is at least 1,
        // so one always stays.
        std::erase_if(all, [at](const Finger& f) { return f.start >= at; });
    }
    play(std::move(all));
}

void Storm::tapAt(std::optional<eng::Vec2> point) {
    // A button that is missing or out of view becomes a random gesture, so the step still sends
    // something and the storm cannot stall on it.
    if (!point) return gesture(anywhere());
    Finger f;
    f.id = freeId();
    f.path.push_back(*point + eng::Vec2{uniformf(-3, 3), uniformf(-3, 3)});
    f.hold = uniform(0, 4);
    play({f});
}

void Storm::holdAt(std::optional<eng::Vec2> point, int frames) {
    if (!point) return gesture(anywhere());
    Finger f;
    f.id = freeId();
    f.path.push_back(*point);
    f.hold = frames;
    play({f});
}

void Storm::send(eng::TouchPhase phase, std::vector<eng::TouchPoint> points) {
    // play() passes its four lists without looking, so empty ones must stop here and not reach the
    // host or the event count.
    if (points.empty()) return;
    for (const eng::TouchPoint& p : points) {
        // m_down follows what was sent, not what the game has handled yet; check() makes up for
        // the difference with m_undelivered.
        if (phase == eng::TouchPhase::Began) m_down.insert(p.id);
        if (phase == eng::TouchPhase::Ended || phase == eng::TouchPhase::Cancelled) m_down.erase(p.id);
    }
    // Touches sent while the director is not animating may wait in the queue. The mark stays until
    // frame() sees it animating again, and until then looping sounds are not held against the
    // game.
    if (!eng::Director::shared().isAnimating()) m_undelivered = true;
    m_figures.touchPoints += static_cast<long>(points.size());
    // One call is one event however many fingers it carries: three fingers moving together add 1
    // here and 3 to touchPoints.
    ++m_figures.events;
    m_host.touches(phase, points);
}

void Storm::play(std::vector<Finger> fingers) {
    int last = 0;
    for (const Finger& f : fingers) last = std::max(last, f.endFrame());
    // Now and then the app goes to the background in the middle of a gesture.
    const int pauseAt = chance(0.03) ? uniform(0, last) : -1;
    const auto point = [](const Finger& f, std::size_t i) { return eng::TouchPoint{f.id, f.path[i].x, f.path[i].y}; };
    // All fingers share the frame count t, and each reads its path at t - start. One that starts
    // at 4 with three points begins at t = 4, moves at 5 and 6, then stays still until its end
    // frame. A failure stops the gesture at once, leaving its fingers in m_down.
    for (int t = 0; t <= last && m_failure.empty(); ++t) {
        std::vector<eng::TouchPoint> began, moved, ended, cancelled;
        for (const Finger& f : fingers) {
            const int rel = t - f.start;
            if (rel == 0)
                began.push_back(point(f, 0));
            else if (rel > 0 && rel < static_cast<int>(f.path.size()))
                moved.push_back(point(f, static_cast<std::size_t>(rel)));
            if (t == f.endFrame()) (f.cancel ? cancelled : ended).push_back(point(f, f.path.size() - 1));
        }
        // Fingers landing in the same frame usually arrive in one call; in 30% of the cases they
        // come one call each, so the game has to take both forms.
        if (began.size() > 1 && chance(0.3)) {
            for (const eng::TouchPoint& p : began) send(eng::TouchPhase::Began, {p});
        } else {
            send(eng::TouchPhase::Began, began);
        }
        send(eng::TouchPhase::Moved, moved);
        // Sometimes the host hands over two moves between frames.
        if (!moved.empty() && chance(0.05)) {
            // Only this frame's copies are shifted, so the next move returns to the planned path.
            for (eng::TouchPoint& p : moved) p.viewX += uniformf(-6, 6);
            send(eng::TouchPhase::Moved, moved);
        }
        send(eng::TouchPhase::Ended, ended);
        send(eng::TouchPhase::Cancelled, cancelled);
        // The pause comes after this frame's touches were handed over and before their frame, with
        // fingers possibly still down. One frame is asked for while paused; after the resume the
        // gesture goes on where it was.
        if (t == pauseAt) {
            m_host.pause();
            m_paused = true;
            ++m_figures.events;
            frame();
            m_host.resume();
            m_paused = false;
            ++m_figures.events;
        }
        frame();
    }
}

void Storm::rest(int frames) {
    for (int i = 0; i < frames && m_failure.empty(); ++i) frame();
}

void Storm::frame() {
    m_host.frame();
    ++m_figures.frames;
    // This must stand between the host's frame and check(): the frame had to run first for waiting
    // touches to be handled, and check() relies on the updated mark.
    if (eng::Director::shared().isAnimating()) m_undelivered = false;
    check();
}

// ---------------------------------------------------------------------------------------------------
// Targets

std::optional<eng::Vec2> Storm::viewPoint(eng::Vec2 scene) const {
    const eng::Size win = eng::Director::shared().winSize();
    // Points outside the scene give nothing, the borders themselves still count. In a scene 768 by
    // 1024, (100, 200) becomes (100, 824), as the scene's y grows upwards and the view's
    // downwards.
    if (!std::isfinite(scene.x) || !std::isfinite(scene.y) || scene.x < 0 || scene.y < 0 || scene.x > win.width ||
        scene.y > win.height)
        return std::nullopt;
    return eng::Vec2{scene.x, win.height - scene.y};
}

// fx and fy are fractions of the content size, counted from the node's origin. Values outside 0 to
// 1 are allowed and give a point beside the node, which salonTarget() uses for strands.
std::optional<eng::Vec2> Storm::nodePoint(const eng::Node* node, float fx, float fy) const {
    if (!node) return std::nullopt;
    const eng::Size size = node->getContentSize();
    return viewPoint(node->convertToWorldSpace({size.width * fx, size.height * fy}));
}

std::optional<eng::Vec2> Storm::nodeRandomPoint(const eng::Node* node) {
    // A node partly out of view may need several draws to hit the part that shows. After eight
    // misses, or for a null node, there is no point and the caller picks another target.
    for (int tries = 0; tries < 8; ++tries)
        if (auto p = nodePoint(node, uniformf(0.05f, 0.95f), uniformf(0.05f, 0.95f))) return p;
    return std::nullopt;
}

// Unlike the other targets this gives a point every time, which is what the fallbacks rely on. In
// 90% of the cases it lies within 20 of the view, in 6% up to three screens away, from -2304 to
// 3072 for a width of 768, and in 4% one coordinate is an extreme but finite number.
eng::Vec2 Storm::anywhere() {
    const auto w = static_cast<float>(m_options.width);
    const auto h = static_cast<float>(m_options.height);
    const int pick = uniform(0, 99);
    if (pick < 90) return {uniformf(-20, w + 20), uniformf(-20, h + 20)};
    if (pick < 96) return {uniformf(-3 * w, 4 * w), uniformf(-3 * h, 4 * h)};
    // What a confused host might report.
    constexpr float kOdd[] = {0.0f,
                              -0.0f,
                              1e9f,
                              -1e9f,
                              3.0e38f,
                              -3.0e38f,
                              std::numeric_limits<float>::max(),
                              std::numeric_limits<float>::lowest(),
                              std::numeric_limits<float>::denorm_min()};
    const auto odd = [&] { return kOdd[static_cast<std::size_t>(uniform(0, static_cast<int>(std::size(kOdd)) - 1))]; };
    return chance(0.5) ? eng::Vec2{odd(), uniformf(0, h)} : eng::Vec2{uniformf(0, w), odd()};
}

std::optional<eng::Vec2> Storm::salonTarget(PlayArea& s) {
    const int pick = uniform(0, 99);
    if (pick < 55 && s.hairCount() > 0) {
        // Somewhere along a strand, where the tools meet the hair.
        const eng::Sprite* strand = s.Hair_Long[uniform(0, s.hairCount() - 1)];
        // Reaches half a width to either side of the strand and a fifth past its far end, so near
        // misses are played too. If the point is out of view, pick is still below 80 and the head
        // is used instead.
        if (auto p = nodePoint(strand, uniformf(-0.5f, 1.5f), uniformf(0.0f, 1.2f))) return p;
    }
    if (pick < 80) return nodeRandomPoint(s.Head_Crop);
    if (pick < 88) return nodeRandomPoint(s.Face_Sprite);
    if (pick < 94) return nodeRandomPoint(chance(0.5) ? static_cast<eng::Node*>(s.Ribbon_Sprite) : s.Glass_Sprite);
    return anywhere();
}

std::optional<eng::Vec2> Storm::controlTarget(PlayArea& s) {
    // Whatever button or control is out now.
    std::vector<const eng::Node*> out;
    if (paletteOpen(s)) {
        for (int k = 0; k < kColorCount; ++k)
            if (!hidden(s.Color_Thumb_Panel[k])) out.push_back(s.Color_Thumb_Button[k]);
        // These three are parked through their panels, so the parent's position is asked; the edit
        // controls further down are parked themselves.
        for (const eng::Node* item : {s.Color_Next_Button, s.Color_Previous_Button, s.Color_Close_Button})
            if (!hidden(item->getParent())) out.push_back(item);
    }
    for (int page = 1; page <= 5; ++page)
        for (const eng::Node* panel : pagePanels(s, page))
            if (!hidden(panel)) out.push_back(itemOf(panel));
    for (const eng::Node* control : {s.DressUp_Reset, s.DressUp_Delete, s.DressUp_Rotate_Right, s.DressUp_Rotate_Left,
                                     s.DressUp_Zoom_In, s.DressUp_Zoom_Out})
        if (!hidden(control)) out.push_back(control);
    // These five are added without a test, so the list is never empty and the draw below has a
    // valid range. One that is out of view gives no point, and the caller falls back to a random
    // gesture.
    out.push_back(s.Next_Button);
    out.push_back(s.Previous_Button);
    out.push_back(s.Show_Hide_Button);
    out.push_back(s.Sound_Button);
    out.push_back(s.Shower_Button);
    const eng::Node* pick = out[static_cast<std::size_t>(uniform(0, static_cast<int>(out.size()) - 1))];
    if (pick == s.Shower_Button) return nodeRandomPoint(pick);
    return nodePoint(pick, uniformf(0.3f, 0.7f), uniformf(0.3f, 0.7f));
}

// ---------------------------------------------------------------------------------------------------
// Checks

void Storm::check() {
    // A line is bad only if it starts with one of the prefixes; the same word further along does
    // not match.
    for (const std::string& line : m_host.takeLog())
        for (const char* bad : kBadLines)
            if (line.rfind(bad, 0) == 0) fail("log line \"" + line + "\"");

    const int live = eng::Object::liveObjects();
    m_figures.peakLiveObjects = std::max(m_figures.peakLiveObjects, live);
    m_figures.peakNodes = std::max(m_figures.peakNodes, eng::Node::live());
    m_figures.peakActions = std::max(m_figures.peakActions, eng::liveCount<eng::Action>());
    if (live > kMostLiveObjects) fail("engine objects grew to " + std::to_string(live));

    m_figures.peakLooping = std::max(m_figures.peakLooping, static_cast<int>(m_audio->looping().size()));
    // Loops belong to held fingers, so with none down there must be silence. The other conditions
    // avoid false alarms: a lift may still be waiting in the queue, and a game that is not
    // animating has had no chance to stop its loops.
    if (m_down.empty() && !m_undelivered && eng::Director::shared().isAnimating() && !m_audio->looping().empty())
        fail(std::to_string(m_audio->looping().size()) + " looping effect(s) play with every finger up");

    eng::Scene* scene = eng::Director::shared().getRunningScene();
    // The old pointer is only compared, never followed, because its scene may be gone by now.
    const bool newScreen = scene != m_lastScene;
    m_lastScene = scene;
    if (auto* salon = dynamic_cast<PlayArea*>(runningLayer())) {
        if (newScreen) {
            // 0 means not yet measured, so checkSalon() takes a new base count for this salon.
            m_salonBaseChildren = 0;
            ++m_figures.salonVisits;
            m_animalsSeen.insert(salon->profile().Animal_Index);
            // Any salon counts as seen, but only the expected animal moves the round on, so one
            // opened by a stray touch does not make the storm skip another. After the last animal
            // the round begins again at 0.
            if (salon->profile().Animal_Index == m_nextAnimal) m_nextAnimal = (m_nextAnimal + 1) % kAnimalCount;
        }
        checkSalon(*salon);
        observe(*salon);
    }
}

void Storm::observe(const PlayArea& s) {
    Observed now;
    now.page = s.Current_Page;
    now.palette = paletteOpen(s);
    now.editing = !hidden(s.DressUp_Reset);
    now.squeezed = s.getScaleY() != 1.0f;
    now.photo = s.Photo_Sprite;
    const std::pair<const char*, bool> tools[] = {{"scissors", s.Sciccers_Mode == 1},
                                                  {"trimmer", s.Trimmer_Mode == 1},
                                                  {"comb", s.Comb_Mode == 1},
                                                  {"dryer", s.HairDryer_Mode == 1},
                                                  {"oil", s.Hairoil_Mode == 1},
                                                  {"curler", s.Curly_Mode == 1},
                                                  {"straightener", s.Straightner_Mode == 1},
                                                  {"colour", s.Color_Mode == 1},
                                                  {"shampoo", s.Shampoo_Flag},
                                                  {"towel", s.Towel_Flag},
                                                  {"shower", s.Shower_Flag}};
    // If several entries are on, the last one wins, so the order of the table decides which tool
    // is noted.
    for (int i = 0; i < static_cast<int>(std::size(tools)); ++i)
        if (tools[i].second) now.tool = i;
    // Figures count changes, not frames: a palette open for 50 frames adds 1. Wet fur is the
    // exception and adds 1 in each frame. Photos are compared by pointer, so a new one that
    // replaces the last is counted as well.
    auto& seen = m_figures.seen;
    if (now.page != m_observed.page) ++seen["page " + std::to_string(now.page)];
    if (now.palette && !m_observed.palette) ++seen["palette opened"];
    if (now.editing && !m_observed.editing) ++seen["edit controls shown"];
    if (now.squeezed && !m_observed.squeezed) ++seen["salon squeezed"];
    if (now.photo && now.photo != m_observed.photo) ++seen["photo"];
    if (now.tool >= 0 && now.tool != m_observed.tool) ++seen[std::string("tool ") + tools[now.tool].first];
    if (s.Fur_Wet) ++seen["frames of wet fur"];
    m_observed = now;
}

void Storm::checkSalon(PlayArea& s) {
    // Children: the salon's own, the spray once the shower was pressed, the last photo, falling hairs.
    std::size_t falling = 0;
    for (const eng::Node* child : s.getChildren()) {
        const auto* system = dynamic_cast<const eng::ParticleSystem*>(child);
        // What is left after this line is a particle system that is neither a standing effect nor
        // the spray, and that is taken to be a falling hair.
        if (!system || isEffect(s, child) || child == s.Shower_Particle) continue;
        ++falling;
        if (!system->isActive() && system->particleCount() == 0) fail("a finished falling hair stays on the salon");
    }
    const std::size_t extras = falling + (s.Shower_Particle ? 1u : 0u) + (s.Photo_Sprite ? 1u : 0u);
    const std::size_t children = s.getChildrenCount();
    // The first check of a visit measures the salon's own children. With 60 children, two falling
    // hairs and the spray, the base is 57; later 65 children pass only with 8 extras. The
    // comparison is exact, so a lost child fails as a leftover one does.
    if (m_salonBaseChildren == 0) m_salonBaseChildren = children - extras;
    if (children != m_salonBaseChildren + extras)
        fail("the salon has " + std::to_string(children) + " children, " + std::to_string(m_salonBaseChildren) +
             " of its own and " + std::to_string(extras) + " accounted for");
    m_figures.peakChildren = std::max(m_figures.peakChildren, children);
    m_figures.peakFallingHair = std::max(m_figures.peakFallingHair, falling);
    if (children > kMostChildren) fail("the salon grew to " + std::to_string(children) + " children");

    // Strands: colour 0..59, curl and catch 0 or 1, length finite within the tools' limits, turn finite.
    const float start = (s.Scale_X + s.Scale_Y) * 0.5f * 0.5f;
    // With both scales at 1, start is 0.5 and the range is about 0.1 to 1.6. At scales below 0.2,
    // start itself is under 0.1 and becomes the lower limit, so an uncut strand still passes. The
    // small margins absorb float rounding.
    const double shortest = std::min(static_cast<double>(start), 0.1) - 1e-6;
    const double longest = std::max(static_cast<double>(start), 1.5 * static_cast<double>(s.Scale_Y) + 0.1) + 1e-5;
    for (int i = 0; i < s.hairCount(); ++i) {
        const eng::Sprite* strand = s.Hair_Long[i];
        // Length is the strand's vertical scale. It is tested for being finite before the limits,
        // because NaN compares false with both and would slip through.
        const double length = strand->getScaleY();
        const char* bad = nullptr;
        if (s.Hair_Color_Index[i] < 0 || s.Hair_Color_Index[i] >= kColorCount)
            bad = "colour";
        else if (s.Hair_Is_Curly[i] != 0 && s.Hair_Is_Curly[i] != 1)
            bad = "curl";
        else if (s.Hair_Comb_Grab[i] != 0 && s.Hair_Comb_Grab[i] != 1)
            bad = "catch";
        else if (!std::isfinite(length) || length < shortest || length > longest)
            bad = "length";
        else if (!std::isfinite(strand->getRotation()) || !std::isfinite(s.Hair_Angle[i]))
            bad = "turn";
        if (bad) {
            char text[200];
            std::snprintf(text, sizeof text,
                          "strand %d of %s: %s out of range (colour %d, curl %d, catch %d, "
                          "length %g, rotation %g, angle %g)",
                          i, s.profile().Animal_Name, bad, s.Hair_Color_Index[i], s.Hair_Is_Curly[i],
                          s.Hair_Comb_Grab[i], length, static_cast<double>(strand->getRotation()),
                          static_cast<double>(s.Hair_Angle[i]));
            return fail(text);
        }
    }

    // One tool or one colour at a time, and at most one button pulsing.
    int modes = 0, flags = 0, pulsing = 0;
    // Modes and flags are added up apart, so a tool that has both its mode and its flag set counts
    // as one in each sum and passes.
    for (int mode : {s.Comb_Mode, s.HairDryer_Mode, s.Sciccers_Mode, s.Hairoil_Mode, s.Curly_Mode, s.Straightner_Mode,
                     s.Trimmer_Mode, s.Color_Mode})
        modes += mode == 1;
    for (bool flag : {s.Shower_Flag, s.Towel_Flag, s.Shampoo_Flag, s.Comb_Flag, s.Hairoil_Flag, s.Curly_Flag,
                      s.Straightner_Flag, s.Trimmer_Flag, s.HairDryer_Flag, s.Sciccers_Flag})
        flags += flag;
    for (const eng::Node* button : {s.Towel_Button, s.Shampoo_Button, s.Comb_Button, s.Hairoil_Button, s.Curly_Button,
                                    s.HairDryer_Button, s.Trimmer_Button, s.Straightner_Button, s.Sciccers_Button,
                                    s.Cap_Button, s.Shirt_Button, s.Glass_Button, s.Cliparts_Button})
        pulsing += button->numberOfRunningActions() > 0;
    // Swatches go into the same sum as the tool buttons, so a pulsing swatch and a pulsing tool
    // together fail.
    for (const eng::Node* swatch : s.Color_Thumb_Button) pulsing += swatch->numberOfRunningActions() > 0;
    if (modes > 1 || flags > 1 || pulsing > 1)
        return fail(std::to_string(modes) + " tool modes, " + std::to_string(flags) + " tool flags and " +
                    std::to_string(pulsing) + " pulsing buttons at once");

    // The shelf: the page's buttons out and every other page's parked; the pictures at rest on that page.
    if (s.Current_Page < 1 || s.Current_Page > 5) return fail("shelf page " + std::to_string(s.Current_Page));
    const bool shown = s.Play_Shelf->isVisible();
    // A panel has to be out exactly when the shelf is shown and its page is the current one. With
    // the shelf hidden on page 3, the panels of page 3 must be parked like all others.
    for (int page = 1; page <= 5; ++page)
        for (const eng::Node* panel : pagePanels(s, page))
            if (hidden(panel) == (shown && page == s.Current_Page))
                return fail("shelf page " + std::to_string(s.Current_Page) + (shown ? " shown" : " hidden") +
                            " with a button of page " + std::to_string(page) + (hidden(panel) ? " parked" : " out"));
    // While either picture slides it is between two places, so positions are compared only when
    // both are at rest.
    if (s.Play_Bg->numberOfRunningActions() == 0 && s.Play_Shelf->numberOfRunningActions() == 0) {
        // Each page lies 320 further left in a layout 768 wide: page 1 rests at 1024, page 3 at
        // 384 and page 5 at -256. A window 1536 wide doubles these.
        const float want = s.Win_Size.width / 768.0f * (1024.0f - 320.0f * static_cast<float>(s.Current_Page - 1));
        const float tolerance = 0.01f * s.Scale_X;
        // The pictures get a small tolerance, but the stored offset has to match exactly, so the
        // game's own formula must give the very same float as the one above.
        if (std::fabs(s.Play_Bg->getPosition().x - want) > tolerance ||
            std::fabs(s.Play_Shelf->getPosition().x - want) > tolerance || s.Shelf_Offset_X != want) {
            char text[160];
            std::snprintf(text, sizeof text, "shelf page %d with its pictures at x %g / %g (offset %g, want %g)",
                          s.Current_Page, static_cast<double>(s.Play_Bg->getPosition().x),
                          static_cast<double>(s.Play_Shelf->getPosition().x), static_cast<double>(s.Shelf_Offset_X),
                          static_cast<double>(want));
            return fail(text);
        }
    }
    if (shown) {
        // An arrow with nowhere to go is dimmed to 50: the previous one on page 1, the next one on
        // page 5. On pages 2 to 4 both are at 255.
        const std::uint8_t previous = s.Current_Page == 1 ? 50 : 255;
        const std::uint8_t next = s.Current_Page == 5 ? 50 : 255;
        if (s.Previous_Button->getOpacity() != previous || s.Next_Button->getOpacity() != next)
            fail("shelf page " + std::to_string(s.Current_Page) + " with its arrows lit " +
                 std::to_string(s.Previous_Button->getOpacity()) + " / " + std::to_string(s.Next_Button->getOpacity()));
    }
}

void Storm::checkRestingSelection() {
    // The rest before this call may have ended on another screen, or early on a failure with
    // fingers still down; a count taken then could not be compared with the baseline.
    if (!dynamic_cast<Level_Screen*>(runningLayer()) || !m_down.empty()) return;
    // Analytics answers come in real time: a request still pending holds its screen's hit node.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(40);
    // The frames keep the game stepping, and its checks running, while the answers come in. After
    // 40 seconds the count is taken even if a request is still pending.
    while (eng::HttpClient::shared().pendingCount() > 0 && std::chrono::steady_clock::now() < until) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        frame();
    }
    // What nothing but the cache holds is dropped at every touch anyway; then only the screen is alive.
    eng::TextureCache::shared().purgeUnused();
    Census live = Census::now();
    // A banner squeeze may be under way on the screen itself: its action is not a leftover.
    const int squeezing = static_cast<int>(runningLayer()->numberOfRunningActions());
    // A running action is in both counts, so it has to come off both; taken from one alone, it
    // would make the census differ.
    live.actions -= squeezing;
    live.objects -= squeezing;
    // A negative object count marks the baseline as not yet taken. The first resting selection
    // screen sets it and passes against itself; each later one must match it, so whatever the
    // salons visited in between left alive shows up here.
    if (m_selectionBaseline.objects < 0) m_selectionBaseline = live;
    if (!live.same(m_selectionBaseline))
        fail("a resting selection screen keeps " + live.text() + " alive, " + m_selectionBaseline.text() +
             " the first time");
}

}  // namespace storm
