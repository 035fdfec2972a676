// The per-strand blow, straighten and curl frame loops, prepared for every strand in its own colour for
// the touch handlers to run; the salon keeps one set of each kind and replaces it at the next preparation.
#include "salon/hair/Strand_Loops.h"

#include "engine/render/TextureCache.h"
#include "salon/core/PlayArea.h"
#include "salon/core/Strand_Pictures.h"

namespace {

constexpr float kFrameSeconds = 0.03f;

// One kind of loop: the strand look whose frames it shows and how many frames it has.
struct Loop_Kind {
    Strand_Look look;
    int frames;
};
constexpr Loop_Kind kBlowLoop{Strand_Look::Blow, 4};
constexpr Loop_Kind kStraightLoop{Strand_Look::Straight, 3};
constexpr Loop_Kind kCurlyLoop{Strand_Look::Curly, 3};
static_assert(kBlowLoop.frames <= 4 && kStraightLoop.frames <= 4 && kCurlyLoop.frames <= 4);

// Replaces each strand's loop of one kind: the references held so far are dropped first, then a new
// frame animation in the strand's colour (no frames outside 0..59), its one-pass action (kept) and its
// repeat-forever action (kept where forevers holds references, else only stored). Strands of one colour
// share their frames' textures: once a frame's picture has loaded, the next strands take that texture
// without naming it again (a picture that failed is asked for again, and logged, each time).
template <class Forever>
void prepareLoops(const Loop_Kind& kind, Strand_Array<int> colours, Strand_Array<eng::Animation*> animations,
                  Strand_Array<eng::RefPtr<eng::Animate>> animates, Strand_Array<Forever> forevers) {
    eng::Texture* loaded[kColorCount][4] = {};
    for (int i = 0; i < colours.size(); ++i) {
        animates[i].reset();
        forevers[i] = nullptr;
        eng::Animation* animation = eng::Animation::createWithDelay(kFrameSeconds);
        animations[i] = animation;
        const int colour = colours[i];
        if (colour >= 0 && colour < kColorCount) {
            animation->reserveFrames(static_cast<std::size_t>(kind.frames));
            for (int frame = 1; frame <= kind.frames; ++frame) {
                eng::Texture*& texture = loaded[colour][frame - 1];
                if (texture) {
                    animation->addFrame(texture);
                    continue;
                }
                animation->addSpriteFrameWithFileName(strandPicture(kind.look, colour, frame));
                texture = animation->frameAt(animation->frameCount() - 1);
            }
        }
        eng::Animate* once = eng::Animate::create(animation);
        animates[i] = once;
        forevers[i] = eng::RepeatForever::create(once);
    }
}

}  // namespace

void readAheadLoopPictures(int colour) {
    if (colour < 0 || colour >= kColorCount) return;
    for (const Loop_Kind* kind : {&kBlowLoop, &kStraightLoop, &kCurlyLoop})
        for (int frame = 1; frame <= kind->frames; ++frame)
            eng::TextureCache::shared().load(strandPicture(kind->look, colour, frame));
}

void PlayArea::Curly_Stright_Blow_Animation() {
    if (HairDryer_Mode == 1) {
        prepareLoops(kBlowLoop, Hair_Color_Index, Blow_Animation, Blow_Animate, Blow_Forever);
    } else if (Straightner_Mode == 1) {
        prepareLoops(kStraightLoop, Hair_Color_Index, Stright_Animation, Stright_Animate, Stright_Forever);
    } else if (Curly_Mode == 1) {
        prepareLoops(kCurlyLoop, Hair_Color_Index, Curly_Animation, Curly_Animate, Curly_Forever);
    }
}
