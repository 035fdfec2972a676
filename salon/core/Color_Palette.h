// The 60 hair colours: colour k is swatch k, on palette page k / 30 + 1, and the colour of the hair
// pictures numbered k. One table for the game's swatches, the art generator and the content test.
#pragma once

#include <iterator>

#include "engine/base/Color.h"

// The number of hair colours: swatches, palette entries and colour numbers 0..kColorCount - 1.
inline constexpr int kColorCount = 60;

// Colour k (0..59) as a tint of red, green and blue bytes; the same for every animal.
// clang-format off
inline constexpr eng::Color3B Color_Palette[] = {
    // page 1: colours 0..29, five a row, top row first
    {253, 186, 52},  {156, 107, 40},  {98, 177, 100},  {47, 123, 191},  {75, 75, 75},
    {175, 121, 122}, {255, 252, 252}, {205, 94, 44},   {224, 132, 136}, {255, 101, 108},
    {250, 17, 6},    {193, 11, 2},    {159, 3, 54},    {132, 4, 37},    {244, 85, 15},
    {192, 68, 0},    {255, 245, 176}, {254, 248, 151}, {255, 245, 83},  {245, 219, 0},
    {231, 158, 3},   {253, 192, 46},  {252, 155, 17},  {254, 195, 146}, {255, 151, 105},
    {255, 119, 9},   {211, 253, 180}, {207, 238, 133}, {95, 245, 159},  {171, 188, 130},
    // page 2: colours 30..59, five a row, top row first
    {49, 178, 4},    {19, 64, 3},     {62, 68, 64},    {96, 128, 85},   {77, 210, 146},
    {75, 237, 205},  {176, 216, 247}, {159, 246, 245}, {38, 164, 236},  {0, 89, 199},
    {16, 10, 145},   {1, 41, 90},     {96, 101, 150},  {135, 141, 202}, {176, 180, 217},
    {217, 202, 245}, {192, 162, 245}, {126, 56, 204},  {83, 1, 125},    {234, 237, 239},
    {217, 215, 218}, {152, 152, 152}, {78, 78, 78},    {224, 202, 148}, {204, 147, 11},
    {170, 105, 57},  {157, 125, 117}, {172, 63, 3},    {121, 42, 14},   {89, 57, 45},
};
// clang-format on
static_assert(std::size(Color_Palette) == kColorCount, "one entry per hair colour");
