// Parsing and expansion of the content lists.
#include "tools/artgen/content_list.h"

#include <fstream>
#include <sstream>

namespace artgen {

// The last piece is pushed after the loop, so the result has one part more than there are
// separators: "a,,b" gives three parts and an empty text gives one empty part.
std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::string current;
    for (char c : text) {
        if (c == separator) {
            parts.push_back(current);
            current.clear();
        } else {
            current += c;
        }
    }
    parts.push_back(current);
    return parts;
}

namespace {

// Data lines of a tab-separated file: comments (#) and blank lines skipped, a trailing \r removed.
std::vector<std::pair<int, std::vector<std::string>>> dataLines(std::istream& in) {
    std::vector<std::pair<int, std::vector<std::string>>> lines;
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        // The \r goes before the blank test, otherwise an empty line of a CRLF file would count as
        // data.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        lines.emplace_back(number, split(line, '\t'));
    }
    return lines;
}

// Counts the printf conversions of a pattern ("%%" is a literal percent sign).
int conversionCount(const std::string& pattern) {
    // Must agree with format below on what a conversion is: a % plus the one character after it.
    // "%%%d" counts 1, and a lone % at the end counts 0 because format copies it as it stands.
    int count = 0;
    for (std::size_t i = 0; i + 1 < pattern.size(); ++i) {
        if (pattern[i] != '%') continue;
        if (pattern[i + 1] == '%') {
            ++i;
            continue;
        }
        ++count;
    }
    return count;
}

// Accepts either an inclusive integer range or a comma list. "1..3" gives 1, 2, 3; "3..1", "1x..3"
// and "a,,b" are refused. The used count catches text left over after a number, and stoi's
// exceptions become false.
bool parseRange(const std::string& text, std::vector<std::string>& values) {
    auto dots = text.find("..");
    if (dots != std::string::npos) {
        try {
            std::size_t used = 0;
            int first = std::stoi(text.substr(0, dots), &used);
            if (used != dots) return false;
            std::string rest = text.substr(dots + 2);
            int last = std::stoi(rest, &used);
            if (used != rest.size() || last < first) return false;
            for (int v = first; v <= last; ++v) values.push_back(std::to_string(v));
            return true;
        } catch (...) {
            return false;
        }
    }
    values = split(text, ',');
    for (const auto& v : values)
        if (v.empty()) return false;
    return true;
}

bool parseInt(const std::string& text, int& value) {
    try {
        std::size_t used = 0;
        value = std::stoi(text, &used);
        return used == text.size() && value > 0;
    } catch (...) {
        return false;
    }
}

// printf of one pattern with string values: every conversion (%d, %s, ...) takes the next value.
std::string format(const std::string& pattern, const std::vector<std::string>& values) {
    std::string out;
    std::size_t next = 0;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '%' && i + 1 < pattern.size()) {
            if (pattern[i + 1] == '%') {
                out += '%';
            } else {
                // The at call would throw if values ran short; readPictureRows prevents that by
                // comparing the number of ranges with the number of conversions.
                out += values.at(next++);
            }
            ++i;
        } else {
            out += pattern[i];
        }
    }
    return out;
}

}  // namespace

bool readPictureRows(const std::string& path, std::vector<PictureRow>& rows, std::string& error) {
    std::ifstream in(path);
    if (!in) {
        error = "cannot open " + path;
        return false;
    }
    for (auto& [number, f] : dataLines(in)) {
        // The line number by copy: older compilers cannot capture a structured binding.
        auto fail = [&, line = number](const std::string& why) {
            error = path + ":" + std::to_string(line) + ": " + why;
            return false;
        };
        if (f.size() != 7) return fail("expected 7 tab-separated fields");
        PictureRow row;
        row.pattern = f[0];
        row.line = number;
        int conversions = conversionCount(row.pattern);
        if (f[1] == "-") {
            if (conversions != 0) return fail("pattern without a range");
        } else {
            for (const auto& part : split(f[1], ';')) {
                std::vector<std::string> values;
                if (!parseRange(part, values)) return fail("bad range '" + part + "'");
                row.ranges.push_back(values);
            }
            if (static_cast<int>(row.ranges.size()) != conversions)
                return fail("range count does not match the pattern");
        }
        if (!parseInt(f[2], row.width) || !parseInt(f[3], row.height)) return fail("bad size");
        row.family = f[4];
        row.look = f[5];
        row.screen = f[6];
        if (row.pattern.empty() || row.look.empty() || row.screen.empty()) return fail("empty field");
        rows.push_back(std::move(row));
    }
    return true;
}

bool readSoundRows(const std::string& path, std::vector<SoundRow>& rows, std::string& error) {
    std::ifstream in(path);
    if (!in) {
        error = "cannot open " + path;
        return false;
    }
    for (auto& [number, f] : dataLines(in)) {
        if (f.size() != 5 || (f[2] != "yes" && f[2] != "no")) {
            error = path + ":" + std::to_string(number) + ": expected name, seconds, yes/no, kind, screen";
            return false;
        }
        SoundRow row;
        row.name = f[0];
        try {
            row.seconds = std::stod(f[1]);
        } catch (...) {
            row.seconds = 0.0;
        }
        // Written as a negated range so that NaN, which stod can parse, fails too; text that is no
        // number arrives here as 0 and is refused by the same test.
        if (!(row.seconds > 0.0 && row.seconds < 120.0)) {
            error = path + ":" + std::to_string(number) + ": bad length";
            return false;
        }
        row.loop = f[2] == "yes";
        row.kind = f[3];
        row.screen = f[4];
        rows.push_back(std::move(row));
    }
    return true;
}

// Each picture keeps a pointer to its row, so the rows vector must outlive the result and must not
// grow or move meanwhile.
std::vector<Picture> expandPictures(const std::vector<PictureRow>& rows) {
    std::vector<Picture> pictures;
    for (const auto& row : rows) {
        // One counter per range. Ranges {Cat, Pig} and {1, 2} give Cat1, Cat2, Pig1, Pig2. A row
        // without ranges has no counters, so wrapped stays true and it yields exactly one picture.
        std::vector<std::size_t> index(row.ranges.size(), 0);
        while (true) {
            Picture p;
            p.row = &row;
            for (std::size_t i = 0; i < index.size(); ++i) p.values.push_back(row.ranges[i][index[i]]);
            p.name = format(row.pattern, p.values);
            pictures.push_back(std::move(p));
            // Odometer over the ranges, the last conversion fastest; done when the first one wraps.
            bool wrapped = true;
            for (std::size_t k = index.size(); k-- > 0;) {
                if (++index[k] < row.ranges[k].size()) {
                    wrapped = false;
                    break;
                }
                index[k] = 0;
            }
            if (wrapped) break;
        }
    }
    return pictures;
}

}  // namespace artgen
