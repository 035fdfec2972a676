#include "salon/grooming/Hair_Cut.h"

#include <climits>

#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "salon/grooming/Tool_Shared.h"

namespace tools::cut {

namespace {

// One band: a whole finger distance from..to (points) sets the length to the float nearest the decimal
// value when the strand is at least minimum long. Lengths are compared widened to double.
struct Band {
    int from, to;
    float length;
    double minimum;
};

// The multiples of 30 up to 390, and 410 and 430, fall between bands and cut nothing.
constexpr Band kBands[] = {
    {1, 29, 0.1f, 0.2},    {31, 59, 0.2f, 0.3},   {61, 89, 0.3f, 0.4},   {91, 119, 0.4f, 0.5},
    {121, 149, 0.5f, 0.6}, {151, 179, 0.6f, 0.7}, {181, 209, 0.7f, 0.8}, {211, 239, 0.8f, 0.9},
    {241, 269, 0.9f, 1.0}, {271, 299, 1.0f, 1.1}, {301, 329, 1.1f, 1.2}, {331, 359, 1.2f, 1.3},
    {361, 389, 1.3f, 1.4}, {391, 409, 1.4f, 1.5}, {411, 429, 1.4f, 1.6}, {431, INT_MAX, 1.4f, 1.7},
};

// The length a cut at whole distance d leaves a strand of length: the band's length when the strand is
// longer than kShortest, d lies in a band and the strand reaches its minimum; otherwise length itself.
float bandLength(float length, int d) {
    if (!(static_cast<double>(length) > kShortest)) return length;
    for (const Band& band : kBands)
        if (d >= band.from && d <= band.to) return static_cast<double>(length) >= band.minimum ? band.length : length;
    return length;
}

// The size of the falling piece of a strand of length: the longer the strand, the larger the piece.
float pieceScale(float length) {
    const double l = length;
    if (l > 1.5) return 7.0f;
    if (l > 1.0) return 5.0f;
    if (l > 0.5) return 3.0f;
    if (l > 0.3) return 2.0f;
    return 1.0f;
}

// Strands rooted left of this x (points, not scaled) throw their piece to the left, the others right.
constexpr float kFallSplitX = 462.0f;
constexpr float kFallSeconds = 2.0f;
constexpr int kFallZ = 4;

}  // namespace

float cutStrand(PlayArea& salon, int i) {
    eng::Sprite* strand = salon.Hair_Long[i];
    const int d = static_cast<int>(strand->getPosition().distance(salon.Touch_Current));
    const float length = bandLength(strand->getScaleY(), d);
    strand->setScaleY(length);
    return length;
}

void takeCutTexture(PlayArea& salon, int i) {
    salon.Cut_Hair_Texture = restingStrandTexture(salon.Hair_Color_Index[i], salon.Hair_Is_Curly[i] != 0);
}

void dropFallingHair(PlayArea& salon, int i, float length) {
    eng::ParticleSystem* piece = eng::ParticleSystem::createSnow(1);
    salon.Cut_Hair_Particle = piece;
    piece->setTexture(salon.Cut_Hair_Texture);
    piece->setPosition(salon.Tool_Dot->getPosition());
    const eng::Vec2 root = salon.Hair_Long[i]->getPosition();
    piece->setGravity({root.x < kFallSplitX ? -root.x : root.x, -root.y});
    piece->setDuration(kFallSeconds);
    const float scale = pieceScale(length);
    if (scale != 1.0f) piece->setScale(scale);
    salon.addChild(piece, kFallZ);
}

}  // namespace tools::cut
