// Synthesised sound clips: a click, the tool loops and the home music, written as 16-bit mono PCM
// RIFF/WAVE at 22050 Hz whatever the file's ending.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace artgen {

inline constexpr int kSampleRate = 22050;

// The clip of one kind ("click", "music", "water", ...) lasting seconds; loops repeat without a seam.
// Every clip starts and ends at sample value 0. Empty for an unknown kind.
[[nodiscard]] std::vector<std::int16_t> synthesise(const std::string& kind, double seconds, bool loop);

// Writes samples as a RIFF/WAVE file; false and a message on failure.
bool writeWav(const std::string& path, const std::vector<std::int16_t>& samples, std::string& error);

}  // namespace artgen
