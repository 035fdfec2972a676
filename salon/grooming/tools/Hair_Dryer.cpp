// The hair dryer: blow loops, the blow face, strands fanned over the head or aimed by compass zone, and
// the happy face when the finger lifts.
#include <optional>

#include "engine/actions/Repeat.h"
#include "engine/scene/Sprite.h"
#include "salon/core/PlayArea.h"
#include "salon/grooming/Tool_Steps.h"

namespace {

// Over the head each quadrant around the finger sweeps its own quarter: its strands, in index order, take
// first, first + 11.25, ... up to last; the next one is skipped while the counter starts over.
struct Quadrant {
    float first;
    float last;
};
constexpr Quadrant kQuadrants[4] = {{0.0f, 90.0f}, {90.0f, 180.0f}, {180.0f, 270.0f}, {270.0f, 360.0f}};
constexpr float kSweepStep = 11.25f;

// 0 right and above, 1 right and below, 2 left and below, 3 left and above the finger; -1 for a strand
// level with the finger or straight above or below it.
int quadrantOf(eng::Vec2 strand, eng::Vec2 finger) {
    if (strand.x > finger.x && strand.y > finger.y) return 0;
    if (strand.x > finger.x && strand.y < finger.y) return 1;
    if (strand.x < finger.x && strand.y < finger.y) return 2;
    if (strand.x < finger.x && strand.y > finger.y) return 3;
    return -1;
}

// The head sweep around the touch point; every strand starts its blow loop when startLoops is set, turned
// or not. A turned strand stores the grown counter, 11.25 more than the rotation it got.
void sweepHead(PlayArea& salon, bool startLoops) {
    float counters[4];
    for (int q = 0; q < 4; ++q) counters[q] = kQuadrants[q].first;
    const eng::Vec2 finger = salon.Touch_Location;
    for (int i = 0; i < salon.hairCount(); ++i) {
        eng::Sprite* strand = salon.Hair_Long[i];
        const int q = quadrantOf(strand->getPosition(), finger);
        if (q >= 0) {
            float& counter = counters[q];
            if (counter <= kQuadrants[q].last) {
                strand->setRotation(counter);
                counter += kSweepStep;
                salon.Hair_Angle[i] = counter;
                salon.Hair_Target_Angle[i] = counter;
            } else {
                counter = kQuadrants[q].first;
            }
        }
        if (startLoops) strand->runAction(salon.Blow_Forever[i]);
    }
}

// The angle of the first of the sixteen screen zones that holds the probe point p (every test strict),
// or nothing on a line between zones. The lines are fractions of the window, in single precision.
std::optional<float> compassAngle(const PlayArea& salon, eng::Vec2 p) {
    const float w = salon.Win_Size.width;
    const float h = salon.Win_Size.height;
    const auto xw = [w](float k) { return w * k / 1024.0f; };
    const auto yd = [h](float k) { return h / 768.0f * k + h / 1024.0f * 265.0f; };
    const auto between = [](float lo, float v, float hi) { return lo < v && v < hi; };
    const float px = p.x;
    const float py = p.y;

    if (between(xw(384), px, xw(640)) && py < yd(384)) return 0.0f;
    if (between(xw(384), px, xw(640)) && py > yd(384)) return 180.0f;
    if (px < xw(512) && between(yd(288), py, yd(480))) return 90.0f;
    if (px > xw(512) && between(yd(288), py, yd(480))) return 270.0f;
    if (between(xw(192), px, xw(384)) && py < yd(144)) return 22.5f;
    if (px < xw(192) && between(yd(144), py, yd(240))) return 67.5f;
    if (px < xw(192) && between(yd(480), py, yd(624))) return 112.5f;
    if (between(xw(192), px, xw(384)) && py > yd(624)) return 157.5f;
    if (between(xw(640), px, xw(832)) && py > yd(624)) return 202.5f;
    if (px > xw(832) && between(yd(480), py, yd(624))) return 247.5f;
    if (px > xw(832) && between(yd(144), py, yd(288))) return 292.5f;
    if (between(xw(640), px, xw(832)) && py < yd(144)) return 337.5f;
    if (px < xw(384) && py < yd(288)) return 45.0f;
    if (px < xw(384) && py > yd(480)) return 135.0f;
    if (px > xw(640) && py > yd(480)) return 225.0f;
    if (px > xw(640) && py < yd(288)) return 315.0f;
    return std::nullopt;
}

// One direction for every strand from the zone of the dryer's probe; on a zone line nothing changes and
// no loop starts.
void aimByCompass(PlayArea& salon, bool startLoops) {
    const std::optional<float> angle = compassAngle(salon, salon.Tool_Dot_Large->getPosition());
    if (!angle) return;
    for (int i = 0; i < salon.hairCount(); ++i) {
        salon.Hair_Long[i]->setRotation(*angle);
        salon.Hair_Angle[i] = *angle;
        salon.Hair_Target_Angle[i] = *angle;
        if (startLoops) salon.Hair_Long[i]->runAction(salon.Blow_Forever[i]);
    }
}

// The head sweep while the dryer's probe meets the head area, the compass elsewhere.
void aim(PlayArea& salon, bool startLoops) {
    if (salon.Tool_Dot_Large->boundingBox().intersectsRect(salon.Head_Crop->boundingBox()))
        sweepHead(salon, startLoops);
    else
        aimByCompass(salon, startLoops);
}

}  // namespace

namespace tools {

void hairDryerBegan(PlayArea& salon) {
    salon.Curly_Stright_Blow_Animation();
    salon.reactOnce(salon.Blow_Pending, &PlayArea::BlowAnimation);
    aim(salon, true);
}

void hairDryerMoved(PlayArea& salon) {
    aim(salon, false);
}

void hairDryerEnded(PlayArea& salon) {
    salon.Face_Sprite->stopAllActions();
    salon.HappyAnimation();
    for (int& curly : salon.Hair_Is_Curly) curly = 0;
}

}  // namespace tools
