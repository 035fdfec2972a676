// The eight strand tables against the rules every table keeps: runs with their strands, ends, direction
// and shape, the named points, spacing between neighbours, the bounds, and no root used twice.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <span>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "salon/core/Animal_Profile.h"
#include "salon/core/Strand_Layouts.h"

namespace {

using eng::Vec2;

// How x moves along a run: at every step, or only from its first point to its last.
enum class Travel { Right, Left, Onward, Back };
// A flat step counts as neither: two strands at the same y break a Stretch of either slope.
enum class Slope { Rising, Falling };
enum class Axis { X, Y };

// One stroke of the table, both end strands included. The points at first and last must equal from
// and to exactly, so a run of a single strand, such as the Mouse's 127, gives the same point
// twice. Strands that follow each other but lie in different runs are not neighbours: no spacing
// or travel is checked across that gap.
struct Run {
    int first, last;
    Vec2 from, to;
    Travel travel = Travel::Right;
    std::vector<int> highest = {};  // an arch: its top y is at exactly these strands, climbing to and falling from them
    // Unlike highest, this checks only where the minimum lies, not the path down to it or up from
    // it. An empty list switches the check off, as it does for highest.
    std::vector<int> lowest = {};   // its lowest y is at exactly these strands
};
// Strands first..last move in y by slope at every step.
struct Stretch {
    int first, last;
    Slope slope;
};
// The lowest and highest coordinate of strands first..last are exactly lo and hi.
struct Band {
    int first, last;
    Axis axis;
    // Both limits must be touched by some strand of the range, so a band that is too wide fails
    // just like one that is too narrow.
    float lo, hi;
};
// Columns walked up and down by turns from strand first: sizes strands each, the first walked as given,
// at most 5 units wide, their mean x about 19 apart.
struct Columns {
    int first;
    // The sizes are added up from first, so one wrong size shifts the later columns onto the wrong
    // strands. The Pig's nine sizes sum to 22 and take strands 65 to 86.
    std::vector<int> sizes;
    Slope firstSlope;
};

// What one animal's table must satisfy. Members with a default hold rules that only some animals
// have: left out of a row, they check nothing.
struct Rules {
    Animal animal;
    float xLo, xHi, yLo, yHi;  // bounds of the summary, each reached
    int stepLo, stepHi;        // every step within a run, in whole units
    int usualLo, usualHi;      // nearly every step (all but one in ten at most)
    std::vector<Run> runs;     // in table order, covering every strand
    std::vector<std::pair<int, Vec2>> named = {};
    std::vector<Stretch> stretches = {};
    std::vector<Band> bands = {};
    std::vector<Columns> columns = {};
    std::vector<std::pair<int, int>> shared = {};  // strands standing on one root
    std::optional<int> widestStep = {};            // the step from this strand to the next is the widest
    // Read only when widestStep is set; without it a list here checks nothing.
    std::vector<Animal> widestAcross = {};         // ... of these animals' tables
    std::optional<Animal> foreign = {};            // no root is one of this animal's
};

// A view, not a copy: code that wants to alter points, as the broken-table test does, must copy
// them first.
std::span<const Vec2> tableOf(Animal a) {
    return animalProfile(a).Hair_Points;
}
const char* nameOf(Animal a) {
    return animalProfile(a).Animal_Name;
}
float dist(Vec2 a, Vec2 b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}
// Spacing limits are compared after this rounding, so a range of 13 to 35 accepts distances from
// 12.5 up to, but not including, 35.5. Halves round away from zero.
long units(float d) {
    return std::lround(d);
}

std::string show(Vec2 p) {
    std::ostringstream s;
    s << "(" << p.x << "," << p.y << ")";
    return s.str();
}

// Declared ahead because layoutFaults looks up other animals' rules for widestAcross, while the
// rows are defined further down.
const Rules& rulesOf(Animal a);

// The longest distance between neighbours within one run.
float widestWithinRuns(const Rules& r, std::span<const Vec2> pts) {
    float widest = 0.0f;
    // Starting at first + 1 keeps the jump between two runs out of the result, and a run of one
    // strand adds nothing. The size of pts is not checked here: it must cover the last strand
    // named in the runs.
    for (const Run& u : r.runs)
        for (int i = u.first + 1; i <= u.last; ++i) widest = std::max(widest, dist(pts[i], pts[i - 1]));
    return widest;
}

std::string list(const std::vector<int>& strands) {
    std::string s = "strands";
    for (int i : strands) s += " " + std::to_string(i);
    return s;
}

// Every rule that the points break, each naming the animal, the strand or run, and the rule.
std::vector<std::string> layoutFaults(const Rules& r, std::span<const Vec2> pts) {
    // Checking goes on after a fault, except for a wrong table size, so one misplaced root can be
    // reported under several rules.
    std::vector<std::string> faults;
    const std::string animal = nameOf(r.animal);
    // Gives each fault the form "Cat strand 31: rule". The broken-table test matches the part
    // before the colon, so a change to this layout means changing its expectations too.
    auto fault = [&](const std::string& where, const std::string& rule) {
        faults.push_back(animal + " " + where + ": " + rule);
    };
    auto strand = [](int i) { return "strand " + std::to_string(i); };
    // Messages number runs from 1 while strands keep their index from 0: the Cat's last run, at k
    // = 5, is reported as run 6.
    auto run = [](std::size_t k) { return "run " + std::to_string(k + 1); };
    const int n = animalProfile(r.animal).Hair_Count;
    // A wrong size ends the check at once, because the loops below index pts with strand numbers
    // up to n - 1 and with those written in the rules.
    if (static_cast<int>(pts.size()) != n) {
        fault("table", "has " + std::to_string(pts.size()) + " roots for " + std::to_string(n) + " strands");
        return faults;
    }

    // Runs cover the strands in order.
    int next = 0;
    // next is the strand the following run has to start at, so a gap, an overlap or two swapped
    // runs show up here. For the Frog it goes 0, 7, 11, and 11 must equal the strand count.
    for (std::size_t k = 0; k < r.runs.size(); ++k) {
        if (r.runs[k].first != next) fault(run(k), "does not start where the run before it ends");
        next = r.runs[k].last + 1;
    }
    if (next != n) fault("table", "runs do not end at the last strand");

    // Bounds, each reached.
    float x0 = 1e9f, x1 = -1e9f, y0 = 1e9f, y1 = -1e9f;
    // The extremes start far beyond the bounds in the rules, so the first strand replaces all
    // four.
    for (int i = 0; i < n; ++i) {
        const Vec2 p = pts[i];
        // Whole numbers of this size have an exact float form, and that is what lets the rest of
        // the checks compare coordinates with == and != and no tolerance.
        if (p.x != std::round(p.x) || p.y != std::round(p.y)) fault(strand(i), "not on whole design units");
        if (p.x < r.xLo || p.x > r.xHi || p.y < r.yLo || p.y > r.yHi) fault(strand(i), show(p) + " out of bounds");
        x0 = std::min(x0, p.x), x1 = std::max(x1, p.x), y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
    }
    if (x0 != r.xLo || x1 != r.xHi || y0 != r.yLo || y1 != r.yHi) fault("table", "bounds not reached");

    // No root twice, but for the shared ones; none of a foreign animal's roots.
    for (int i = 0; i < n; ++i)
        for (int j = i + 1; j < n; ++j) {
            // The lookup is for the pair with the lower strand first, as j starts above i. An
            // entry in shared must therefore be written {72, 99}; {99, 72} would never match.
            const bool allowed = std::count(r.shared.begin(), r.shared.end(), std::pair{i, j}) > 0;
            // Faults both ways: equal points that are not listed as shared, and a listed pair
            // whose points differ. The higher strand of the two is named.
            if ((pts[i] == pts[j]) != allowed)
                fault(strand(j), allowed ? "does not share its root with " + strand(i)
                                         : show(pts[j]) + " used twice (also " + strand(i) + ")");
        }
    // The foreign roots are read from the other animal's profile, so moving a root in that table
    // can make this animal fail.
    if (r.foreign)
        for (int i = 0; i < n; ++i)
            for (Vec2 q : tableOf(*r.foreign))
                if (pts[i] == q) fault(strand(i), show(q) + " is one of the " + nameOf(*r.foreign) + "'s roots");

    for (const auto& [i, p] : r.named)
        if (pts[i] != p) fault(strand(i), show(pts[i]) + " is not the named point " + show(p));

    // Runs: ends, travel, spacing, arch and dip.
    int steps = 0, unusual = 0;
    float widest = 0.0f;
    // Stays -1 if no step is measured; otherwise it holds the strand that the widest step leaves
    // from.
    int widestAt = -1;
    for (std::size_t k = 0; k < r.runs.size(); ++k) {
        const Run& u = r.runs[k];
        if (pts[u.first] != u.from) fault(strand(u.first), "is not the first point " + show(u.from) + " of " + run(k));
        if (pts[u.last] != u.to) fault(strand(u.last), "is not the last point " + show(u.to) + " of " + run(k));
        // Compares the ends written in the rules, which the two checks above tie to the points.
        // Between its ends such a run may turn back in x, as the Pig's does from strand 65 at 327
        // to 66 at 325. Right and Left are judged step by step below instead.
        if ((u.travel == Travel::Onward && !(u.to.x > u.from.x)) || (u.travel == Travel::Back && !(u.to.x < u.from.x)))
            fault(run(k), "ends on the wrong side of its start");
        for (int i = u.first + 1; i <= u.last; ++i) {
            const float dx = pts[i].x - pts[i - 1].x;
            // A step straight up or down, with dx 0, is a fault for both directions.
            if ((u.travel == Travel::Right && !(dx > 0)) || (u.travel == Travel::Left && !(dx < 0)))
                fault(strand(i),
                      std::string("x must ") + (u.travel == Travel::Right ? "grow" : "fall") + " along " + run(k));
            const float d = dist(pts[i], pts[i - 1]);
            if (units(d) < r.stepLo || units(d) > r.stepHi)
                fault(strand(i), std::to_string(d) + " units from " + strand(i - 1) + ", spacing out of range");
            ++steps;
            if (units(d) < r.usualLo || units(d) > r.usualHi) ++unusual;
            // The strict comparison keeps the first of several equally wide steps. i - 1 is stored
            // because widestStep names the strand a step starts from.
            if (d > widest) widest = d, widestAt = i - 1;
        }
        // Equality works here because y is the maximum or minimum taken from these same points.
        // The strands come out in ascending order, so highest and lowest must be listed that way
        // too.
        auto strandsAt = [&](float y) {
            std::vector<int> at;
            for (int i = u.first; i <= u.last; ++i)
                if (pts[i].y == y) at.push_back(i);
            return at;
        };
        float top = -1e9f, bottom = 1e9f;
        for (int i = u.first; i <= u.last; ++i) top = std::max(top, pts[i].y), bottom = std::min(bottom, pts[i].y);
        if (!u.highest.empty()) {
            if (strandsAt(top) != u.highest)
                fault(run(k), "highest at " + list(strandsAt(top)) + ", not at " + list(u.highest));
            // Only the way up to the first top and the way down from the last are checked. Between
            // them the line may dip: the Cat's outer arch has its tops at strands 9 and 11, both
            // at 672, with strand 10 at 671. Equal neighbours pass, so an arch may have flat
            // steps.
            for (int i = u.first + 1; i <= u.highest.front(); ++i)
                if (pts[i].y < pts[i - 1].y) fault(strand(i), "the arch of " + run(k) + " must climb to its top");
            for (int i = u.highest.back() + 1; i <= u.last; ++i)
                if (pts[i].y > pts[i - 1].y) fault(strand(i), "the arch of " + run(k) + " must fall from its top");
        }
        if (!u.lowest.empty() && strandsAt(bottom) != u.lowest)
            fault(run(k), "lowest at " + list(strandsAt(bottom)) + ", not at " + list(u.lowest));
        // Later runs lie inside and below the outermost arch.
        if (k > 0)
            for (int i = u.first; i <= u.last; ++i)
                for (int j = r.runs[0].first; j < r.runs[0].last; ++j) {
                    // The strand is compared with the line between two neighbours of run 0, taken
                    // at the strand's x. Cat strand 35 at (381,653) falls between strands 10
                    // (369,671) and 11 (388,672), where the line is at 671 + 1 * 12 / 19, about
                    // 671.6, so it passes. A point on the line is a fault. Testing a.x < b.x first
                    // keeps the divisor above zero. A strand beyond the arch's ends in x meets no
                    // segment, like Cat strand 23 at x 195 beside the arch's start at 196.
                    const Vec2 a = pts[j], b = pts[j + 1];
                    if (a.x <= pts[i].x && pts[i].x <= b.x && a.x < b.x &&
                        pts[i].y >= a.y + (b.y - a.y) * (pts[i].x - a.x) / (b.x - a.x))
                        fault(strand(i), "not below the outermost arch");
                }
    }
    // Adding 9 before the division rounds the tenth up, so a short table gets some slack too: the
    // Frog's 9 steps allow (9 + 9) / 10 = 1, the Cat's 91 allow 10. These steps still have to lie
    // within stepLo to stepHi, which is checked above.
    if (unusual > (steps + 9) / 10)
        fault("table", std::to_string(unusual) + " of " + std::to_string(steps) + " steps outside " +
                           std::to_string(r.usualLo) + " to " + std::to_string(r.usualHi) +
                           " units: not nearly always");

    // Arch tops, outermost first, each lower than the one before.
    float lastTop = 1e9f;
    // Runs without a highest list are passed over and leave lastTop alone. One listed strand is
    // enough to read the top from, as the run check has already held the listed ones to the same
    // y. The Cat's tops go 672, 653, 634, 616; an equal top would be a fault.
    for (std::size_t k = 0; k < r.runs.size(); ++k) {
        if (r.runs[k].highest.empty()) continue;
        const float top = pts[r.runs[k].highest.front()].y;
        if (!(top < lastTop)) fault(run(k), "its top is not lower than the arch before");
        lastTop = top;
    }

    // The separate equality test is needed for falling stretches: a flat step is not a rise, so
    // the first comparison alone would let it through.
    for (const Stretch& s : r.stretches)
        for (int i = s.first + 1; i <= s.last; ++i)
            if ((s.slope == Slope::Rising) != (pts[i].y > pts[i - 1].y) || pts[i].y == pts[i - 1].y)
                fault(strand(i), std::string("must go ") + (s.slope == Slope::Rising ? "up" : "down") + " from " +
                                     strand(s.first) + " to " + strand(s.last));
    // The fault names the band's first strand, whichever strand strays. The limits are cut to int
    // for the message only, which loses nothing as they are whole.
    for (const Band& b : r.bands) {
        float lo = 1e9f, hi = -1e9f;
        for (int i = b.first; i <= b.last; ++i) {
            const float v = b.axis == Axis::X ? pts[i].x : pts[i].y;
            lo = std::min(lo, v), hi = std::max(hi, v);
        }
        if (lo != b.lo || hi != b.hi)
            fault(strand(b.first), std::string(b.axis == Axis::X ? "x" : "y") + " of strands to " + strand(b.last) +
                                       " not " + std::to_string(static_cast<int>(b.lo)) + " to " +
                                       std::to_string(static_cast<int>(b.hi)));
    }
    // For the Tiger, from strand 65 with sizes 1, 2, 3, 3, 2, the columns are 65, 66-67, 68-70,
    // 71-73 and 74-75, with slopes alternating from Rising. So 66 to 67 must fall, and does, from
    // 702 to 680. Strands 76 to 78 belong to no column and are left to the other checks.
    for (const Columns& c : r.columns) {
        int i = c.first;
        Slope slope = c.firstSlope;
        std::optional<float> lastMean;
        for (int size : c.sizes) {
            float lo = 1e9f, hi = -1e9f, sum = 0.0f;
            for (int j = i; j < i + size; ++j)
                lo = std::min(lo, pts[j].x), hi = std::max(hi, pts[j].x), sum += pts[j].x;
            if (hi - lo > 5) fault(strand(i), "its column is wider than 5 units");
            const float mean = sum / static_cast<float>(size);
            // Means may lie 16 to 22 apart. The Pig's strands 65 and 66, at x 327 and 325, have
            // mean 326, and the next column stands at 345, exactly 19 on. For the first column
            // lastMean is empty and nothing is compared.
            if (lastMean && std::abs(mean - *lastMean - 19.0f) > 3.0f)
                fault(strand(i), "its column is not about 19 units on");
            for (int j = i + 1; j < i + size; ++j)
                if ((slope == Slope::Rising) != (pts[j].y > pts[j - 1].y))
                    fault(strand(j),
                          std::string("its column must be walked ") + (slope == Slope::Rising ? "up" : "down"));
            lastMean = mean;
            // The direction flips after a column of one strand too, though such a column has no
            // step to check it on.
            slope = slope == Slope::Rising ? Slope::Falling : Slope::Rising;
            i += size;
        }
    }
    // The Panda's step from strand 87 at (472,715) to 88 at (508,702) covers 36 by 13, about 38.3
    // units, which still rounds to its stepHi of 38. Faults are put on the strand where the step
    // arrives, hence the + 1.
    if (r.widestStep) {
        if (widestAt != *r.widestStep)
            fault(strand(*r.widestStep + 1), "the step to it is not the widest of the table");
        // The other tables are measured along their own runs, so this rule depends on their rows
        // as well. A step just as wide elsewhere is already a fault.
        for (Animal other : r.widestAcross)
            if (widestWithinRuns(rulesOf(other), tableOf(other)) >= widest)
                fault(strand(*r.widestStep + 1),
                      std::string("the step to it is not wider than every step of the ") + nameOf(other) + "'s");
    }
    return faults;
}

using T = Travel;
using S = Slope;

// Built once, on the first call, and shared by reference afterwards. rulesOf picks a row by the
// enum's numeric value, so a new or moved animal needs its row at the same position. A run's
// values go in member order: first, last, from, to, travel, highest, lowest; an empty {} for
// highest is there to reach lowest. The Mouse has strands 72 and 99 both at (470,651) and pairs
// them in shared, without which the check for repeated roots would fail.
const std::vector<Rules>& allRules() {
    // One row per animal, in Animal_Index order.
    static const std::vector<Rules> rules = {
        {.animal = Animal::Cat,
         .xLo = 195,
         .xHi = 585,
         .yLo = 529,
         .yHi = 672,
         .stepLo = 13,
         .stepHi = 35,
         .usualLo = 16,
         .usualHi = 25,
         .runs = {{0, 22, {196, 558}, {585, 557}, T::Right, {9, 11}},
                  {23, 48, {195, 538}, {583, 536}, T::Right, {35}},
                  {49, 70, {215, 532}, {562, 529}, T::Right, {57}},
                  {71, 87, {236, 542}, {545, 539}, T::Right, {78}},
                  {88, 94, {324, 600}, {460, 594}, T::Right, {}, {91}},
                  {95, 96, {399, 599}, {379, 599}, T::Left}},
         .named = {{1, {203, 580}},
                   {9, {347, 672}},
                   {10, {369, 671}},
                   {11, {388, 672}},
                   {35, {381, 653}},
                   {57, {346, 634}},
                   {77, {346, 611}},
                   {78, {380, 616}},
                   {91, {389, 580}}},
         .bands = {{88, 94, Axis::Y, 580, 600}},
         .widestStep = 77},
        {.animal = Animal::Donkey,
         .xLo = 188,
         .xHi = 558,
         .yLo = 538,
         .yHi = 661,
         .stepLo = 13,
         .stepHi = 35,
         .usualLo = 16,
         .usualHi = 25,
         .runs = {{0, 22, {188, 556}, {558, 555}, T::Right, {11}},
                  {23, 46, {202, 539}, {543, 538}, T::Right, {34}},
                  {47, 67, {220, 551}, {544, 541}, T::Right, {56}},
                  {68, 72, {330, 608}, {415, 608}}},
         .named = {{10, {358, 658}},
                   {11, {374, 661}},
                   {12, {389, 659}},
                   {34, {364, 644}},
                   {35, {381, 642}},
                   {56, {365, 626}},
                   {57, {380, 625}},
                   {69, {348, 604}},
                   {70, {371, 605}},
                   {71, {397, 602}}},
         .bands = {{68, 72, Axis::Y, 602, 608}}},
        {.animal = Animal::Frog,
         .xLo = 331,
         .xHi = 446,
         .yLo = 622,
         .yHi = 670,
         .stepLo = 12,
         .stepHi = 37,
         .usualLo = 17,
         .usualHi = 23,
         .runs = {{0, 6, {331, 670}, {446, 667}}, {7, 10, {364, 638}, {384, 622}, T::Onward}},
         .named = {{1, {345, 653}},
                   {2, {365, 659}},
                   {3, {385, 658}},
                   {4, {406, 656}},
                   {5, {427, 654}},
                   {8, {383, 639}},
                   {9, {406, 637}}},
         .bands = {{1, 5, Axis::Y, 653, 659}}},
        {.animal = Animal::Mouse,
         .xLo = 160,
         .xHi = 603,
         .yLo = 540,
         .yHi = 706,
         .stepLo = 12,
         .stepHi = 37,
         .usualLo = 17,
         .usualHi = 23,
         .runs = {{0, 29, {160, 546}, {603, 541}, T::Right, {15}},
                  {30, 59, {175, 544}, {587, 540}, T::Right, {43}},
                  {60, 70, {193, 551}, {332, 667}},
                  {71, 79, {451, 661}, {567, 545}},
                  {80, 84, {212, 561}, {272, 630}},
                  {85, 89, {350, 672}, {413, 672}},
                  {90, 99, {304, 647}, {470, 651}, T::Right, {}, {95}},
                  {100, 115, {291, 632}, {549, 555}},
                  {116, 120, {349, 674}, {415, 669}},
                  {121, 126, {342, 655}, {432, 662}},
                  {127, 127, {511, 620}, {511, 620}}},
         .named = {{15, {388, 706}},
                   {43, {352, 691}},
                   {72, {470, 651}},
                   {95, {399, 627}},
                   {99, {470, 651}},
                   {107, {417, 611}},
                   {111, {491, 625}}},
         .stretches = {{60, 70, S::Rising},
                       {71, 79, S::Falling},
                       {80, 84, S::Rising},
                       {100, 107, S::Falling},
                       {107, 111, S::Rising},
                       {111, 115, S::Falling}},
         .bands = {{85, 89, Axis::Y, 666, 672}, {116, 120, Axis::Y, 665, 674}, {121, 126, Axis::Y, 648, 662}},
         .shared = {{72, 99}}},
        {.animal = Animal::Panda,
         .xLo = 160,
         .xHi = 619,
         .yLo = 606,
         .yHi = 749,
         .stepLo = 13,
         .stepHi = 38,
         .usualLo = 16,
         .usualHi = 24,
         .runs = {{0, 29, {160, 607}, {619, 606}, T::Right, {14, 15}},
                  {30, 36, {180, 610}, {251, 696}},
                  {37, 40, {194, 618}, {233, 665}},
                  {41, 47, {524, 695}, {598, 610}},
                  {48, 51, {584, 617}, {545, 661}, T::Left},
                  {52, 53, {272, 703}, {288, 716}},
                  {54, 65, {287, 698}, {489, 699}, T::Right, {}, {59, 60}},
                  {66, 76, {489, 713}, {304, 716}, T::Left, {}, {71}},
                  {77, 88, {321, 728}, {508, 702}, T::Onward}},
         .named = {{14, {378, 749}},
                   {15, {401, 749}},
                   {59, {379, 675}},
                   {60, {398, 675}},
                   {71, {400, 694}},
                   {80, {375, 732}},
                   {81, {376, 717}},
                   {82, {399, 716}},
                   {83, {399, 732}},
                   {87, {472, 715}}},
         .stretches = {{30, 36, S::Rising}, {37, 40, S::Rising}, {41, 47, S::Falling}, {48, 51, S::Rising}},
         .bands = {{66, 76, Axis::Y, 694, 716}, {77, 88, Axis::Y, 702, 732}},
         .widestStep = 87,
         .widestAcross = {Animal::Sheep, Animal::Tiger}},
        {.animal = Animal::Pig,
         .xLo = 181,
         .xHi = 588,
         .yLo = 511,
         .yHi = 653,
         .stepLo = 12,
         .stepHi = 37,
         .usualLo = 17,
         .usualHi = 23,
         .runs = {{0, 26, {181, 520}, {588, 526}, T::Right, {14}},
                  {27, 51, {198, 511}, {572, 516}, T::Right, {40}},
                  {52, 56, {218, 518}, {271, 585}},
                  {57, 61, {495, 589}, {551, 525}},
                  {62, 86, {290, 591}, {477, 596}, T::Onward}},
         .named = {{14, {400, 653}},
                   {40, {403, 634}},
                   {63, {305, 604}},
                   {64, {308, 585}},
                   {65, {327, 581}},
                   {66, {325, 605}},
                   {67, {345, 610}},
                   {69, {345, 572}},
                   {70, {364, 568}},
                   {72, {364, 611}},
                   {73, {383, 608}},
                   {75, {383, 563}}},
         .stretches = {{52, 56, S::Rising}, {57, 61, S::Falling}},
         .bands = {{62, 86, Axis::X, 290, 477},
                   {62, 86, Axis::Y, 563, 614},
                   {67, 69, Axis::X, 345, 345},
                   {70, 72, Axis::X, 364, 364},
                   {73, 75, Axis::X, 383, 383}},
         .columns = {{65, {2, 3, 3, 3, 3, 3, 2, 2, 1}, S::Rising}}},
        {.animal = Animal::Sheep,
         .xLo = 238,
         .xHi = 521,
         .yLo = 694,
         .yHi = 754,
         .stepLo = 13,
         .stepHi = 38,
         .usualLo = 16,
         .usualHi = 24,
         .runs = {{0, 16, {238, 702}, {521, 702}, T::Right, {9}},
                  {17, 29, {270, 719}, {488, 720}},
                  {30, 39, {291, 714}, {468, 714}},
                  {40, 45, {329, 698}, {429, 698}}},
         .named = {{9, {401, 754}}},
         .bands = {{19, 28, Axis::Y, 732, 735}, {30, 39, Axis::Y, 714, 717}, {40, 45, Axis::Y, 694, 698}}},
        {.animal = Animal::Tiger,
         .xLo = 170,
         .xHi = 596,
         .yLo = 611,
         .yHi = 746,
         .stepLo = 13,
         .stepHi = 38,
         .usualLo = 16,
         .usualHi = 24,
         .runs = {{0, 25, {170, 642}, {596, 642}, T::Right, {11, 13}},
                  {26, 51, {170, 622}, {577, 630}, T::Right, {38, 39, 40}},
                  {52, 56, {188, 611}, {245, 674}},
                  {57, 64, {210, 614}, {309, 705}},
                  {65, 78, {314, 688}, {413, 690}, T::Onward},
                  {79, 96, {383, 712}, {575, 611}, T::Onward}},
         .named = {{11, {351, 746}}, {13, {392, 746}}, {38, {363, 729}}, {39, {382, 729}}, {40, {401, 729}},
                   {66, {331, 702}}, {67, {334, 680}}, {76, {410, 675}}, {77, {427, 681}}, {82, {432, 702}},
                   {83, {448, 689}}, {84, {453, 705}}, {85, {468, 692}}, {86, {483, 687}}, {87, {498, 676}},
                   {88, {519, 676}}, {89, {512, 658}}, {90, {530, 658}}, {91, {523, 636}}, {92, {544, 648}},
                   {93, {538, 624}}, {94, {557, 634}}, {95, {553, 613}}},
         .stretches = {{52, 56, S::Rising}, {57, 64, S::Rising}},
         .bands = {{65, 78, Axis::Y, 670, 712},
                   {66, 67, Axis::X, 331, 334},
                   {66, 67, Axis::Y, 680, 702},
                   {68, 70, Axis::X, 350, 355},
                   {68, 70, Axis::Y, 673, 709},
                   {71, 73, Axis::X, 368, 373},
                   {71, 73, Axis::Y, 670, 712},
                   {74, 75, Axis::X, 389, 391},
                   {74, 75, Axis::Y, 672, 692}},
         .columns = {{65, {1, 2, 3, 3, 2}, S::Rising}},
         .foreign = Animal::Cat},
    };
    return rules;
}

// at() throws for a value past the last row instead of reading beyond it. The row's own animal is
// not compared, so the order of the rows is what makes the result right.
const Rules& rulesOf(Animal a) {
    return allRules().at(static_cast<std::size_t>(a));
}

// Each fault becomes a failure of its own, so one run lists what is wrong with all the animals
// instead of stopping at the first. The row count must equal kAnimalCount, or an animal without a
// row would go unchecked.
TEST(StrandLayouts, EveryTableKeepsEveryRuleOfItsAnimal) {
    ASSERT_EQ(allRules().size(), static_cast<std::size_t>(kAnimalCount));
    for (const Rules& r : allRules()) {
        const Animal_Profile& p = animalProfile(r.animal);
        EXPECT_EQ(static_cast<int>(p.Hair_Points.size()), p.Hair_Count) << p.Animal_Name;
        for (const std::string& f : layoutFaults(r, p.Hair_Points)) ADD_FAILURE() << f;
    }
    // The profiles point at the tables themselves.
    EXPECT_EQ(animalProfile(Animal::Cat).Hair_Points.data(), kCatHairPoints);
    // data() compares addresses, so a copy holding the same points would fail.
    EXPECT_EQ(animalProfile(Animal::Tiger).Hair_Points.data(), kTigerHairPoints);
    EXPECT_EQ(animalProfile(Animal::Mouse).Hair_Points.data(), kMouseHairPoints);
}

// A table broken in one place fails with the animal, strand and rule named.
TEST(StrandLayouts, ABrokenTableIsCaughtAndNamed) {
    // point replaces the root of strand in a copy of the animal's table; where and rule are what
    // one of the resulting faults must say. where can name another strand than the one moved, as a
    // rule may report the far end of a step or pair.
    struct Break {
        Animal animal;
        int strand;
        Vec2 point;
        const char* where;
        const char* rule;
    };
    // Neighbours are taken from the tables themselves, so a case such as cat[31] still repeats a
    // root after that root has been moved.
    const std::span<const Vec2> cat = tableOf(Animal::Cat), sheep = tableOf(Animal::Sheep), pig = tableOf(Animal::Pig);
    // The Frog case moves strand 8 from (383,639) to (378,639). Its two steps become about 14 and
    // 28 units, and the step from 9 to 10 is about 27 already: 3 of 9 outside the usual range,
    // with 1 allowed. All three stay within 12 to 37, so no single step is out of range. The Pig's
    // strand 77 lies in the column 76 to 78, and the fault names that column's first strand.
    const Break breaks[] = {
        {Animal::Cat, 30, cat[31], "Cat strand 31", "used twice (also strand 30)"},
        {Animal::Cat, 95, {399, 598}, "Cat strand 95", "is not the first point (399,599) of run 6"},
        {Animal::Donkey, 5, {253, 645}, "Donkey strand 6", "the arch of run 1 must climb to its top"},
        {Animal::Mouse, 99, {471, 651}, "Mouse strand 99", "does not share its root with strand 72"},
        {Animal::Tiger, 0, {196, 558}, "Tiger strand 0", "(196,558) is one of the Cat's roots"},
        {Animal::Sheep, 4, sheep[5], "Sheep strand 5", "x must grow along run 1"},
        {Animal::Pig, 77, {396, pig[77].y}, "Pig strand 76", "its column is wider than 5 units"},
        {Animal::Panda, 20, {520, 690}, "Panda strand 20", "spacing out of range"},
        {Animal::Frog, 8, {378, 639}, "Frog table", "3 of 9 steps outside 17 to 23 units"},
    };
    for (const Break& b : breaks) {
        // The points are copied, so the table that other tests read stays as it is.
        std::vector<Vec2> pts(tableOf(b.animal).begin(), tableOf(b.animal).end());
        pts[static_cast<std::size_t>(b.strand)] = b.point;
        const std::vector<std::string> faults = layoutFaults(rulesOf(b.animal), pts);
        std::string all;
        bool found = false;
        for (const std::string& f : faults) {
            all += f + "\n";
            // The colon after where keeps strand 3 from matching strand 30. The rule is looked for
            // anywhere in the message, because some messages put a measured distance before it.
            // Further faults are accepted, since moving one root can break several rules.
            found = found || (f.starts_with(std::string(b.where) + ": ") && f.find(b.rule) != std::string::npos);
        }
        EXPECT_TRUE(found) << "expected \"" << b.where << ": ..." << b.rule << "\" among:\n" << all;
    }
}

}  // namespace
