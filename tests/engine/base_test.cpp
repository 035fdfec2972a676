// Reference counting, the autorelease pool, geometry edges, the clock's wrap-around and the 48-bit random.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Affine2.h"
#include "engine/base/Array.h"
#include "engine/base/Clock.h"
#include "engine/base/Geometry.h"
#include "engine/base/Log.h"
#include "engine/base/Object.h"
#include "engine/base/Random.h"
#include "engine/base/RefPtr.h"
#include "engine/base/ZeroedCreate.h"

namespace {

// The counter is a private base, so the using declaration is what makes live reachable from
// outside. Tests compare with a count taken at their start, which keeps them independent of
// objects that already exist.
struct Probe : eng::Object, private eng::LiveCounter<Probe> {
    using eng::LiveCounter<Probe>::live;
    // autorelease hands the reference from new to the pool, so the caller owns nothing and must
    // retain the probe to keep it past the next drain.
    static Probe* create() { return static_cast<Probe*>((new Probe())->autorelease()); }
};

// The constructor sets succeed and leaves the other field alone, so init can pass only if the
// memory was zero beforehand. Giving zeroedField an initialiser would make the test pass without
// checking anything.
struct Screen : eng::Object {
    int zeroedField;  // left uninitialised on purpose: create must zero it
    bool succeed;
    explicit Screen(bool ok) : succeed(ok) {}
    bool init() { return succeed && zeroedField == 0; }
};

}  // namespace

TEST(RefCounting, AutoreleasedObjectsDieAtDrainUnlessRetained) {
    const int before = eng::liveCount<Probe>();
    Probe* loose = Probe::create();
    eng::RefPtr<Probe> kept = Probe::create();
    EXPECT_EQ(loose->refCount(), 1);
    EXPECT_EQ(kept->refCount(), 2);
    // Each probe loses the pool's reference: loose goes from 1 to 0 and dies, so its pointer must
    // not be used below, while kept goes from 2 to 1.
    eng::AutoreleasePool::shared().drain();
    EXPECT_EQ(eng::liveCount<Probe>(), before + 1);
    EXPECT_EQ(kept->refCount(), 1);
    kept = Probe::create();  // replacing releases the old one exactly once
    // The assignment took the old probe from 1 to 0 and the new one to 2; this drain brings the
    // new one to 1. A missed release would leave before + 2.
    eng::AutoreleasePool::shared().drain();
    EXPECT_EQ(eng::liveCount<Probe>(), before + 1);
    kept.reset();
    EXPECT_EQ(eng::liveCount<Probe>(), before);
}

TEST(RefCounting, ArrayRetainsItsElements) {
    const int before = eng::liveCount<Probe>();
    // The nullptr ends the argument list and is not stored, hence the count of 2. After the drain
    // the array holds the last reference to both probes, so they die with it.
    eng::RefPtr<eng::Array> list = eng::Array::createWithObjects(Probe::create(), Probe::create(), nullptr);
    eng::AutoreleasePool::shared().drain();
    EXPECT_EQ(list->count(), 2u);
    EXPECT_EQ(eng::liveCount<Probe>(), before + 2);
    list.reset();
    EXPECT_EQ(eng::liveCount<Probe>(), before);
}

TEST(RefCounting, ZeroedCreateGivesNullWhenInitFails) {
    EXPECT_EQ(eng::createZeroed<Screen>(false), nullptr);
    Screen* ok = eng::createZeroed<Screen>(true);
    ASSERT_NE(ok, nullptr);
    // This single reference belongs to the pool, so ok is invalid after the drain below.
    EXPECT_EQ(ok->refCount(), 1);
    eng::AutoreleasePool::shared().drain();
}

TEST(Geometry, RectEdgesAreInclusive) {
    // Origin and size, so the box spans x from 10 to 10 + 30 = 40 and y from 20 to 20 + 40 = 60;
    // the points below sit on or just past these edges.
    const eng::Rect r(10, 20, 30, 40);
    EXPECT_TRUE(r.containsPoint({10, 20}));
    EXPECT_TRUE(r.containsPoint({40, 60}));
    EXPECT_FALSE(r.containsPoint({40.01f, 60}));
    EXPECT_TRUE(r.intersectsRect(eng::Rect(40, 60, 5, 5)));  // touching corners meet
    EXPECT_FALSE(r.intersectsRect(eng::Rect(40.5f, 60, 5, 5)));
    EXPECT_TRUE(r.intersectsRect(eng::Rect(25, 40, 0, 0)));  // a degenerate box inside
}

TEST(Geometry, ClockwiseRotationAndInverse) {
    const eng::Affine2 rot = eng::Affine2::rotationClockwise(90);
    const eng::Vec2 up = rot.apply({0, 1});
    EXPECT_NEAR(up.x, 1.0f, 1e-6f);
    EXPECT_NEAR(up.y, 0.0f, 1e-6f);
    // The uneven scale, turn and shift must all be undone by the inverse. Going there and back
    // checks this without depending on the order in which the product applies its parts.
    const eng::Affine2 m = eng::Affine2::translation(5, 7) * rot * eng::Affine2::scaling(2, 3);
    ASSERT_TRUE(m.invertible());
    const eng::Vec2 back = m.inverse().apply(m.apply({3, 4}));
    EXPECT_NEAR(back.x, 3.0f, 1e-4f);
    EXPECT_NEAR(back.y, 4.0f, 1e-4f);
    // A zero scale flattens the plane to a line, and its determinant 1 * 0 = 0 leaves nothing to
    // invert.
    EXPECT_FALSE(eng::Affine2::scaling(1, 0).invertible());
}

TEST(Clock, MillisecondsWrapWithoutSignedOverflow) {
    // 2^32 ms is 4294967.296 s: a touch that starts just before the wrap and ends after it.
    const eng::TimeOfDay before{4294967, 200'000};  // 4294967200 ms -> wraps to -96 as int32
    const eng::TimeOfDay after{4294967, 500'000};   // 300 ms later, past the wrap
    // after is 4294967500 ms, which wraps to 204, and 204 - (-96) = 300.
    EXPECT_EQ(eng::msDiff(eng::ms32(after), eng::ms32(before)), 300);
    eng::FrameClock fc({100, 0});
    // Sixty frames advance the clock by one second, from 100 to 101.
    fc.setFrames(60);
    EXPECT_EQ(fc.now().sec, 101);
    // 101 s less 1.5 s is 99.5 s: the seconds must borrow so that the microseconds stay positive,
    // giving 99 and 500000 instead of 100 and -500000.
    fc.setOffsetMicros(-1'500'000);
    EXPECT_EQ(fc.now().sec, 99);
    EXPECT_EQ(fc.now().usec, 500'000);
}

TEST(Random, MatchesThePosix48BitSequence) {
    // Left unseeded, so the expected values also pin down the generator's default starting state.
    eng::Rand48 r;
    const std::vector<int> expected = {3, 4, 4, 4, 2, 2, 3, 2, 4, 3, 1, 3, 1, 3, 3, 1, 1, 4,
                                       2, 4, 3, 1, 3, 1, 4, 1, 4, 4, 4, 1, 4, 2, 1, 4, 4};
    std::vector<int> got;
    for (std::size_t i = 0; i < expected.size(); ++i) got.push_back(r.next() % 4 + 1);
    EXPECT_EQ(got, expected);
    // r has already made 35 draws while again is new, so equal results show that seeding replaces
    // the whole state. The state is compared as well, since one equal draw does not prove it.
    r.seed(0);
    eng::Rand48 again;
    again.seed(0);
    EXPECT_EQ(r.next(), again.next());
    EXPECT_EQ(r.state(), again.state());
}

TEST(Log, SinkGetsTheBareLine) {
    std::vector<std::string> lines;
    // The sink writes into a local vector, so it must be replaced before lines goes out of scope.
    // Each view is copied into a string, because its text need not outlive the call.
    eng::LogSink old = eng::setLogSink([&](std::string_view l) { lines.emplace_back(l); });
    eng::log("value %d, tag = %s", 7, "x");
    // Lines are cut at 4 KB: one of exactly 4096 bytes passes whole, a longer one keeps its first 4096.
    const std::string full(4096, 'a');
    const std::string longer = std::string(4096, 'b') + "tail";
    eng::log("%s", full.c_str());
    eng::log("%s", longer.c_str());
    // Comes before the ASSERT, which returns from the test on failure and would leave a sink that
    // refers to a dead vector.
    eng::setLogSink(std::move(old));
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], "value 7, tag = x");
    EXPECT_EQ(lines[1], full);
    // The input has 4096 + 4 = 4100 bytes, so exactly the word tail is lost.
    EXPECT_EQ(lines[2], longer.substr(0, 4096));
}
