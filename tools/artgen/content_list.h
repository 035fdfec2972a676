// The content lists of resources/: pictures and sounds with their sizes and looks, and the expansion of
// printf-style families into the exact file names the game asks for.
#pragma once

#include <string>
#include <vector>

namespace artgen {

// One row of pictures.tsv: a name or printf pattern with the values of each conversion.
struct PictureRow {
    std::string pattern;                           // "Level_%s%d.png" or a plain name
    std::vector<std::vector<std::string>> ranges;  // one list of values per % conversion, in order
    int width = 0;
    int height = 0;
    std::string family;  // rows sharing a family share one size; "-" for none
    std::string look;    // what the generator draws
    std::string screen;  // the screen whose code asks for the picture
    int line = 0;        // line in the file, for messages
};

// One expanded picture: its exact file name and the values that formed it.
struct Picture {
    std::string name;
    std::vector<std::string> values;  // the conversion values, in pattern order
    const PictureRow* row = nullptr;
};

// One row of sounds.tsv.
struct SoundRow {
    std::string name;
    double seconds = 0.0;
    bool loop = false;
    std::string kind;
    std::string screen;
};

// Reads pictures.tsv; on a malformed row returns false and sets error to one line naming it.
bool readPictureRows(const std::string& path, std::vector<PictureRow>& rows, std::string& error);
// Reads sounds.tsv; same contract.
bool readSoundRows(const std::string& path, std::vector<SoundRow>& rows, std::string& error);
// Expands every row over its ranges; names are formatted as printf does (no leading zeros).
[[nodiscard]] std::vector<Picture> expandPictures(const std::vector<PictureRow>& rows);
// Splits text at a separator character, keeping empty fields.
[[nodiscard]] std::vector<std::string> split(const std::string& text, char separator);

}  // namespace artgen
