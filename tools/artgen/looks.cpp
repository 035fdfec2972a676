// Every look keyword and its drawing, made of the shapes and of the faces, hair, garments and scenery.
// Coordinates are pixels of the picture, y downward; sizes are taken as fractions of the canvas so each
// drawing fills the size the list gives it.
#include "tools/artgen/looks.h"

#include <cmath>
#include <cstdint>
#include <functional>
#include <iterator>
#include <map>
#include <stdexcept>
#include <string>
#include <utility>

#include "salon/core/Color_Palette.h"
#include "tools/artgen/faces.h"
#include "tools/artgen/garments.h"
#include "tools/artgen/hair.h"
#include "tools/artgen/scenery.h"
#include "tools/artgen/shapes.h"

namespace artgen {

namespace {

using LookFn = std::function<void(Canvas&, const std::vector<std::string>&)>;

// A missing value reads as 1, so a look drawn without a frame number shows frame 1. Text that is
// present goes through std::stoi: "12" gives 12 and anything after the digits is ignored, but an
// empty or non-numeric string throws std::invalid_argument and a too large number
// std::out_of_range. Neither is caught here, so both leave through drawLook.
int intValue(const std::vector<std::string>& v, std::size_t i) {
    return i < v.size() ? std::stoi(v[i]) : 1;
}

// The table is built on the first call and shared by later ones, so the reference stays valid for
// the rest of the run. The lambdas take auto& to match LookFn whether or not they read their
// values. Keys are exact and case-sensitive, and a repeated keyword would leave just one of its
// two entries without any error.
const std::map<std::string, LookFn>& looks() {
    static const std::map<std::string, LookFn> table = {
        {"splash", [](Canvas& c, auto&) { splash(c); }},
        {"play_button",
         [](Canvas& c, auto&) {
             // roundButton hands back the radius it used, and the icon is measured in that radius,
             // so picture and button scale together on any canvas size.
             float r = roundButton(c, hex(0xFF9800));
             playTriangle(c, fw(c) / 2 + r * 0.08f, fh(c) / 2, r, kWhite);
         }},
        {"home_bg", [](Canvas& c, auto& v) { homeBg(c, intValue(v, 0)); }},
        {"start_button",
         [](Canvas& c, auto&) {
             float W = fw(c), H = fh(c);
             // Boxes are given by centre and half size, so W / 2 - 1 leaves one pixel free at
             // either side. The corner radius equals the half height, which turns the two ends
             // into half circles.
             rbox(c, W / 2, H / 2, W / 2 - 1, H / 2 - 1, H / 2 - 1, hex(0x43A047), 6);
             ellipse(c, W * 0.35f, H * 0.25f, W * 0.22f, H * 0.08f, light(hex(0x43A047)));
             playTriangle(c, W / 2 + 6, H / 2, H * 0.5f, kWhite);
             paw(c, W * 0.2f, H * 0.55f, H * 0.28f, kWhite, 0.9f);
             paw(c, W * 0.8f, H * 0.55f, H * 0.28f, kWhite, 0.9f);
         }},
        {"sound_on",
         [](Canvas& c, auto&) {
             float r = roundButton(c, hex(0x1E88E5));
             speaker(c, fw(c) / 2 - r * 0.1f, fh(c) / 2, r * 1.1f, true, kWhite);
         }},
        {"sound_off",
         [](Canvas& c, auto&) {
             float r = roundButton(c, hex(0x1E88E5));
             speaker(c, fw(c) / 2 - r * 0.1f, fh(c) / 2, r * 1.1f, false, kWhite);
         }},
        {"level_bg", [](Canvas& c, auto&) { levelBg(c); }},
        {"banner",
         [](Canvas& c, auto&) {
             float W = fw(c), H = fh(c);
             Pts p;
             // The outline is one ring of x, y pairs: the top edge runs left to right, then the
             // bottom edge right to left. Walking both edges the same way would make the polygon
             // cross itself. Angles step by pi / 6, so 24 steps make two full waves; the top edge
             // swings between 0.12 H and 0.32 H, the bottom one between 0.68 H and 0.88 H.
             for (int i = 0; i <= 24; ++i)
                 p.push_back(W * static_cast<float>(i) / 24),
                     p.push_back(H * 0.12f + std::sin(static_cast<float>(i) * kPi / 6) * H * 0.1f + H * 0.1f);
             for (int i = 24; i >= 0; --i)
                 p.push_back(W * static_cast<float>(i) / 24),
                     p.push_back(H * 0.78f + std::sin(static_cast<float>(i) * kPi / 6) * H * 0.1f);
             // The first and last points lie exactly on the picture's sides, where half of the
             // outline would be cut off. Pulling them in to 2 pixels from the border leaves room
             // for it.
             for (std::size_t i = 0; i < p.size(); i += 2)
                 p[i] = std::clamp(p[i], 2.0f, W - 2), p[i + 1] = std::clamp(p[i + 1], 2.0f, H - 2);
             poly(c, p, hex(0xF06292), 4);
             for (int i = 0; i < 3; ++i) paw(c, W * (0.3f + 0.2f * static_cast<float>(i)), H * 0.5f, H * 0.4f, kWhite);
         }},
        {"badge",
         [](Canvas& c, auto& v) {
             // Keys are the capitalised animal names as they arrive in the value; a name that is
             // not listed gets the same orange rim as Cat.
             const std::map<std::string, std::uint32_t> rims = {
                 {"Cat", 0xFF9800},   {"Donkey", 0x8D6E63}, {"Frog", 0x43A047},  {"Mouse", 0x9E9E9E},
                 {"Panda", 0x424242}, {"Pig", 0xEC407A},    {"Sheep", 0xFFCA28}, {"Tiger", 0xF4511E}};
             // The animal is required: without a first value, at() throws std::out_of_range. The
             // frame after it is optional and falls back to 1, the normal face.
             std::string animal = v.at(0);
             int frame = intValue(v, 1);
             float W = fw(c), H = fh(c), r = std::min(W, H) / 2 - 1;
             Rgb rim = hex(rims.count(animal) ? rims.at(animal) : 0xFF9800);
             disc(c, W / 2, H / 2, r, rim, 6);
             ellipse(c, W / 2 - r * 0.5f, H / 2 - r * 0.72f, r * 0.2f, r * 0.07f, light(rim));
             disc(c, W / 2, H / 2, r * 0.84f, hex(0xFFF8E1), 4);
             // The rim table is looked up with the name as given, but animalOf is asked in lower
             // case, so both spellings have to stay in step when an animal is added.
             const Animal& an = animalOf(lower(animal));
             // The head is 0.6 of the canvas width, and its height follows the animal's own
             // proportions: a faceHeight of 460 gives a square box, 414 one that is 0.9 as high as
             // wide. On a 200 pixel canvas the width is 120, so the heights are 120 and 108.
             float hw = W * 0.6f, hh = hw * (an.faceHeight / 460.0f);
             float x0 = W / 2 - hw / 2, y0 = H * 0.52f - hh / 2;
             drawHead(c, x0, y0, hw, hh, an, frame == 2 ? "wink" : "normal", 1, y0 + hh * 0.45f);
             // Frame 2 pairs the wink with a raised paw: a disc in the animal's fur colour with
             // three pink toes. It is drawn after the head so that it lies on top of the face.
             if (frame == 2) {
                 disc(c, W * 0.78f, H * 0.7f, W * 0.09f, an.fur, 4);
                 for (int i = -1; i <= 1; ++i)
                     disc(c, W * 0.78f + static_cast<float>(i) * W * 0.04f, H * 0.65f, W * 0.018f, hex(0xF48FB1));
             }
         }},
        {"podium",
         [](Canvas& c, auto&) {
             float W = fw(c), H = fh(c);
             rbox(c, W / 2, H / 2, W / 2 - 1, H / 2 - 1, 10, hex(0xB9804F), 5);
             rbox(c, W / 2, H * 0.22f, W / 2 - 6, H * 0.08f, 3, hex(0xFFC107), 2);
             // Five grooves at the sixths of the width split the front into six equal boards.
             for (int i = 1; i < 6; ++i)
                 rbox(c, W * static_cast<float>(i) / 6, H * 0.62f, 2, H * 0.26f, 0, hex(0x8D5A33));
         }},
        {"arrow_right",
         [](Canvas& c, auto&) {
             float r = roundButton(c, hex(0xFF9800));
             arrow(c, fw(c) / 2, fh(c) / 2, r * 1.1f, 1, kWhite);
         }},
        {"arrow_left",
         [](Canvas& c, auto&) {
             float r = roundButton(c, hex(0xFF9800));
             arrow(c, fw(c) / 2, fh(c) / 2, r * 1.1f, -1, kWhite);
         }},
        {"back_button",
         [](Canvas& c, auto&) {
             float r = roundButton(c, hex(0xE53935)), cx = fw(c) / 2, cy = fh(c) / 2;
             // With y downward, -0.5 pi is the top of the circle, so the arc starts there and
             // bends round the right side to just past the bottom. It starts at height cy - 0.33
             // r.
             stroke(c, arc(cx + r * 0.05f, cy + r * 0.05f, r * 0.42f, r * 0.38f, -0.5f * kPi, 0.6f * kPi, 16), r * 0.1f,
                    kWhite);
             // The arrow head sits on the arc's upper end: its tip is at the same height, cy -
             // 0.33 r, and its base at cx + 0.1 r reaches slightly past the arc's start at cx +
             // 0.05 r, so no gap shows between them. Moving the arc means moving these points as
             // well.
             poly(c, {cx - r * 0.45f, cy - r * 0.33f, cx + r * 0.1f, cy - r * 0.65f, cx + r * 0.1f, cy - 0.0f * r},
                  kWhite);
         }},
        {"salon_wall", [](Canvas& c, auto&) { salonWall(c); }},
        {"shelf", [](Canvas& c, auto&) { shelf(c); }},
        {"chair", [](Canvas& c, auto&) { chair(c); }},
        {"sign_sound_on",
         [](Canvas& c, auto&) {
             float W = fw(c), H = fh(c);
             // The hanger ends at 0.3 H while the board begins at 0.27 H (0.63 - 0.36). The board
             // is painted afterwards and hides the overlap, so the two look joined.
             capsule(c, W / 2, 0, W / 2, H * 0.3f, 2.5f, hex(0x8D6E63));
             rbox(c, W / 2, H * 0.63f, W / 2 - 2, H * 0.36f, 12, hex(0xC68B59), 4);
             speaker(c, W / 2 - 4, H * 0.63f, W * 0.55f, true, kWhite);
         }},
        {"sign_sound_off",
         [](Canvas& c, auto&) {
             float W = fw(c), H = fh(c);
             capsule(c, W / 2, 0, W / 2, H * 0.3f, 2.5f, hex(0x8D6E63));
             rbox(c, W / 2, H * 0.63f, W / 2 - 2, H * 0.36f, 12, hex(0xC68B59), 4);
             // Same sign as the sound-on one except for the flag given to speaker; position and
             // size have to stay equal or the icon would jump when the two pictures are swapped.
             speaker(c, W / 2 - 4, H * 0.63f, W * 0.55f, false, kWhite);
         }},
        {"sign_back",
         [](Canvas& c, auto&) {
             float W = fw(c), H = fh(c), cy = H * 0.63f;
             capsule(c, W / 2, 0, W / 2, H * 0.3f, 2.5f, hex(0x8D6E63));
             rbox(c, W / 2, cy, W / 2 - 2, H * 0.36f, 12, hex(0x43A047), 4);
             // A house in seven points: the roof tip, the right eave, the right wall, the floor
             // and back up the left side. The arrow after it uses the green of the board, so it
             // looks cut out of the white house.
             poly(c,
                  {W * 0.5f, cy - H * 0.2f, W * 0.78f, cy - H * 0.02f, W * 0.7f, cy - H * 0.02f, W * 0.7f,
                   cy + H * 0.18f, W * 0.3f, cy + H * 0.18f, W * 0.3f, cy - H * 0.02f, W * 0.22f, cy - H * 0.02f},
                  kWhite);
             arrow(c, W * 0.5f, cy + H * 0.08f, W * 0.28f, -1, hex(0x43A047));
         }},
        {"pipe",
         [](Canvas& c, auto&) {
             float W = fw(c), H = fh(c);
             Rgb chrome = hex(0xB0BEC5);
             // The half height is the full H / 2, so the tube runs to the top and bottom borders,
             // while the two collars are wider than the tube and stop one pixel short of the
             // sides.
             rbox(c, W / 2, H / 2, W * 0.3f, H / 2, 0, chrome, 2);
             rbox(c, W * 0.42f, H / 2, 1.5f, H / 2 - 2, 0, light(chrome, 0.6f));
             for (float y : {H * 0.3f, H * 0.7f}) rbox(c, W / 2, y, W / 2 - 1, 6, 3, dark(chrome, 0.8f), 2);
         }},
        {"chevron_down",
         [](Canvas& c, auto&) {
             float r = roundButton(c, hex(0x26A69A));
             chevron(c, fw(c) / 2, fh(c) / 2, r * 1.1f, 1, kWhite);
         }},
        {"chevron_up",
         [](Canvas& c, auto&) {
             float r = roundButton(c, hex(0x26A69A));
             chevron(c, fw(c) / 2, fh(c) / 2, r * 1.1f, -1, kWhite);
         }},
        {"triangle_right",
         [](Canvas& c, auto&) {
             float r = roundButton(c, hex(0x66BB6A));
             playTriangle(c, fw(c) / 2 + r * 0.1f, fh(c) / 2, r * 0.9f, kWhite);
         }},
        {"triangle_left",
         [](Canvas& c, auto&) {
             // The triangle's centre of mass lies 0.083 s to the right of cx, about 0.075 r.
             // Shifting cx left by 0.1 r brings it to within 0.025 r of the button's middle, so
             // the icon looks centred although its box is not.
             float r = roundButton(c, hex(0x66BB6A)), cx = fw(c) / 2 - r * 0.1f, cy = fh(c) / 2, s = r * 0.9f;
             poly(c, {cx + s * 0.4f, cy - s * 0.5f, cx - s * 0.55f, cy, cx + s * 0.4f, cy + s * 0.5f}, kWhite);
         }},
        {"plate",
         [](Canvas& c, auto&) {
             float W = fw(c), H = fh(c);
             rbox(c, W / 2, H / 2, W / 2 - 1, H / 2 - 1, 7, hex(0x5C6B8A), 2);
             for (int i = -1; i <= 1; ++i) disc(c, W / 2, H / 2 + static_cast<float>(i) * H * 0.22f, 3, kWhite);
         }},
        {"shampoo",
         [](Canvas& c, auto&) {
             float W = fw(c), H = fh(c), ow = outlineFor(c);
             Rgb pink = hex(0xF06292);
             rbox(c, W / 2, H * 0.64f, W * 0.4f, H * 0.34f, 14, pink, ow);
             rbox(c, W / 2, H * 0.24f, W * 0.18f, H * 0.08f, 4, hex(0xAB47BC), ow);
             ellipse(c, W * 0.36f, H * 0.55f, W * 0.08f, H * 0.12f, light(pink));
             for (int i = -1; i <= 1; ++i)
                 disc(c, W / 2 + static_cast<float>(i) * W * 0.16f, H * 0.12f, W * 0.11f, kWhite, 2);
         }},
        {"comb",
         [](Canvas& c, auto&) {
             float W = fw(c), H = fh(c);
             Rgb purple = hex(0x8E24AA);
             // Spine and teeth are merged into one distance by taking the smallest, so a single
             // outline runs round the whole comb. Drawn as separate shapes, each tooth would carry
             // its own outline across the spine.
             c.shape(
                 c.full(),
                 [=](float x, float y) {
                     float d = sdf::box(x, y, W / 2, H * 0.25f, W / 2 - 2, H * 0.2f, 8);
                     // Ten teeth stand 0.089 W apart, from 0.1 W to 0.901 W, which keeps them
                     // under the spine. They begin at 0.24 H and the spine ends at 0.45 H, so they
                     // overlap well and the merged shape has no gaps.
                     for (int i = 0; i < 10; ++i)
                         d = std::min(d, sdf::box(x, y, W * 0.1f + static_cast<float>(i) * W * 0.089f, H * 0.6f,
                                                  W * 0.025f, H * 0.36f, 3));
                     return d;
                 },
                 purple, 2.5f);
             rbox(c, W * 0.4f, H * 0.17f, W * 0.3f, H * 0.04f, 3, light(purple));
         }},
        {"oil",
         [](Canvas& c, auto&) {
             float W = fw(c), H = fh(c);
             Rgb gold = hex(0xFFB300);
             disc(c, W * 0.4f, H * 0.62f, H * 0.34f, gold, 2.5f);
             rbox(c, W * 0.4f, H * 0.2f, W * 0.07f, H * 0.12f, 3, hex(0xECEFF1), 2);
             ellipse(c, W * 0.4f, H * 0.08f, W * 0.1f, H * 0.07f, hex(0x5D4037), 2);
             ellipse(c, W * 0.3f, H * 0.52f, W * 0.06f, H * 0.08f, light(gold));
             // The falling drop is a circle joined with a triangle above it; one merged distance
             // gives both a common outline.
             c.shape(
                 c.full(),
                 [=](float x, float y) {
                     return std::min(
                         sdf::circle(x, y, W * 0.82f, H * 0.7f, W * 0.09f),
                         sdf::polygon(x, y, Pts{W * 0.74f, H * 0.66f, W * 0.9f, H * 0.66f, W * 0.82f, H * 0.42f}));
                 },
                 gold, 2);
         }},
        {"towel",
         [](Canvas& c, auto&) {
             float W = fw(c), H = fh(c), ow = outlineFor(c);
             Rgb pink = hex(0xF48FB1);
             rbox(c, W / 2, H / 2, W / 2 - 2, H / 2 - 2, 10, pink, ow);
             for (float y : {H * 0.3f, H * 0.7f}) rbox(c, W / 2, y, W / 2 - 5, H * 0.06f, 0, kWhite);
             rbox(c, W / 2, H * 0.5f, W / 2 - 5, 1.5f, 0, dark(pink, 0.8f));
         }},
        {"towel_cursor",
         [](Canvas& c, auto&) {
             float W = fw(c), H = fh(c), ow = outlineFor(c);
             Rgb pink = hex(0xF48FB1);
             // The shadow goes first: black at 0.2 opacity, shifted down and right. It spans 13 to
             // W - 3 while the towel spans 6 to W - 10, so 7 pixels of it show along the right and
             // lower sides.
             rbox(c, W / 2 + 5, H / 2 + 5, W / 2 - 8, H / 2 - 8, 12, hex(0x000000), 0, 0.2f);
             rbox(c, W / 2 - 2, H / 2 - 2, W / 2 - 8, H / 2 - 8, 12, pink, ow);
             for (float y : {H * 0.32f, H * 0.62f}) rbox(c, W / 2 - 2, y, W / 2 - 11, H * 0.05f, 0, kWhite);
         }},
        {"shower",
         [](Canvas& c, auto&) {
             float W = fw(c), H = fh(c);
             Rgb chrome = hex(0xB0BEC5);
             // The pipe fills the rows from 0 to H - 100, and the head's dome begins at H - 112,
             // so they overlap by 12 pixels. These are fixed pixel sizes: only the pipe grows with
             // the picture, and the canvas has to be higher than 112 rows.
             rbox(c, W / 2, (H - 100) / 2, 12, (H - 100) / 2, 4, chrome, 2);
             rbox(c, W / 2 - 5, (H - 100) / 2, 2, (H - 100) / 2 - 4, 0, light(chrome, 0.6f));
             c.shape(
                 {0, H - 112, W, H},
                 [=](float x, float y) {
                     // The larger of the two distances keeps what is inside both: the ellipse and
                     // the half plane above H - 1. This cuts the lower part of the ellipse off
                     // flat, 11 pixels below its centre, and leaves a dome.
                     return std::max(sdf::ellipse(x, y, W / 2, H - 12, W / 2 - 1, 100), y - (H - 1));
                 },
                 chrome, 3);
             for (int i = 0; i < 7; ++i)
                 disc(c, W * 0.14f + static_cast<float>(i) * W * 0.12f, H - 12, 4, hex(0x1E88E5));
             ellipse(c, W * 0.35f, H - 75, 18, 8, light(chrome));
         }},
        {"curler",
         [](Canvas& c, auto&) {
             float W = fw(c), H = fh(c);
             Rgb pink = hex(0xEC407A);
             rbox(c, W * 0.22f, H / 2, W * 0.2f, H * 0.17f, 8, pink, 2.5f);
             rbox(c, W * 0.66f, H / 2, W * 0.32f, H * 0.26f, H * 0.25f, hex(0xCFD8DC), 2.5f);
             // Each pink band leans 0.06 W to the right from top to bottom, and the bands start
             // 0.1 W apart, which makes them read as a spiral round the roller.
             for (int i = 0; i < 5; ++i)
                 capsule(c, W * 0.42f + static_cast<float>(i) * W * 0.1f, H * 0.27f,
                         W * 0.48f + static_cast<float>(i) * W * 0.1f, H * 0.73f, 2.5f, pink);
         }},
        {"dryer",
         [](Canvas& c, auto&) {
             float W = fw(c), H = fh(c), ow = outlineFor(c);
             Rgb tq = hex(0x26C6DA);
             // The handle and the nozzle come before the round body, which covers their inner ends
             // and outlines; painted later they would cut into its circle.
             capsule(c, W * 0.42f, H * 0.55f, W * 0.36f, H * 0.95f, W * 0.08f, tq, ow);
             rbox(c, W * 0.68f, H * 0.34f, W * 0.2f, H * 0.13f, 6, tq, ow);
             disc(c, W * 0.38f, H * 0.34f, H * 0.3f, tq, ow);
             disc(c, W * 0.38f, H * 0.34f, H * 0.13f, dark(tq, 0.8f), 2);
             // The three air lines leave 0.1 H apart and end 0.14 H apart at the right border, so
             // the stream fans out while the middle line stays level.
             for (int i = -1; i <= 1; ++i)
                 capsule(c, W * 0.9f, H * 0.34f + static_cast<float>(i) * H * 0.1f, W - 3,
                         H * 0.34f + static_cast<float>(i) * H * 0.14f, 2, hex(0x90CAF9));
             // The highlight takes the body's centre and radius, 0.3 H, so all three numbers have
             // to change together with the body disc.
             gloss(c, W * 0.38f, H * 0.34f, H * 0.3f, tq);
         }},
        {"trimmer",
         [](Canvas& c, auto&) {
             float W = fw(c), H = fh(c);
             Rgb blue = hex(0x1E88E5);
             rbox(c, W * 0.44f, H / 2, W * 0.4f, H * 0.3f, H * 0.28f, blue, 3);
             rbox(c, W * 0.9f, H / 2, W * 0.08f, H * 0.34f, 3, hex(0xB0BEC5), 2);
             for (int i = 0; i < 5; ++i)
                 rbox(c, W - 3, H * 0.25f + static_cast<float>(i) * H * 0.125f, 2, H * 0.04f, 0, hex(0x607D8B));
             disc(c, W * 0.45f, H / 2, H * 0.1f, hex(0xFFFFFF), 2);
             rbox(c, W * 0.35f, H * 0.33f, W * 0.2f, H * 0.05f, 3, light(blue));
         }},
        {"straightener",
         [](Canvas& c, auto&) {
             float W = fw(c), H = fh(c);
             Rgb purple = hex(0x7E57C2);
             for (float a : {-0.22f, 0.22f}) {
                 // The arm's left end lies on the pivot at 0.1 W, 0.5 H, and both arms turn about
                 // that point, one by -0.22 radians and the other by 0.22. This opens them like a
                 // V with a fixed hinge.
                 Pts arm = rotated(rectPts(W * 0.5f, H * 0.5f, W * 0.4f, H * 0.1f), W * 0.1f, H * 0.5f, a);
                 poly(c, arm, purple, 2.5f);
                 // The plate is moved to the arm's inner side before turning and then turned about
                 // the same pivot, so it stays flush with the arm at any angle. The arm with the
                 // negative angle rises on screen, so its inner side is the lower one, hence + 0.1
                 // H.
                 Pts plate = rotated(rectPts(W * 0.7f, H * 0.5f + (a < 0 ? H * 0.1f : -H * 0.1f), W * 0.18f, H * 0.04f),
                                     W * 0.1f, H * 0.5f, a);
                 poly(c, plate, hex(0xCFD8DC));
             }
             // The hinge comes last to cover the place where the two arm ends cross.
             disc(c, W * 0.1f, H * 0.5f, H * 0.12f, dark(purple, 0.8f), 2);
         }},
        {"spray_bottle",
         [](Canvas& c, auto&) {
             float W = fw(c), H = fh(c);
             const std::uint32_t rainbow[] = {0xE53935, 0xFB8C00, 0xFDD835, 0x43A047, 0x1E88E5, 0x8E24AA};
             rbox(c, W * 0.45f, H * 0.65f, W * 0.32f, H * 0.33f, 12, kWhite, 3);
             // Stripes are 0.08 H high at steps of 0.09 H, so 0.01 H of the white bottle shows
             // between neighbours. The six run from 0.38 H to 0.91 H, inside the bottle's 0.32 H
             // to 0.98 H. The loop count must match the length of the colour array.
             for (int i = 0; i < 6; ++i)
                 rbox(c, W * 0.45f, H * 0.42f + static_cast<float>(i) * H * 0.09f, W * 0.3f, H * 0.04f, 0,
                      hex(rainbow[i]));
             rbox(c, W * 0.45f, H * 0.22f, W * 0.14f, H * 0.08f, 3, hex(0x90A4AE), 2);
             poly(c, {W * 0.3f, H * 0.05f, W * 0.95f, H * 0.08f, W * 0.95f, H * 0.16f, W * 0.3f, H * 0.16f},
                  hex(0x607D8B), 2);
         }},
        {"scissors",
         [](Canvas& c, auto&) {
             float W = fw(c), H = fh(c), cx = W * 0.55f, cy = H * 0.5f;
             Rgb steel = hex(0xCFD8DC), orange = hex(0xFF7043);
             // The two blades mirror each other about H / 2, as do the rings and handles below, so
             // a change to one half has to be repeated in the other with the sign turned round.
             poly(c, {cx, cy - 4, W - 2, H * 0.1f, W - 8, H * 0.02f, cx - 6, cy - 10}, steel, 2);
             poly(c, {cx, cy + 4, W - 2, H * 0.9f, W - 8, H * 0.98f, cx - 6, cy + 10}, steel, 2);
             ring(c, W * 0.2f, H * 0.28f, H * 0.16f, H * 0.06f, orange);
             ring(c, W * 0.2f, H * 0.72f, H * 0.16f, H * 0.06f, orange);
             capsule(c, W * 0.3f, H * 0.34f, cx, cy, H * 0.06f, orange);
             capsule(c, W * 0.3f, H * 0.66f, cx, cy, H * 0.06f, orange);
             disc(c, cx, cy, 5, hex(0x607D8B));
         }},
        {"bow_badge",
         [](Canvas& c, auto&) {
             float W = fw(c), H = fh(c), cx = W / 2, cy = H / 2, r = std::min(W, H) / 2 - 1;
             disc(c, cx, cy, r, kWhite, 3);
             Rgb pink = hex(0xEC407A);
             // s mirrors one loop of the bow to either side; both triangles have their tip in the
             // centre, which the knot then covers.
             for (float s : {-1.0f, 1.0f})
                 poly(c, {cx, cy, cx + s * r * 0.85f, cy - r * 0.5f, cx + s * r * 0.85f, cy + r * 0.5f}, pink, 2.5f);
             disc(c, cx, cy, r * 0.2f, dark(pink, 0.85f), 2);
         }},
        {"glasses_button",
         [](Canvas& c, auto&) {
             float W = fw(c), H = fh(c);
             Rgb red = hex(0xE53935);
             for (float x : {W * 0.27f, W * 0.73f}) {
                 // The frame ring is drawn first and the lens is laid over it at 0.6 opacity, so
                 // whatever lies behind the glasses still shows through. The lens radius, 0.22 H,
                 // stays inside the ring's 0.3 H.
                 ring(c, x, H / 2, H * 0.3f, H * 0.08f, red);
                 disc(c, x, H / 2, H * 0.22f, hex(0xE3F2FD), 0, 0.6f);
             }
             // From 1.1 pi to 1.9 pi the sine is negative, which is upward on screen, so the
             // bridge arches over the nose.
             stroke(c, arc(W / 2, H * 0.52f, W * 0.1f, H * 0.12f, 1.1f * kPi, 1.9f * kPi, 8), H * 0.05f, red);
             capsule(c, 3, H * 0.4f, W * 0.08f, H * 0.42f, 3, red);
             capsule(c, W - 3, H * 0.4f, W * 0.92f, H * 0.42f, 3, red);
         }},
        {"tshirt",
         [](Canvas& c, auto&) {
             float W = fw(c), H = fh(c);
             Rgb yellow = hex(0xFDD835);
             Pts p = {W * 0.36f, 4,         W * 0.64f, 4,         W - 3, H * 0.25f, W * 0.84f,
                      H * 0.45f, W * 0.76f, H * 0.38f, W * 0.76f, H - 3, W * 0.24f, H - 3,
                      W * 0.24f, H * 0.38f, W * 0.16f, H * 0.45f, 3,     H * 0.25f};
             // The working area is limited to the shirt's own bounds. The distance function refers
             // to p by reference, which is fine because p lives until the lambda returns.
             c.shape(
                 boundsOf(p),
                 [&](float x, float y) {
                     // Taking the larger of the shirt's distance and the negated ellipse subtracts
                     // the ellipse. Its centre lies on the shirt's top edge at y = 4, so just its
                     // lower half bites into the cloth and forms the neckline.
                     return std::max(sdf::polygon(x, y, p), -sdf::ellipse(x, y, W / 2, 4, W * 0.13f, H * 0.1f));
                 },
                 yellow, 3);
             ellipse(c, W * 0.38f, H * 0.5f, W * 0.06f, H * 0.15f, light(yellow));
         }},
        {"wand",
         [](Canvas& c, auto&) {
             float W = fw(c), H = fh(c);
             capsule(c, W * 0.12f, H * 0.88f, W * 0.55f, H * 0.45f, W * 0.05f, hex(0x7E57C2), 2.5f);
             poly(c, star(W * 0.64f, H * 0.36f, W * 0.3f, W * 0.13f, 5, 0.2f), hex(0xFFD54F), 3);
             sparkle(c, W * 0.2f, H * 0.2f, W * 0.1f, hex(0xFFD54F));
             sparkle(c, W * 0.88f, H * 0.75f, W * 0.08f, hex(0xFFD54F));
         }},
        {"camera_bottom",
         [](Canvas& c, auto&) {
             // Rows 36..79 only: the upper 36 rows stay transparent.
             float W = fw(c), H = fh(c);
             Rgb blue = hex(0x42A5F5);
             // Centre and half height are worked out from the free rows: with H = 80 the centre is
             // 58 and the half height 21, so the case spans 37 to 79.
             rbox(c, W / 2, (36 + H) / 2, W / 2 - 1, (H - 36) / 2 - 1, 6, blue, 2.5f);
             rbox(c, W / 2, 41, W * 0.36f, 2.5f, 1, hex(0x263238));
             rbox(c, W * 0.3f, H * 0.78f, W * 0.18f, 3, 1, light(blue));
         }},
        {"camera_top",
         [](Canvas& c, auto&) {
             // Rows 0..43 only: the lower 36 rows stay transparent.
             float W = fw(c);
             Rgb blue = hex(0x1E88E5);
             // These are fixed pixels, not fractions: a centre of 24 with a half height of 19
             // spans 5 to 43. Laid on the same origin, it overlaps the lower half, which starts at
             // 37, by 6 pixels, so no gap opens between the two.
             rbox(c, W / 2, 24, W / 2 - 1, 19, 6, blue, 2.5f);
             disc(c, W / 2, 25, 13, hex(0x263238), 2);
             disc(c, W / 2, 25, 8, hex(0x4FC3F7), 1.5f);
             disc(c, W / 2 - 3, 22, 2.5f, kWhite);
             rbox(c, W * 0.18f, 14, 6, 4, 1, hex(0xFFF59D), 1.5f);
             disc(c, W * 0.82f, 12, 5, hex(0xE53935), 1.5f);
         }},
        {"bubble",
         [](Canvas& c, auto&) {
             float W = fw(c), H = fh(c), r = std::min(W, H) / 2 - 1;
             // shapeTwoTone takes a separate rim colour. Here the white body has a pale blue rim
             // of 3 pixels, and the whole bubble is drawn at 0.75 opacity.
             c.shapeTwoTone(
                 c.full(), [=](float x, float y) { return sdf::circle(x, y, W / 2, H / 2, r); }, kWhite, hex(0xB3E5FC),
                 3, 0.75f);
             ellipse(c, W * 0.36f, H * 0.32f, r * 0.22f, r * 0.14f, kWhite);
         }},
        {"drop",
         [](Canvas& c, auto& v) {
             // The frame number selects a phase: up to 8 the drop swells at the top, 9 to 22 it
             // falls, 23 to 27 a ring spreads, and from 28 on a stain fades. The limits and the
             // divisors below belong together; moving a limit means changing the divisor so that t
             // still ends at 1.
             int f = intValue(v, 0);
             float W = fw(c), H = fh(c), cx = W / 2;
             Rgb blue = hex(0x81D4FA);
             // Circle and triangle are joined into one outline. The triangle's base lies 0.3 r
             // above the centre, where the circle is 0.954 r wide to either side; at 0.9 r the
             // base corners stay inside the circle and make no visible shoulders. The inner lambda
             // copies cx, cy and r, so it does not depend on the outer call.
             auto dropAt = [&](float cy, float r, float a) {
                 c.shape(
                     c.full(),
                     [=](float x, float y) {
                         return std::min(sdf::circle(x, y, cx, cy, r),
                                         sdf::polygon(x, y,
                                                      Pts{cx - r * 0.9f, cy - r * 0.3f, cx + r * 0.9f, cy - r * 0.3f,
                                                          cx, cy - r * 2.2f}));
                     },
                     blue, 1.5f, a);
             };
             if (f <= 8) {
                 // The radius grows by 0.8 a frame: 4.3 at frame 1, 9.9 at frame 8. The centre
                 // moves down with it, and the tip ends at 4 - r, above the picture, so the drop
                 // looks as if it hangs from the top border.
                 float r = 3.5f + 0.8f * static_cast<float>(f);
                 dropAt(4 + r * 1.2f, r, 0.8f);
             } else if (f <= 22) {
                 // Frame 9 gives t = 0 and frame 22 gives t = 1. The centre goes from 15 to H -
                 // 11, so with a radius of 9 the drop stops 2 pixels above the lower border.
                 float t = static_cast<float>(f - 9) / 13.0f;
                 dropAt(15 + t * (H - 26), 9, 0.8f);
             } else if (f <= 27) {
                 // Over five frames the ring widens from radius 3 to 11 while its opacity sinks
                 // from 0.8 to 0.4.
                 float t = static_cast<float>(f - 23) / 4.0f;
                 ring(c, cx, H - 7, 3 + t * 8, 1.5f, blue, 0.8f - 0.4f * t);
             } else {
                 // The opacity falls by 0.05 a frame: 0.25 at frame 28, 0.05 at frame 32 and zero
                 // at frame 33.
                 disc(c, cx, H - 6, 2.5f, blue, 0, 0.25f - 0.05f * static_cast<float>(f - 28));
             }
         }},
        {"probe_dot", [](Canvas& c, auto&) { c.clear(hex(0xFF00FF), 255); }},
        {"probe_ring", [](Canvas& c, auto&) { ring(c, fw(c) / 2, fh(c) / 2, fw(c) / 2 - 4, 3, hex(0xFF00FF)); }},
        {"probe_rect", [](Canvas& c, auto&) { c.clear(hex(0x00E5FF), 90); }},
        {"star",
         [](Canvas& c, auto& v) {
             float W = fw(c), H = fh(c), cx = W / 2, cy = H / 2;
             Rgb gold = hex(0xFFC107);
             // Frame 1, also used when no value is given, is the large upright star. Any other
             // number gives the smaller one, turned by 45 degrees and with sparkles.
             if (intValue(v, 0) == 1) {
                 poly(c, star(cx, cy, W / 2 - 2, W * 0.14f, 4, 0), gold, 2);
                 disc(c, cx, cy, W * 0.1f, kWhite);
             } else {
                 poly(c, star(cx, cy, W * 0.38f, W * 0.11f, 4, kPi / 4), gold, 2);
                 disc(c, cx, cy, W * 0.08f, kWhite);
                 // Steps of 2.1 radians are close to a third of a turn, so the three sparkles are
                 // spread evenly round the star.
                 for (int i = 0; i < 3; ++i)
                     sparkle(c, cx + W * 0.38f * std::cos(static_cast<float>(i) * 2.1f),
                             cy + H * 0.38f * std::sin(static_cast<float>(i) * 2.1f), W * 0.08f, kWhite);
             }
         }},
        {"palette_card",
         [](Canvas& c, auto&) {
             float W = fw(c), H = fh(c);
             const std::uint32_t rainbow[] = {0xE53935, 0xFB8C00, 0xFDD835, 0x43A047, 0x1E88E5, 0x8E24AA};
             c.clear(hex(0xFFF8E7), 255);  // opaque to the corners: the open palette covers the whole salon
             for (int i = 0; i < 6; ++i) {
                 // Each box is painted over the one before and is 7 pixels smaller on all sides,
                 // so 7 pixels of each colour stay visible. The cream box afterwards is inset by
                 // 42, which is 6 times 7, and leaves the last band the same width. The corner
                 // radius shrinks along, from 40 to 22.5.
                 float inset = static_cast<float>(i) * 7;
                 rbox(c, W / 2, H / 2, W / 2 - inset, H / 2 - inset, 40 - inset * 0.5f, hex(rainbow[i]));
             }
             rbox(c, W / 2, H / 2, W / 2 - 42, H / 2 - 42, 24, hex(0xFFF8E7));
             // The seed is fixed, so the splashes come out the same on each run. The sequence is
             // shared by all four corners: adding, removing or reordering one range call changes
             // everything drawn after it.
             Random rnd{9};
             for (float cx : {80.0f, W - 80}) {
                 for (float cy : {80.0f, H - 80}) {
                     // The upper limit 5.99 is cut down by the cast, which gives an index from 0
                     // to 5 and never 6, one past the end of the six colours.
                     Rgb col = hex(rainbow[static_cast<int>(rnd.range(0, 5.99f))]);
                     for (int i = 0; i < 5; ++i) {
                         float r = rnd.range(6, 16), dy = rnd.range(-25, 25), dx = rnd.range(-25, 25);
                         disc(c, cx + dx, cy + dy, r, col, 0, 0.6f);
                     }
                 }
             }
         }},
        {"pill_right",
         [](Canvas& c, auto&) {
             float W = fw(c), H = fh(c);
             // The corner radius equals the half height, giving a pill with half-round ends. The
             // two-tone call is used for the sake of the white rim.
             c.shapeTwoTone(
                 c.full(),
                 [=](float x, float y) { return sdf::box(x, y, W / 2, H / 2, W / 2 - 1, H / 2 - 1, H / 2 - 1); },
                 hex(0xFF9800), kWhite, 3, 1);
             arrow(c, W / 2, H / 2, H * 0.75f, 1, kWhite);
         }},
        {"pill_left",
         [](Canvas& c, auto&) {
             float W = fw(c), H = fh(c);
             c.shapeTwoTone(
                 c.full(),
                 [=](float x, float y) { return sdf::box(x, y, W / 2, H / 2, W / 2 - 1, H / 2 - 1, H / 2 - 1); },
                 hex(0xFF9800), kWhite, 3, 1);
             arrow(c, W / 2, H / 2, H * 0.75f, -1, kWhite);
         }},
        {"close_button",
         [](Canvas& c, auto&) {
             float r = roundButton(c, hex(0xE53935));
             cross(c, fw(c) / 2, fh(c) / 2, r * 0.38f, r * 0.12f, kWhite);
         }},
        {"swatch",
         [](Canvas& c, auto&) {
             // White with a light-grey rim only, so a tint shows exactly the palette colour.
             float W = fw(c), H = fh(c), cx = W / 2, cy = H / 2, r = std::min(W, H) / 2 - 4;
             c.shapeTwoTone(
                 c.full(),
                 [=](float x, float y) {
                     // The radius swings with the angle and makes seven soft lobes. The factor has
                     // to be a whole number: atan2 jumps from pi to -pi on the left side, and
                     // sin(7a) is zero at both, so the outline closes without a step there.
                     float a = std::atan2(y - cy, x - cx);
                     return sdf::circle(x, y, cx, cy, r + 2.5f * std::sin(7 * a));
                 },
                 kWhite, hex(0xC8C8C8), 4, 1);
             ellipse(c, cx - r * 0.35f, cy - r * 0.4f, r * 0.25f, r * 0.14f, kWhite);
         }},
        {"ribbon", [](Canvas& c, auto& v) { ribbon(c, intValue(v, 0)); }},
        {"glasses", [](Canvas& c, auto& v) { glasses(c, intValue(v, 0)); }},
        {"cloth", [](Canvas& c, auto& v) { cloth(c, intValue(v, 0)); }},
        {"dressup_trash",
         [](Canvas& c, auto&) {
             float r = roundButton(c, hex(0xE53935)), cx = fw(c) / 2, cy = fh(c) / 2;
             rbox(c, cx, cy + r * 0.12f, r * 0.3f, r * 0.38f, 3, kWhite);
             rbox(c, cx, cy - r * 0.38f, r * 0.42f, r * 0.07f, 2, kWhite);
             rbox(c, cx, cy - r * 0.5f, r * 0.12f, r * 0.07f, 2, kWhite);
             // The three grooves take the red of the button, so they look cut through the white
             // can.
             for (int i = -1; i <= 1; ++i)
                 rbox(c, cx + static_cast<float>(i) * r * 0.15f, cy + r * 0.12f, r * 0.035f, r * 0.26f, 1,
                      hex(0xE53935));
         }},
        {"dressup_reset",
         [](Canvas& c, auto&) {
             float r = roundButton(c, hex(0x1E88E5));
             // Reset and rotate-right share the same clockwise or counter-clockwise sense, 1, and
             // differ just in the button colour; -1 turns the arrow the other way.
             circularArrow(c, fw(c) / 2, fh(c) / 2, r * 0.5f, 1, kWhite);
         }},
        {"dressup_rotate_left",
         [](Canvas& c, auto&) {
             float r = roundButton(c, hex(0xFB8C00));
             circularArrow(c, fw(c) / 2, fh(c) / 2, r * 0.5f, -1, kWhite);
         }},
        {"dressup_rotate_right",
         [](Canvas& c, auto&) {
             float r = roundButton(c, hex(0xFB8C00));
             circularArrow(c, fw(c) / 2, fh(c) / 2, r * 0.5f, 1, kWhite);
         }},
        {"dressup_zoom_in",
         [](Canvas& c, auto&) {
             // The lens is moved up and left by 0.1 r to balance the handle on the lower right.
             // The handle's far end, with its rounding, reaches about 0.81 r from the button's
             // middle and so stays on the button.
             float r = roundButton(c, hex(0x43A047)), cx = fw(c) / 2 - r * 0.1f, cy = fh(c) / 2 - r * 0.1f;
             ring(c, cx, cy, r * 0.35f, r * 0.08f, kWhite);
             capsule(c, cx + r * 0.3f, cy + r * 0.3f, cx + r * 0.6f, cy + r * 0.6f, r * 0.1f, kWhite);
             capsule(c, cx - r * 0.18f, cy, cx + r * 0.18f, cy, r * 0.06f, kWhite);
             capsule(c, cx, cy - r * 0.18f, cx, cy + r * 0.18f, r * 0.06f, kWhite);
         }},
        {"dressup_zoom_out",
         [](Canvas& c, auto&) {
             float r = roundButton(c, hex(0x43A047)), cx = fw(c) / 2 - r * 0.1f, cy = fh(c) / 2 - r * 0.1f;
             ring(c, cx, cy, r * 0.35f, r * 0.08f, kWhite);
             capsule(c, cx + r * 0.3f, cy + r * 0.3f, cx + r * 0.6f, cy + r * 0.6f, r * 0.1f, kWhite);
             capsule(c, cx - r * 0.18f, cy, cx + r * 0.18f, cy, r * 0.06f, kWhite);
         }},
        {"photo_frame",
         [](Canvas& c, auto&) {
             float W = fw(c), H = fh(c);
             c.shape(
                 c.full(),
                 [=](float x, float y) {
                     // The outer box minus an inner one leaves a frame 40 pixels wide; the negated
                     // distance removes the middle, which is left as it was for the photo to show
                     // through.
                     return std::max(sdf::box(x, y, W / 2, H / 2, W / 2, H / 2),
                                     -sdf::box(x, y, W / 2, H / 2, W / 2 - 40, H / 2 - 40));
                 },
                 hex(0xFFC107));
             c.shape(
                 c.full(),
                 [=](float x, float y) { return std::abs(sdf::box(x, y, W / 2, H / 2, W / 2 - 32, H / 2 - 32)) - 3; },
                 hex(0xF06292));
             for (float x : {20.0f, W - 20})
                 for (float y : {20.0f, H - 20}) poly(c, star(x, y, 19, 8, 5, 0), hex(0xF06292), 2);
         }},
        {"solid_white", [](Canvas& c, auto&) { c.clear(kWhite, 255); }},
        {"photo_backdrop",
         [](Canvas& c, auto&) {
             // Black over the room, clear over the shelf picture (the lowest 188 of 1024 rows), so the camera
             // on the shelf stays in sight while the photo slides out of it.
             c.clear(hex(0x000000), 255);
             // Multiplying before dividing matters, as 188 / 1024 alone would be 0 in integers.
             // For 1024 rows the band starts at row 836, and for 512 at row 418.
             const int band = c.height() - c.height() * 188 / 1024;
             for (int y = band; y < c.height(); ++y)
                 for (int x = 0; x < c.width(); ++x) std::fill_n(c.pixel(x, y), 4, std::uint8_t{0});
         }},
        {"neck", [](Canvas& c, auto& v) { neck(c, v.at(0)); }},
        {"face", [](Canvas& c, auto& v) { face(c, v.at(2), v); }},
        {"head_area",
         [](Canvas& c, auto&) { ellipse(c, fw(c) / 2, fh(c) / 2, fw(c) / 2, fh(c) / 2, hex(0xFFEB3B), 0, 0.4f); }},
        {"strand_straight", [](Canvas& c, auto& v) { strandStraight(c, intValue(v, 0), intValue(v, 1)); }},
        {"strand_curly", [](Canvas& c, auto& v) { strandCurly(c, intValue(v, 0), intValue(v, 1)); }},
        {"strand_blow", [](Canvas& c, auto& v) { strandBlow(c, intValue(v, 0), intValue(v, 1)); }},
        {"strand_stub", [](Canvas& c, auto& v) { strandStub(c, intValue(v, 0)); }},
        // Particle textures: white and grey only, so the particle colours tint them.
        {"fx_heart",
         [](Canvas& c, auto&) {
             float W = fw(c), H = fh(c);
             c.shapeTwoTone(
                 c.full(),
                 [=](float x, float y) {
                     // Two circles form the lobes and a triangle the point, merged into one
                     // distance so that the grey rim follows the heart's outside and does not
                     // cross it. The triangle's top corners, at 0.13 W and 0.87 W, lie near the
                     // outer sides of the circles.
                     float d = std::min(sdf::circle(x, y, W * 0.32f, H * 0.36f, W * 0.2f),
                                        sdf::circle(x, y, W * 0.68f, H * 0.36f, W * 0.2f));
                     return std::min(
                         d, sdf::polygon(x, y, Pts{W * 0.13f, H * 0.42f, W * 0.87f, H * 0.42f, W * 0.5f, H * 0.9f}));
                 },
                 kWhite, hex(0xDDDDDD), 3, 1);
         }},
        {"fx_bubble",
         [](Canvas& c, auto&) {
             float W = fw(c), H = fh(c);
             disc(c, W / 2, H / 2, W / 2 - 2, kWhite, 0, 0.3f);
             ring(c, W / 2, H / 2, W / 2 - 4, 2.5f, kWhite);
             ellipse(c, W * 0.36f, H * 0.32f, W * 0.1f, H * 0.06f, kWhite);
         }},
        {"fx_leaf",
         [](Canvas& c, auto&) {
             float W = fw(c), H = fh(c);
             c.shape(
                 c.full(),
                 [=](float x, float y) {
                     // The larger of two distances is negative only where both are, so what
                     // remains is the lens shared by the two circles.
                     return std::max(sdf::circle(x, y, W * 0.2f, H * 0.8f, W * 0.62f),
                                     sdf::circle(x, y, W * 0.8f, H * 0.2f, W * 0.62f));
                 },
                 kWhite);
             capsule(c, W * 0.18f, H * 0.82f, W * 0.8f, H * 0.2f, 1.2f, hex(0xD0D0D0));
             capsule(c, W * 0.05f, H * 0.95f, W * 0.2f, H * 0.8f, 1.5f, hex(0xD0D0D0));
         }},
        {"fx_circle",
         [](Canvas& c, auto&) {
             float W = fw(c), H = fh(c);
             // Halving the distance keeps the outline in place but makes it change half as fast,
             // so the edge fades over about twice as many pixels and the particle looks soft. The
             // water texture does the same with 0.6.
             c.shape(
                 c.full(), [=](float x, float y) { return (sdf::circle(x, y, W / 2, H / 2, W / 2 - 3)) * 0.5f; },
                 hex(0xF2F2F2));
             ring(c, W / 2, H / 2, W / 2 - 5, 1.5f, kWhite);
         }},
        {"fx_flow",
         [](Canvas& c, auto&) {
             float W = fw(c), H = fh(c);
             for (int y = 0; y < c.height(); ++y)
                 for (int x = 0; x < c.width(); ++x) {
                     // Adding 0.5 measures from the pixel's centre, which keeps the glow
                     // symmetric. d is 0 in the middle and 1 at a distance of W / 2.
                     float d = std::hypot(static_cast<float>(x) + 0.5f - W / 2, static_cast<float>(y) + 0.5f - H / 2) /
                               (W / 2);
                     // The clamp has to come before squaring. In the corner of a square picture d
                     // is about 1.41, so 1 - d is -0.41, and its square would paint the corner at
                     // 0.17. Halfway out a is 0.5 and the opacity 0.25, a softer fall than a
                     // straight line.
                     float a = std::clamp(1 - d, 0.0f, 1.0f);
                     c.blend(x, y, kWhite, a * a);
                 }
         }},
        {"fx_snow",
         [](Canvas& c, auto&) {
             float W = fw(c), H = fh(c), cx = W / 2, cy = H / 2;
             for (int i = 0; i < 3; ++i) {
                 // Lines at 0, 60 and 120 degrees run through the centre to both sides, so three
                 // of them make six arms.
                 float a = static_cast<float>(i) * kPi / 3;
                 capsule(c, cx - std::cos(a) * W * 0.45f, cy - std::sin(a) * H * 0.45f, cx + std::cos(a) * W * 0.45f,
                         cy + std::sin(a) * H * 0.45f, 1.3f, kWhite);
             }
             disc(c, cx, cy, W * 0.14f, kWhite, 0, 0.9f);
         }},
        {"fx_water",
         [](Canvas& c, auto&) {
             float W = fw(c), H = fh(c);
             c.shape(
                 c.full(), [=](float x, float y) { return sdf::circle(x, y, W / 2, H / 2, W / 2 - 2) * 0.6f; }, kWhite);
         }},
    };
    return table;
}

}  // namespace

Rgb paletteColor(int k) {
    // The range is checked before the table is read, so a wrong index raises an error that names
    // it and never reads outside the palette. The size is cast to int to compare signed with
    // signed.
    if (k < 0 || k >= static_cast<int>(std::size(Color_Palette)))
        throw std::out_of_range("no hair colour " + std::to_string(k));
    // The channels are widened to float without scaling, so they keep the numeric range of the
    // palette entry.
    const eng::Color3B c = Color_Palette[k];
    return {static_cast<float>(c.r), static_cast<float>(c.g), static_cast<float>(c.b)};
}

// Returns false for an unknown keyword and leaves the canvas untouched. Missing required values
// and unreadable numbers are reported differently, as exceptions out of the drawing itself, so a
// caller has to expect both.
bool drawLook(Canvas& canvas, const std::string& look, const std::vector<std::string>& values) {
    // "keyword:arg" passes arg after the name's own values (the animal of a face, a fixed frame number).
    std::string keyword = look;
    // The list is copied because the argument after the colon may be added, and the caller's
    // values must stay as they are.
    std::vector<std::string> all = values;
    // The split is at the first colon, so a later one stays in the argument. "badge:2" with the
    // value "Cat" becomes the keyword "badge" with "Cat" and "2", which is the winking frame. A
    // colon with nothing after it still adds an empty string, which intValue cannot read as a
    // number.
    if (auto colon = look.find(':'); colon != std::string::npos) {
        keyword = look.substr(0, colon);
        all.push_back(look.substr(colon + 1));
    }
    auto it = looks().find(keyword);
    if (it == looks().end()) return false;
    it->second(canvas, all);
    return true;
}

}  // namespace artgen
