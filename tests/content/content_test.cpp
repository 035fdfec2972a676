// The game's content: the lists in resources/ against the generated files (sizes, layout constraints,
// looks, sound format) and against the names the game code in common/, app/ and salon/ asks for.
#include <gtest/gtest.h>
#include <png.h>

#include <algorithm>
#include <cmath>
#include <csetjmp>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>

#include "salon/core/Color_Palette.h"
#include "tools/artgen/content_list.h"

namespace fs = std::filesystem;

namespace {

// Generated pictures and sounds are read from kResources; the lists, the particle originals and
// the game code are read from kSource. Both paths are macros set at compile time, so the test does
// not depend on the directory it is run in.
const fs::path kResources = FURNELLE_RESOURCE_DIR;
const fs::path kSource = FURNELLE_SOURCE_DIR;

// Names the code uses that are not content: the photo it writes.
const std::set<std::string> kNotContent = {"Image_Save.png"};

// Binary mode keeps the bytes unchanged, which the copy comparison of the particle files and the
// offsets into the sound files rely on. A file that cannot be opened gives an empty string and no
// error; the sound test turns that into its "is missing" message through the size check.
std::string readText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// ---------------------------------------------------------------------------------------------------
// PNG reading through libpng.

struct Png {
    // Becomes true only when everything asked for was read. The header fields may already be
    // filled in while this is still false, for example when the pixels have another format than
    // the reader accepts.
    bool ok = false;
    std::uint32_t width = 0, height = 0;
    int bitDepth = 0, colorType = 0, interlace = 0;
    std::vector<std::uint8_t> rgba;  // only when pixels were asked for
    // Row 0 is the top of the picture, while the layout's y grows upwards. The caller must have
    // read the picture with pixels and keep x below width and y below height; nothing is checked
    // here.
    [[nodiscard]] const std::uint8_t* at(std::uint32_t x, std::uint32_t y) const { return &rgba[(y * width + x) * 4]; }
};

// libpng reports an error by jumping back to the setjmp below, which then returns false. This
// function holds only plain numbers of its own and leaves the pixel vector to the caller, so the
// jump skips no destructor and readPng can still free the libpng structures and close the file.
bool readPngInto(png_structp png, png_infop info, std::FILE* f, bool pixels, Png& out) {
    if (setjmp(png_jmpbuf(png)) != 0) return false;
    png_init_io(png, f);
    png_read_info(png, info);
    png_uint_32 w = 0, h = 0;
    int depth = 0, type = 0, interlace = 0;
    png_get_IHDR(png, info, &w, &h, &depth, &type, &interlace, nullptr, nullptr);
    out.width = w, out.height = h, out.bitDepth = depth, out.colorType = type, out.interlace = interlace;
    // Without pixels the reading stops before the image data: size, depth, colour type and
    // interlacing are known, but damaged pixel data would go unnoticed.
    if (pixels) {
        // Nothing is converted. The row reads below write w * 4 bytes each, which fits the buffer
        // only for 8-bit RGBA without interlacing, so any other format is refused before the
        // buffer is sized.
        if (depth != 8 || type != PNG_COLOR_TYPE_RGBA || interlace != PNG_INTERLACE_NONE) return false;
        out.rgba.resize(static_cast<std::size_t>(w) * h * 4);
        for (png_uint_32 y = 0; y < h; ++y) png_read_row(png, &out.rgba[static_cast<std::size_t>(y) * w * 4], nullptr);
    }
    return true;
}

Png readPng(const fs::path& path, bool pixels) {
    Png out;
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return out;
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (png && info) out.ok = readPngInto(png, info, f, pixels, out);
    // Runs after success and failure alike and hands over just what was created: info is null
    // whenever png is.
    png_destroy_read_struct(png ? &png : nullptr, info ? &info : nullptr, nullptr);
    std::fclose(f);
    return out;
}

// ---------------------------------------------------------------------------------------------------
// The lists, loaded once.

struct Content {
    // The rows as listed, one per pattern; expandPictures turns them into the single file names in
    // pictures, each of which leads back to its row through p.row.
    std::vector<artgen::PictureRow> rows;
    std::vector<artgen::Picture> pictures;
    std::vector<artgen::SoundRow> sounds;
    std::vector<std::string> plists;
    // Screen name to the token that tells whether the screen's code exists: "*" counts as existing
    // in any case, "-" as not existing, and anything else is an identifier to be found in the
    // scanned game code.
    std::map<std::string, std::string> screenTokens;
    // Points into pictures, so pictures must not grow or be reassigned once this is filled. Moving
    // a Content keeps the pointers good because a moved vector keeps its elements in place; a copy
    // would still point into the original.
    std::map<std::string, const artgen::Picture*> byName;
    // Messages of both list readers joined together, empty when both lists were read. Loading does
    // not stop at an error; the first content test asserts that this is empty.
    std::string error;
};

const Content& content() {
    // Built on the first call and shared by the tests after that. The order inside matters: rows
    // are read before they are expanded, and byName is filled once pictures has its final
    // elements.
    static const Content c = [] {
        Content k;
        std::string e1, e2;
        if (!artgen::readPictureRows((kSource / "resources/pictures.tsv").string(), k.rows, e1)) k.error += e1;
        if (!artgen::readSoundRows((kSource / "resources/sounds.tsv").string(), k.sounds, e2)) k.error += e2;
        k.pictures = artgen::expandPictures(k.rows);
        for (const auto& p : k.pictures) k.byName[p.name] = &p;
        for (const auto& entry : fs::directory_iterator(kSource / "resources/particles"))
            if (entry.path().extension() == ".plist") k.plists.push_back(entry.path().filename().string());
        // A directory is listed in no fixed order. Sorting makes the first description, which the
        // key test uses as the model for the others, the same one on every machine.
        std::sort(k.plists.begin(), k.plists.end());
        std::istringstream screens(readText(kSource / "resources/screens.tsv"));
        for (std::string line; std::getline(screens, line);) {
            // Empty lines and lines starting with # are skipped. Of the others, only those with
            // exactly two tab-separated fields are taken; if a screen is given twice, the later
            // line wins.
            if (line.empty() || line[0] == '#') continue;
            auto f = artgen::split(line, '\t');
            if (f.size() == 2) k.screenTokens[f[0]] = f[1];
        }
        return k;
    }();
    return c;
}

Png picture(const std::string& name, bool pixels = false) {
    return readPng(kResources / name, pixels);
}

// A box centred on a design point, with a picture's size.
struct Box {
    double x0, y0, x1, y1;
};
Box boxAt(double x, double y, const Png& p) {
    return {x - p.width / 2.0, y - p.height / 2.0, x + p.width / 2.0, y + p.height / 2.0};
}
// Edges that merely touch count as meeting: 0..10 and 10..20 meet. A test that expects false
// therefore demands a real gap between the two pictures.
bool meets(const Box& a, const Box& b) {
    return a.x0 <= b.x1 && b.x0 <= a.x1 && a.y0 <= b.y1 && b.y0 <= a.y1;
}
std::string show(const Box& b) {
    std::ostringstream s;
    s << b.x0 << ".." << b.x1 << " x " << b.y0 << ".." << b.y1;
    return s.str();
}

// ---------------------------------------------------------------------------------------------------
// The source scanner: string literals (adjacent ones joined) and identifiers outside strings and comments.

struct Scan {
    std::vector<std::string> literals;
    std::set<std::string> identifiers;
};

// Walks the text once, adding to what out already holds, so one Scan can collect many files.
// Literals are gathered in pending until something other than white space follows, which is how
// adjacent literals become one name. Identifiers go straight into the set.
void scanSource(const std::string& text, Scan& out) {
    std::size_t i = 0, n = text.size();
    std::string pending;
    bool havePending = false;
    // Ends the run of adjacent literals. The flag is needed besides the text because an empty
    // literal "" is a literal too and is still recorded.
    auto flush = [&] {
        if (havePending) out.literals.push_back(pending);
        pending.clear();
        havePending = false;
    };
    // The cast matters: std::isalnum is undefined for negative values, which bytes of non-ASCII
    // text can have where char is signed.
    auto isIdent = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; };
    while (i < n) {
        char c = text[i];
        if (c == '/' && i + 1 < n && text[i + 1] == '/') {
            while (i < n && text[i] != '\n') ++i;
        } else if (c == '/' && i + 1 < n && text[i + 1] == '*') {
            auto end = text.find("*/", i + 2);
            i = end == std::string::npos ? n : end + 2;
        } else if (c == '"' || (c == 'R' && i + 1 < n && text[i + 1] == '"' && (i == 0 || !isIdent(text[i - 1])))) {
            // Reached for a plain quote or for R directly before one. An R at the end of a longer
            // word does not start a raw string.
            std::string value;
            if (c == 'R') {  // raw string R"delim( ... )delim"
                auto open = text.find('(', i + 2);
                if (open == std::string::npos) break;
                // The closing mark repeats the delimiter between the quote and the parenthesis:
                // R"code( ends at )code" and R"( at )". Quotes and backslashes in between are
                // plain text, so the value is cut out without looking at escapes.
                std::string close = ")" + text.substr(i + 2, open - i - 2) + "\"";
                auto end = text.find(close, open + 1);
                if (end == std::string::npos) end = n;
                value = text.substr(open + 1, end - open - 1);
                i = std::min(n, end + close.size());
            } else {
                ++i;
                // Stops at a line end as well as at the closing quote, so an unclosed quote spoils
                // one line and not the rest of the file.
                while (i < n && text[i] != '"' && text[i] != '\n') {
                    if (text[i] == '\\' && i + 1 < n) {
                        char e = text[i + 1];
                        // \n and \t become their characters; for other escapes the backslash is
                        // dropped and the next character kept, so \" gives a quote inside the
                        // literal without ending it.
                        value += e == 'n' ? '\n' : e == 't' ? '\t' : e;
                        i += 2;
                    } else {
                        value += text[i++];
                    }
                }
                ++i;
            }
            pending += value;
            havePending = true;
            continue;  // adjacent literals join, so do not flush yet
        } else if (c == '\'') {
            // An apostrophe after a digit and before a hexadecimal digit groups a number, as in
            // 1'000. Taken for the start of a character, it would swallow the code up to the next
            // apostrophe or line end.
            bool separator = i > 0 && std::isdigit(static_cast<unsigned char>(text[i - 1])) && i + 1 < n &&
                             std::isxdigit(static_cast<unsigned char>(text[i + 1]));
            ++i;
            // A character literal is skipped whole, with a backslash taking its next character
            // along. This is what keeps the quote in '"' from opening a string.
            if (!separator) {
                while (i < n && text[i] != '\'' && text[i] != '\n') i += text[i] == '\\' ? 2 : 1;
                ++i;
            }
            flush();
            continue;
        } else if (isIdent(c)) {
            // Takes the whole word at once. If the word is an encoding prefix, the loop goes on at
            // the quote without a flush, so "a" u8"b" still joins into one literal.
            std::size_t start = i;
            while (i < n && isIdent(text[i])) ++i;
            // An encoding prefix glued to a literal (u8"", L"") is not an identifier.
            if (i < n && text[i] == '"' &&
                (text.compare(start, i - start, "u8") == 0 || text.compare(start, i - start, "L") == 0 ||
                 text.compare(start, i - start, "u") == 0 || text.compare(start, i - start, "U") == 0))
                continue;
            // Numbers come through this branch too, since digits count as word characters; a word
            // starting with a digit is not an identifier and is dropped.
            if (!std::isdigit(static_cast<unsigned char>(text[start])))
                out.identifiers.insert(text.substr(start, i - start));
            flush();
            continue;
        } else if (!std::isspace(static_cast<unsigned char>(c))) {
            flush();
            ++i;
            continue;
        } else {
            ++i;
            continue;
        }
        // Only the two comment branches get this far, the others having continued or left the
        // loop, so a comment ends the run of literals before it.
        flush();
    }
    // A literal may be the last thing in the text. Without this flush it would be lost, and
    // because it empties pending here, literals of two files never join.
    flush();
}

Scan scanGameCode() {
    Scan scan;
    // The tests' own directory is not in the list, so invented names in test samples do not count
    // as requests. A directory that does not exist is passed over, and with none of them the scan
    // stays empty, which the two game code tests take as a reason to skip.
    for (const char* dir : {"common", "app", "salon"}) {
        fs::path root = kSource / dir;
        if (!fs::exists(root)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(root)) {
            auto ext = entry.path().extension().string();
            if (entry.is_regular_file() &&
                (ext == ".cpp" || ext == ".h" || ext == ".hpp" || ext == ".cc" || ext == ".inl"))
                scanSource(readText(entry.path()), scan);
        }
    }
    return scan;
}

bool endsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}
// The bare ending counts as well: a literal ".png" that the code appends to a stem is treated as a
// request and resolved as a fragment.
bool isFileName(const std::string& s) {
    return endsWith(s, ".png") || endsWith(s, ".plist") || endsWith(s, ".mp3") || endsWith(s, ".m4a");
}

// Does name match a printf pattern? %d/%i/%u (with flags and width) match digits, %s any text.
bool matchesPattern(const std::string& pat, std::size_t p, const std::string& name, std::size_t q) {
    if (p == pat.size()) return q == name.size();
    if (pat[p] == '%' && p + 1 < pat.size() && pat[p + 1] != '%') {
        std::size_t k = p + 1;
        while (k < pat.size() && std::strchr("-+ #0123456789.hlzjt", pat[k])) ++k;
        if (k == pat.size()) return false;
        char conv = pat[k];
        // Tries ever longer pieces for the conversion, at least one character, and goes back if
        // the rest does not fit. With hair_stright%d_1.png and hair_stright12_1.png, "1" fails
        // because "2" follows where "_" is needed, then "12" succeeds. For a number, the first
        // character that is not a digit ends the attempts.
        for (std::size_t end = q + 1; end <= name.size(); ++end) {
            if (conv != 's' && !std::isdigit(static_cast<unsigned char>(name[end - 1]))) break;
            if (matchesPattern(pat, k + 1, name, end)) return true;
        }
        return false;
    }
    std::size_t step = pat[p] == '%' ? 2 : 1;  // "%%" is a literal percent sign
    return q < name.size() && name[q] == pat[p] && matchesPattern(pat, p + step, name, q + 1);
}
bool isPattern(const std::string& s) {
    for (std::size_t i = 0; i + 1 < s.size(); ++i)
        if (s[i] == '%' && s[i + 1] != '%') return true;
    return false;
}

// Can prefix be built by joining string literals of the code and decimal numbers (a name put together at run time)?
bool composable(const std::string& prefix, const std::set<std::string>& pieces) {
    // reach[k] says that the first k characters can be put together from pieces. With the pieces
    // "donke_" and "Weird", the prefix donke_Weird sets reach[0], reach[6] and reach[11], and the
    // last one is the answer. Trying every split matters because a piece may itself be the
    // beginning of a longer piece.
    std::vector<bool> reach(prefix.size() + 1, false);
    reach[0] = true;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        if (!reach[i]) continue;
        for (std::size_t j = i + 1; j <= prefix.size(); ++j) {
            std::string part = prefix.substr(i, j - i);
            // Digits need no matching literal, since the code may print an index between two
            // stems. The part is never empty because j starts one past i.
            bool digits = std::all_of(part.begin(), part.end(),
                                      [](char ch) { return std::isdigit(static_cast<unsigned char>(ch)); });
            if (digits || pieces.count(part)) reach[j] = true;
        }
    }
    return reach[prefix.size()];
}

// Every listed file name: pictures, sounds and particle descriptions, with the screen that asks for it.
std::map<std::string, std::string> listedNames() {
    // Being a map, it keeps one entry for a name listed twice. The uniqueness test relies on this
    // when it compares the number of names with the sum of the three lists.
    std::map<std::string, std::string> names;
    for (const auto& p : content().pictures) names[p.name] = p.row->screen;
    for (const auto& s : content().sounds) names[s.name] = s.screen;
    // The salon makes the six effects; the shower's spray belongs to the washing tools.
    for (const auto& f : content().plists) names[f] = f == "Shower_Particals.plist" ? "washing" : "salon";
    return names;
}

// What the code asks for: each requested name with the listed names it stands for (empty: not listed).
std::map<std::string, std::set<std::string>> resolveRequests(const Scan& scan) {
    // Includes every literal of the code and not just file names, because stems such as "donke_"
    // carry no ending. Empty ones are left out, as they would add nothing to a name.
    std::set<std::string> pieces;
    for (const auto& l : scan.literals)
        if (!l.empty()) pieces.insert(l);
    auto listed = listedNames();
    std::map<std::string, std::set<std::string>> requests;
    for (const auto& lit : scan.literals) {
        if (!isFileName(lit) || kNotContent.count(lit)) continue;
        // Creates the entry even when nothing is found afterwards. That empty set is how a name
        // missing from the lists reaches the test that reports it.
        auto& hits = requests[lit];
        // The order decides the meaning: an exact listed name stands for itself alone, then a
        // printf pattern for every name it can form, and only what is neither is tried as the tail
        // of a longer name.
        if (listed.count(lit)) {
            hits.insert(lit);
        } else if (isPattern(lit)) {
            for (const auto& [name, screen] : listed)
                if (matchesPattern(lit, 0, name, 0)) hits.insert(name);
        } else {  // a fragment such as "normal_face1.png" that the code joins to a stem
            for (const auto& [name, screen] : listed)
                if (name.size() > lit.size() && endsWith(name, lit) &&
                    composable(name.substr(0, name.size() - lit.size()), pieces))
                    hits.insert(name);
        }
    }
    return requests;
}

// ---------------------------------------------------------------------------------------------------

TEST(ContentList, NamesAreExactAndUnique) {
    const auto& c = content();
    ASSERT_TRUE(c.error.empty()) << c.error;
    // The totals are fixed on purpose-built lists: adding or removing a picture, sound or particle
    // description means changing the number here too.
    EXPECT_EQ(c.pictures.size(), 900u);
    EXPECT_EQ(c.sounds.size(), 11u);
    EXPECT_EQ(c.plists.size(), 7u);
    std::set<std::string> seen;
    for (const auto& [name, screen] : listedNames()) {
        EXPECT_TRUE(c.screenTokens.count(screen)) << name << ": screen '" << screen << "' is not in screens.tsv";
        seen.insert(name);
    }
    EXPECT_EQ(seen.size(), c.pictures.size() + c.sounds.size() + c.plists.size()) << "a name is listed twice";
    // Spellings the code relies on, and names printf never forms (no leading zeros, no index outside a range).
    for (const char* name : {"Touch Off.png",
                             "splash_tovarine_portarit.png",
                             "hair_stright0_1.png",
                             "hair_stright59_3.png",
                             "hair_blow_animation59_4.png",
                             "hair_shorthair7.png",
                             "donke_Weird_face2.png",
                             "donkey_neck.png",
                             "frog_Blow_face1.png",
                             "frog_weird_face2.png",
                             "panda_Blow_face2.png",
                             "cat_blow_face1.png",
                             "Btn_Sciccer.png",
                             "Btn_Strightner.png",
                             "Level_Tiger2.png",
                             "Glass0_ipad.png",
                             "ribbons10.png",
                             "cloth1.png",
                             "Water_Drop30_animation.png",
                             "Home_soundoff.png",
                             "fx_water.png"})
        EXPECT_TRUE(c.byName.count(name)) << name;
    for (const char* name :
         {"hair_stright00_1.png", "hair_stright60_1.png", "cloth0.png", "Glass6_ipad.png", "ribbons11.png",
          "Water_Drop0_animation.png", "donkey_normal_face1.png", "frog_blow_face1.png", "cat_weird_face1.png"})
        EXPECT_FALSE(c.byName.count(name)) << name;
    for (const char* name : {"HeartParticals.plist", "BlowParticals.plist", "LeafParticals.plist", "RandomCircle.plist",
                             "RandomFlow.plist", "SnowParticals.plist", "Shower_Particals.plist"})
        EXPECT_TRUE(std::count(c.plists.begin(), c.plists.end(), name)) << name;
    // Rows of one family share one size.
    std::map<std::string, const artgen::PictureRow*> family;
    for (const auto& row : c.rows) {
        if (row.family == "-") continue;
        // The first row of a family becomes its model. emplace leaves an existing entry alone, so
        // each later row is compared with that model, and the message names both rows.
        auto [it, fresh] = family.emplace(row.family, &row);
        EXPECT_TRUE(fresh || (it->second->width == row.width && it->second->height == row.height))
            << row.pattern << " differs in size from " << it->second->pattern << " (family " << row.family << ")";
    }
}

TEST(ContentFiles, EveryPictureExistsWithItsListedSize) {
    std::uintmax_t raw = 0, stored = 0;
    for (const auto& p : content().pictures) {
        Png png = picture(p.name);
        ASSERT_TRUE(png.ok) << p.name << " is missing or unreadable in " << kResources;
        EXPECT_EQ(png.width, static_cast<std::uint32_t>(p.row->width)) << p.name;
        EXPECT_EQ(png.height, static_cast<std::uint32_t>(p.row->height)) << p.name;
        EXPECT_EQ(png.bitDepth, 8) << p.name;
        EXPECT_EQ(png.colorType, PNG_COLOR_TYPE_RGBA) << p.name;
        EXPECT_EQ(png.interlace, PNG_INTERLACE_NONE) << p.name;
        // Size of the unpacked pixels, four bytes each. A 768 x 1024 picture has 3,145,728 and
        // must be stored in fewer than 786,432 bytes. Pictures under 400,000 unpacked bytes escape
        // this single check but still count in the total below.
        std::uintmax_t pixels = static_cast<std::uintmax_t>(png.width) * png.height * 4;
        raw += pixels;
        stored += fs::file_size(kResources / p.name);
        if (pixels >= 400000) {
            EXPECT_LT(fs::file_size(kResources / p.name), pixels / 4) << p.name << " is hardly compressed";
        }
    }
    EXPECT_LT(stored, raw / 10) << "the pictures should be deflate-compressed";
    for (const auto& f : content().plists)
        EXPECT_EQ(readText(kResources / f), readText(kSource / "resources/particles" / f)) << f << " was not copied";
}

TEST(ContentFiles, SizesMeetTheLayout) {
    for (const char* name : {"Home_Bg1.png", "Home_Bg2.png", "Level_Bg.png", "Btn_Color_Bg.png", "Main_Photo_Frame.png",
                             "Flash_White.png", "Flash_Black.png", "splash_tovarine_portarit.png"}) {
        Png p = picture(name);
        EXPECT_TRUE(p.width == 768 && p.height == 1024) << name << " must cover the 768 x 1024 window";
    }
    Png land = picture("splash_tovarine_landscape.png");
    EXPECT_TRUE(land.width == 1024 && land.height == 768);
    // The salon wall and shelf cover the window on every one of the five shelf pages.
    EXPECT_GE(picture("Play_Bg.png").width, 2048u);
    EXPECT_EQ(picture("Play_Bg.png").height, 1024u);
    EXPECT_GE(picture("Play_Shelf.png").width, 2048u);
    // The shelf is centred at y 94, so its top edge is 94 plus half its height: with 188 high that
    // is 188, below the swipe band at 205.
    EXPECT_LT(94 + picture("Play_Shelf.png").height / 2.0, 205.0);
    // The shower head, resting at y 1200, reaches into the window; dipped to 1100 it stays above the reset control.
    Png shower = picture("Btn_Shower.png");
    // The lower edge at rest is 1200 minus half the height, and the window ends at 1024, so more
    // than 2 x 176 = 352 is needed to be seen. The next line sets the upper bound: 1100 minus half
    // the height stays above 765 only below a height of 670.
    EXPECT_GT(shower.height, 352u);
    EXPECT_GT(1100 - shower.height / 2.0, 765.0);
    // No swipe starts and ends on the camera; the plate fits between the shelf arrows.
    EXPECT_LT(picture("Btn_Camera_Bottom.png").width, 76.8);
    EXPECT_LT(picture("Btn_Camera_Top.png").width, 76.8);
    Box plate = boxAt(678, 250, picture("Touch Off.png")), next = boxAt(730, 250, picture("Menu_Next.png")),
        prev = boxAt(630, 250, picture("Menu_Previous.png"));
    // The arrows' centres are 100 apart, so the room between them is 100 minus half of each
    // arrow's width. Two arrows 40 wide would leave 60 for the plate.
    EXPECT_LT(plate.x1 - plate.x0, next.x0 - prev.x1);
    EXPECT_LT(plate.x1, next.x0) << "the plate overlaps the Next arrow";
    EXPECT_LE(next.x1, 768.0);
    // The play picture lies inside both splash grids.
    Png play = picture("play_portrait.png");
    Box portrait = boxAt(398, 236, play), landscape = boxAt(538, 203, play);
    EXPECT_TRUE(portrait.x0 >= 0 && portrait.x1 <= 768 && portrait.y0 >= 0 && portrait.y1 <= 1024) << show(portrait);
    EXPECT_TRUE(landscape.x0 >= 0 && landscape.x1 <= 1024 && landscape.y0 >= 0 && landscape.y1 <= 768)
        << show(landscape);
    // The selection's animal badge meets neither arrow; the home Start button stays clear of the toggle.
    Box badge = boxAt(384, 565, picture("Level_Cat1.png"));
    EXPECT_FALSE(meets(badge, boxAt(640, 285, picture("Level_next.png"))));
    EXPECT_FALSE(meets(badge, boxAt(130, 275, picture("Level_pre.png"))));
    EXPECT_FALSE(meets(boxAt(370, 480, picture("Home_start.png")), boxAt(190, 60, picture("Home_soundon.png"))));
    EXPECT_FALSE(meets(boxAt(70, 60, picture("Level_Back.png")), boxAt(190, 60, picture("Home_soundon.png"))));

    // Shelf buttons: per page disjoint and wholly below the swipe band at y 205 (the camera halves share one box).
    struct Button {
        int page;
        const char* name;
        double x, y;
    };
    const Button shelf[] = {{1, "Btn_Shampoo.png", 90, 135},
                            {1, "Btn_Comb.png", 457, 70},
                            {1, "Btn_Hairoil.png", 265, 170},
                            {1, "Btn_Towel.png", 650, 120},
                            {2, "Btn_Curly.png", 115, 170},
                            {2, "Btn_Dryer.png", 650, 110},
                            {2, "Btn_Trimmer.png", 275, 66},
                            {2, "Btn_Strightner.png", 440, 150},
                            {3, "Btn_Color_Bottle_Selection.png", 235, 120},
                            {3, "Btn_Sciccer.png", 600, 100},
                            {4, "Btn_Cap.png", 140, 125},
                            {4, "Btn_Shirt.png", 645, 100},
                            {4, "Btn_Glass.png", 384, 125},
                            {5, "Btn_Cliparts.png", 415, 100},
                            {5, "Btn_Camera_Bottom.png", 125, 135}};
    for (const auto& a : shelf) {
        Box ba = boxAt(a.x, a.y, picture(a.name));
        EXPECT_LT(ba.y1, 205.0) << a.name << " reaches into the swipe band: " << show(ba);
        EXPECT_TRUE(ba.x0 >= 0 && ba.x1 <= 768 && ba.y0 >= 0) << a.name << " leaves the window: " << show(ba);
        EXPECT_FALSE(meets(ba, boxAt(65, 310, picture("Button_Hide.png")))) << a.name;
        // Comparing addresses inside the one array looks at each pair once and never at a button
        // with itself. Buttons of different pages may overlap, as they are not side by side on the
        // shelf.
        for (const auto& b : shelf)
            if (&a < &b && a.page == b.page) {
                EXPECT_FALSE(meets(ba, boxAt(b.x, b.y, picture(b.name)))) << a.name << " meets " << b.name;
            }
    }
    // Only the lower half stands in the table above. Equal sizes make its box hold for the upper
    // half as well.
    EXPECT_EQ(picture("Btn_Camera_Top.png").width, picture("Btn_Camera_Bottom.png").width);
    EXPECT_EQ(picture("Btn_Camera_Top.png").height, picture("Btn_Camera_Bottom.png").height);

    // Palette: swatches smaller than their pitch; the arrows and Close meet no swatch.
    Png thumb = picture("Color_Thumb.png");
    // The limits are the narrowest gaps of the grid below: 248 - 117 = 131 between columns and 292
    // - 165 = 127 between rows.
    EXPECT_TRUE(thumb.width < 131 && thumb.height < 127);
    // The same grid and control points as in the salon's palette code, written out again here.
    // Moving a swatch or an arrow there calls for the same change here, or this test goes on
    // checking the old places.
    const double cols[] = {117, 248, 388, 524, 655}, rows[] = {810, 678, 548, 420, 292, 165};
    for (auto [name, x, y] :
         {std::tuple{"Btn_Color_Next.png", 692.0, 878.0}, std::tuple{"Btn_Color_Previous.png", 76.0, 877.0},
          std::tuple{"Btn_Color_Close.png", 692.0, 49.0}}) {
        Box control = boxAt(x, y, picture(name));
        for (double sx : cols)
            for (double sy : rows)
                EXPECT_FALSE(meets(control, boxAt(sx, sy, thumb)))
                    << name << " meets the swatch at " << sx << "," << sy;
    }
    // Edit controls at most one pitch tall, clear of the hair roots (x 160..619) and of the accessories.
    Box glassesDrawn{384 - 0.4 * picture("Glass0_ipad.png").width, 545 - 0.4 * picture("Glass0_ipad.png").height,
                     384 + 0.4 * picture("Glass0_ipad.png").width, 545 + 0.4 * picture("Glass0_ipad.png").height};
    // Ribbons are shown at full design scale. The glasses are drawn at 0.8 of it, which is why
    // their box reaches 0.4 of the picture's size to each side.
    Box ribbons = boxAt(384, 680, picture("ribbons0.png"));
    for (auto [name, x, y] :
         {std::tuple{"DressUp_delete.png", 60.0, 600.0}, std::tuple{"DressUp_reset.png", 60.0, 725.0},
          std::tuple{"DressUp_rotateleft.png", 705.0, 725.0}, std::tuple{"DressUp_rotateright.png", 705.0, 600.0},
          std::tuple{"DressUp_zoomin.png", 705.0, 475.0}, std::tuple{"DressUp_zoomout.png", 705.0, 350.0}}) {
        Png p = picture(name);
        Box b = boxAt(x, y, p);
        // The controls of one column stand 125 apart (725, 600, 475, 350), so a taller picture
        // would overlap its neighbour.
        EXPECT_LE(p.height, 125u) << name;
        EXPECT_TRUE(b.x1 < 160 || b.x0 > 619) << name << " covers hair roots: " << show(b);
        EXPECT_FALSE(meets(b, glassesDrawn)) << name;
        EXPECT_FALSE(meets(b, ribbons)) << name;
    }
    // Head areas cover every root of their animal with a 16-unit margin; faces keep one size per animal.
    struct Head {
        // The two stems are separate because they can differ: the donkey's head area starts with
        // "donkey" but its faces with "donke_".
        const char* body;
        const char* face;
        double cropX, cropY, rootX0, rootX1, rootY0, rootY1;
    };
    const Head heads[] = {
        {"cat", "cat_", 389, 602, 195, 585, 529, 672},     {"donkey", "donke_", 373, 596, 188, 558, 538, 661},
        {"frog", "frog_", 386, 645, 331, 446, 622, 670},   {"mouse", "mouse_", 380, 620, 160, 603, 540, 706},
        {"panda", "panda_", 388, 675, 160, 619, 606, 749}, {"pig", "pig_", 386, 580, 181, 588, 511, 653},
        {"sheep", "sheep_", 378, 722, 238, 521, 694, 754}, {"tiger", "tiger_", 380, 680, 170, 596, 611, 746}};
    for (const auto& h : heads) {
        // For the cat the roots span x 195..585, so the area must cover 179..601. Centred at 389
        // it needs 212 to the right, hence a width of at least 424.
        Box crop = boxAt(h.cropX, h.cropY, picture(std::string(h.body) + "_head_crop.png"));
        EXPECT_TRUE(crop.x0 <= h.rootX0 - 16 && crop.x1 >= h.rootX1 + 16 && crop.y0 <= h.rootY0 - 16 &&
                    crop.y1 >= h.rootY1 + 16)
            << h.body << " head area " << show(crop);
        Png first = picture(std::string(h.face) + "normal_face1.png");
        // rfind with position 0 tests the beginning of the name only. The second condition leaves
        // out other pictures with the same stem, such as cat_head_crop.png.
        for (const auto& p : content().pictures)
            if (p.name.rfind(h.face, 0) == 0 && p.name.find("_face") != std::string::npos) {
                Png other = picture(p.name);
                EXPECT_TRUE(other.width == first.width && other.height == first.height) << p.name;
            }
    }
}

TEST(ContentFiles, LooksKeepTheirPromises) {
    auto allTransparent = [](const Png& p) {
        for (std::size_t i = 3; i < p.rgba.size(); i += 4)
            if (p.rgba[i] != 0) return false;
        return true;
    };
    EXPECT_TRUE(allTransparent(picture("Glass0_ipad.png", true))) << "Glass0 is the look without glasses";
    EXPECT_TRUE(allTransparent(picture("ribbons0.png", true))) << "ribbons0 is the look without ribbons";
    EXPECT_FALSE(allTransparent(picture("Glass1_ipad.png", true)));
    EXPECT_FALSE(allTransparent(picture("ribbons1.png", true)));

    // Swatches and particle textures are grey-scale so a tint shows exactly its colour.
    auto greyOnly = [](const Png& p, int darkest) {
        // Pixels with zero alpha are ignored, since their colour is never seen. The others need
        // equal red, green and blue, not below darkest: 0 accepts any grey, 0xC0 only 192 and
        // lighter.
        for (std::size_t i = 0; i < p.rgba.size(); i += 4)
            if (p.rgba[i + 3] && (p.rgba[i] != p.rgba[i + 1] || p.rgba[i] != p.rgba[i + 2] || p.rgba[i] < darkest))
                return false;
        return true;
    };
    Png thumb = picture("Color_Thumb.png", true);
    EXPECT_TRUE(greyOnly(thumb, 0));
    const std::uint8_t* middle = thumb.at(thumb.width / 2, thumb.height / 2);
    EXPECT_TRUE(middle[0] == 255 && middle[3] == 255) << "the swatch is white in the middle";
    for (const char* fx : {"fx_heart.png", "fx_bubble.png", "fx_leaf.png", "fx_circle.png", "fx_flow.png",
                           "fx_snow.png", "fx_water.png"}) {
        Png p = picture(fx, true);
        EXPECT_TRUE(greyOnly(p, 0xC0)) << fx << " must be white";
        EXPECT_FALSE(allTransparent(p)) << fx;
    }

    // Strands: the bottom-middle root pixel is opaque in exactly the palette colour, the outline 0.6 x that colour.
    for (const auto& p : content().pictures) {
        const std::string& look = p.row->look;
        if (look.rfind("strand_", 0) != 0) continue;
        // The first value filled into the name's pattern is the colour number, 59 for
        // hair_stright59_3.png. It is checked against the palette before it is used as an index.
        int k = std::stoi(p.values.at(0));
        ASSERT_TRUE(k >= 0 && k < static_cast<int>(std::size(Color_Palette))) << p.name << " has no colour " << k;
        Png png = picture(p.name, true);
        ASSERT_TRUE(png.ok) << p.name;
        // The root is at the bottom, and picture rows count from the top, so the last row is
        // tested. Stubs are tested three quarters of the way down instead.
        std::uint32_t x = png.width / 2, y = look == "strand_stub" ? png.height * 3 / 4 : png.height - 1;
        const std::uint8_t* root = png.at(x, y);
        const eng::Color3B colour = Color_Palette[k];
        const std::uint32_t rgb = (std::uint32_t{colour.r} << 16) | (std::uint32_t{colour.g} << 8) | colour.b;
        EXPECT_EQ(root[3], 255) << p.name;
        EXPECT_EQ((root[0] << 16) | (root[1] << 8) | root[2], static_cast<int>(rgb))
            << p.name << " is not colour " << k;
        if (look != "strand_stub") {
            // With an even width the middle lies between columns x - 1 and x, so both have to be
            // opaque.
            EXPECT_EQ(png.at(x - 1, y)[3], 255) << p.name;
            // The outline: an opaque pixel of the root row in 0.6 x the colour.
            bool outline = false;
            // One fitting pixel in the root row is enough. Each channel may be 2 off to allow for
            // rounding: 200 in the palette asks for 120, and 118 to 122 passes. The shift picks
            // red, green and blue in turn from the packed colour.
            for (std::uint32_t ex = 0; ex < png.width && !outline; ++ex) {
                const std::uint8_t* px = png.at(ex, y);
                bool near = px[3] >= 250;
                for (int ch = 0; ch < 3; ++ch)
                    near = near && std::abs(px[ch] - 0.6 * ((rgb >> (16 - 8 * ch)) & 0xFF)) <= 2.0;
                outline = near;
            }
            EXPECT_TRUE(outline) << p.name << " has no 0.6 x colour outline at its root";
        }
    }

    // Camera halves, photo frame, flashes, probe and head areas.
    auto rowsTransparent = [](const Png& p, std::uint32_t from, std::uint32_t to) {
        for (std::uint32_t y = from; y < to; ++y)
            for (std::uint32_t x = 0; x < p.width; ++x)
                if (p.at(x, y)[3]) return false;
        return true;
    };
    Png bottom = picture("Btn_Camera_Bottom.png", true), top = picture("Btn_Camera_Top.png", true);
    // Rows count from the top and the end row is not included: the lower half leaves its first 36
    // rows clear, the upper half its last 36, and each paints something in the rest.
    EXPECT_TRUE(rowsTransparent(bottom, 0, 36));
    EXPECT_FALSE(rowsTransparent(bottom, 36, bottom.height));
    EXPECT_TRUE(rowsTransparent(top, top.height - 36, top.height));
    EXPECT_FALSE(rowsTransparent(top, 0, top.height - 36));
    Png frame = picture("Main_Photo_Frame.png", true);
    // Looks at every seventh pixel in both directions inside a border of 40. ASSERT stops at the
    // first hit, where EXPECT could print thousands of lines.
    for (std::uint32_t y = 40; y < frame.height - 40; y += 7)
        for (std::uint32_t x = 40; x < frame.width - 40; x += 7)
            ASSERT_EQ(frame.at(x, y)[3], 0) << "photo frame middle " << x << "," << y;
    EXPECT_EQ(frame.at(20, frame.height / 2)[3], 255);
    Png white = picture("Flash_White.png", true);
    for (std::size_t i = 0; i < white.rgba.size(); i += 4)
        ASSERT_TRUE(white.rgba[i] == 255 && white.rgba[i + 1] == 255 && white.rgba[i + 2] == 255 &&
                    white.rgba[i + 3] == 255);
    // The photo's backdrop blacks out the room above the shelf picture (188 high), where the photo leaves the camera.
    Png black = picture("Flash_Black.png", true);
    for (std::uint32_t y = 0; y < black.height; ++y)
        for (std::uint32_t x = 0; x < black.width; x += 5) {
            const std::uint8_t* px = black.at(x, y);
            // 1024 - 188 = 836: rows 0 to 835 must be opaque black and rows 836 to 1023 fully
            // clear. Every row is visited but only every fifth column.
            if (y < 1024 - 188)
                ASSERT_TRUE(px[0] == 0 && px[1] == 0 && px[2] == 0 && px[3] == 255) << "backdrop row " << y;
            else
                ASSERT_EQ(px[3], 0) << "backdrop row " << y << " hides the shelf";
        }
    // Full-window backdrops cover the window: opaque everywhere.
    for (const char* name : {"splash_tovarine_portarit.png", "splash_tovarine_landscape.png", "Home_Bg1.png",
                             "Home_Bg2.png", "Level_Bg.png", "Play_Bg.png", "Btn_Color_Bg.png"}) {
        Png p = picture(name, true);
        bool opaque = p.ok;
        for (std::size_t i = 3; i < p.rgba.size() && opaque; i += 4) opaque = p.rgba[i] == 255;
        EXPECT_TRUE(opaque) << name << " lets the screen behind show through";
    }
    Png dot = picture("hide_dot.png", true);
    for (std::size_t i = 3; i < dot.rgba.size(); i += 4) ASSERT_EQ(dot.rgba[i], 255) << "hide_dot is opaque";

    // Faces: the head ellipse is inscribed in the picture and the eyes (dark pupils) sit on the eye line.
    struct Face {
        const char* name;
        int eyeAbove;  // eye line above the picture's centre: design y 545 minus the face point's y
    };
    for (auto f :
         {Face{"cat_normal_face1.png", 47}, Face{"donke_normal_face1.png", 14}, Face{"frog_normal_face1.png", 47},
          Face{"mouse_normal_face1.png", -15}, Face{"panda_normal_face1.png", -19}, Face{"pig_normal_face1.png", 83},
          Face{"sheep_normal_face1.png", -2}, Face{"tiger_normal_face1.png", -13}}) {
        Png p = picture(f.name, true);
        std::uint32_t w = p.width, h = p.height;
        // An ellipse inscribed in the picture touches the middle of each side, so a pixel just
        // inside each of the four must be painted, while the lower corners stay clear.
        EXPECT_TRUE(p.at(w / 2, 1)[3] && p.at(w / 2, h - 2)[3] && p.at(1, h / 2)[3] && p.at(w - 2, h / 2)[3]) << f.name;
        EXPECT_TRUE(p.at(2, h - 3)[3] == 0 && p.at(w - 3, h - 3)[3] == 0)
            << f.name << ": the lower corners lie outside the head";
        // Picture rows count downwards, so a line above the centre has a smaller row. In a picture
        // 400 high the cat's 47 gives row 153 and the mouse's -15 gives row 215. The sum is taken
        // in int because the offset may be negative.
        auto eyeY = static_cast<std::uint32_t>(static_cast<int>(h / 2) - f.eyeAbove);
        auto pupil = [&](std::uint32_t x0, std::uint32_t x1) {
            for (std::uint32_t x = x0; x < x1; ++x) {
                const std::uint8_t* px = p.at(x, eyeY);
                if (px[3] == 255 && px[0] < 60 && px[1] < 60 && px[2] < 60) return true;
            }
            return false;
        };
        // One dark pixel is wanted in each half of the row. The outer tenth on both sides is left
        // out, so a dark edge of the head there cannot pass for a pupil.
        EXPECT_TRUE(pupil(w / 10, w / 2) && pupil(w / 2, w - w / 10)) << f.name << ": no eyes on row " << eyeY;
    }
    // Head areas: an invisible-looking 40 % yellow ellipse filling the box.
    Png crop = picture("cat_head_crop.png", true);
    // 40 % of 255 is 102, with 2 either way for rounding. The clear corner on the next line tells
    // the ellipse from a filled rectangle.
    EXPECT_NEAR(crop.at(crop.width / 2, crop.height / 2)[3], 102, 2);
    EXPECT_EQ(crop.at(0, 0)[3], 0);
}

TEST(ContentFiles, SoundsAreSeamlessWaves) {
    for (const auto& s : content().sounds) {
        std::string data = readText(kResources / s.name);
        // The header takes 44 bytes. Stopping here keeps the fixed offsets below from reading past
        // the end of a missing or short file.
        ASSERT_GE(data.size(), 44u) << s.name << " is missing";
        // Wave files store the low byte first: 0x22 0x56 is 0x5622 = 22050. Going through uint8_t
        // first keeps a byte above 127 from becoming negative and spoiling the upper bits.
        auto u16 = [&](std::size_t at) {
            return static_cast<std::uint16_t>(static_cast<std::uint8_t>(data[at]) |
                                              (static_cast<std::uint8_t>(data[at + 1]) << 8));
        };
        auto u32 = [&](std::size_t at) {
            return static_cast<std::uint32_t>(u16(at) | (static_cast<std::uint32_t>(u16(at + 2)) << 16));
        };
        EXPECT_EQ(data.substr(0, 4), "RIFF") << s.name;
        EXPECT_EQ(data.substr(8, 8), "WAVEfmt ") << s.name;
        EXPECT_EQ(u16(20), 1) << s.name << " is not PCM";
        EXPECT_EQ(u16(22), 1) << s.name << " is not mono";
        EXPECT_EQ(u32(24), 22050u) << s.name;
        EXPECT_EQ(u16(34), 16) << s.name;
        // The samples must start right after the plain header. A file with an extra chunk before
        // "data" is rejected, as the offsets used here would then be wrong.
        ASSERT_EQ(data.substr(36, 4), "data") << s.name;
        // Two bytes a sample, as the sound is 16-bit mono. The file must end exactly with the last
        // sample, and half a second makes 11025 of them.
        std::uint32_t count = u32(40) / 2;
        ASSERT_EQ(data.size(), 44 + count * 2u) << s.name;
        EXPECT_EQ(count, static_cast<std::uint32_t>(std::lround(s.seconds * 22050))) << s.name;
        auto sample = [&](std::uint32_t i) { return static_cast<std::int16_t>(u16(44 + 2 * i)); };
        EXPECT_EQ(sample(0), 0) << s.name << " must start at zero";
        EXPECT_EQ(sample(count - 1), 0) << s.name << " must end at zero";
        int peak = 0;
        for (std::uint32_t i = 0; i < count; ++i) peak = std::max(peak, std::abs(static_cast<int>(sample(i))));
        EXPECT_GT(peak, 8000) << s.name << " is nearly silent";
        if (s.loop) {  // no jump at the seam: the steps next to it are no bigger than the clip's own
            int step = 0;
            // Finds the largest step between neighbouring samples, leaving out the ones at both
            // ends. Those are what is being judged, so they must not raise the limit themselves.
            for (std::uint32_t i = 2; i + 3 < count; ++i) step = std::max(step, std::abs(sample(i + 1) - sample(i)));
            // The first and last samples are zero, so the size of sample(1) is the first step and
            // that of sample(count - 2) the last. When the clip repeats, zero follows zero at the
            // seam.
            EXPECT_LE(std::abs(static_cast<int>(sample(1))), step) << s.name;
            EXPECT_LE(std::abs(static_cast<int>(sample(count - 2))), step) << s.name;
        }
    }
}

TEST(ContentFiles, ParticleDescriptionsWriteEveryKey) {
    std::set<std::string> firstKeys;
    for (const auto& f : content().plists) {
        std::string text = readText(kSource / "resources/particles" / f);
        EXPECT_NE(text.find("<plist version=\"1.0\">"), std::string::npos) << f;
        std::map<std::string, std::string> values;
        // Reads the text directly, without an XML parser: each key is followed by one element,
        // whose tag is taken as the type and whose content as the value.
        for (std::size_t at = text.find("<key>"); at != std::string::npos; at = text.find("<key>", at + 1)) {
            std::size_t end = text.find("</key>", at);
            std::string key = text.substr(at + 5, end - at - 5);
            // end + 6 is just behind "</key>". From <key>duration</key><real>-1.0</real> this
            // takes the type real and the value -1.0; white space between the two elements does
            // not matter.
            std::size_t open = text.find('<', end + 6), close = text.find('>', open), stop = text.find('<', close);
            std::string type = text.substr(open + 1, close - open - 1);
            std::string value = text.substr(close + 1, stop - close - 1);
            EXPECT_FALSE(values.count(key)) << f << ": " << key << " twice";
            values[key] = value;
            if (key == "textureFileName") {
                EXPECT_EQ(type, "string") << f;
                EXPECT_TRUE(content().byName.count(value)) << f << " names an unlisted texture " << value;
            } else {
                EXPECT_TRUE(type == "real" || type == "integer") << f << ": " << key;
                EXPECT_TRUE(std::isfinite(std::strtod(value.c_str(), nullptr))) << f << ": " << key;
            }
        }
        std::set<std::string> keys;
        for (const auto& kv : values) keys.insert(kv.first);
        EXPECT_EQ(keys.size(), 53u) << f;
        // The first description sets the keys that the others must have, so a misspelt key shows
        // up as a difference even where the count of 53 is right.
        if (firstKeys.empty()) firstKeys = keys;
        EXPECT_EQ(keys, firstKeys) << f << " writes other keys than " << content().plists.front();
        // Compared as text, so -1 would not pass for -1.0. A missing key gives an empty string
        // here and fails; the keys were copied above, so the entry this adds does not change their
        // count.
        EXPECT_EQ(values["duration"], "-1.0") << f;
        EXPECT_EQ(values["emitterType"], "0") << f;
    }
}

TEST(ContentScanner, FindsLiteralsFragmentsAndIdentifiers) {
    Scan scan;
    // The delimiter "code" lets the sample contain a raw string of its own, whose )" would
    // otherwise end this one. The sample holds names in both kinds of comment, joined literals, a
    // quote as a character and a grouped number.
    scanSource(R"code(
        // "Commented.png" is not asked for
        /* nor "Block.png" */
        const char* a = "Play_Bg" ".png";   auto b = R"(Touch Off.png)";
        std::string face = std::string("donke_") + "Weird" + "_face2.png";
        sprintf(buf, "hair_stright%d_1.png", k); char q = '"'; int n = 1'000;
        class SplashActivity {};
    )code",
               scan);
    std::vector<std::string> names;
    for (const auto& l : scan.literals)
        if (isFileName(l)) names.push_back(l);
    EXPECT_EQ(names, (std::vector<std::string>{"Play_Bg.png", "Touch Off.png", "_face2.png", "hair_stright%d_1.png"}));
    EXPECT_TRUE(scan.identifiers.count("SplashActivity"));
    EXPECT_FALSE(scan.identifiers.count("Commented"));
    auto requests = resolveRequests(scan);
    // The stem donke_Weird is built from two other literals of the sample. Other names ending in
    // _face2.png are not hits, because their stems cannot be built from it.
    EXPECT_EQ(requests["_face2.png"], (std::set<std::string>{"donke_Weird_face2.png"}));
    EXPECT_EQ(requests["hair_stright%d_1.png"].size(), 60u);
    EXPECT_TRUE(requests["Touch Off.png"].count("Touch Off.png"));
}

// (b) Every picture, sound or particle file the game code can ask for is listed.
TEST(GameCode, EveryRequestedNameIsListed) {
    Scan scan = scanGameCode();
    if (scan.literals.empty() && scan.identifiers.empty())
        GTEST_SKIP() << "no game code in common/, app/ or salon/ yet";
    for (const auto& [request, names] : resolveRequests(scan))
        EXPECT_FALSE(names.empty()) << "the code asks for \"" << request << "\", which resources/ does not list";
}

// (c) Every listed name is asked for, for each screen whose code exists (see resources/screens.tsv).
TEST(GameCode, EveryListedNameIsRequested) {
    Scan scan = scanGameCode();
    std::set<std::string> live;
    // A screen takes part once its token occurs as an identifier in the game code, so the pictures
    // of a screen still to be written are not reported as unused.
    for (const auto& [screen, token] : content().screenTokens)
        if (token == "*" || (token != "-" && scan.identifiers.count(token))) live.insert(screen);
    if (live.empty()) GTEST_SKIP() << "no screen's code exists yet";
    std::set<std::string> used;
    for (const auto& [request, names] : resolveRequests(scan)) used.insert(names.begin(), names.end());
    // A used particle description uses its texture.
    for (const auto& f : content().plists) {
        // The texture counts as used only if the description itself is requested. It is the text
        // of the first <string> element; the key test accepts numbers for every key but the
        // texture's name. The 8 is the length of "<string>".
        if (!used.count(f)) continue;
        std::string text = readText(kSource / "resources/particles" / f);
        auto at = text.find("<string>");
        if (at != std::string::npos) used.insert(text.substr(at + 8, text.find("</string>", at) - at - 8));
    }
    for (const auto& [name, screen] : listedNames())
        if (live.count(screen)) {
            EXPECT_TRUE(used.count(name)) << name << " (screen " << screen << ") is listed but never asked for";
        }
}

}  // namespace
