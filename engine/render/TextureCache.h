// Textures by name: pictures load from the resource folder on first use and are shared after that;
// images can be added under a key. purgeUnused() drops every texture nothing but the cache holds, and
// keeps the pixels of the pictures among them for a while, so that loading one again reads no file.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/render/Image.h"
#include "engine/render/Texture.h"

namespace eng {

class TextureCache {
public:
    static TextureCache& shared();

    // The texture of a picture file, cached under the name as given (read on first use through the host's
    // resource reader when one is set, else from the file FileUtils finds); null when it is missing or
    // corrupt, with one log line the first time: the name is then not read again until clear(). The cache
    // owns the texture (it is not autoreleased): valid until a purge or removal, unless retained.
    Texture* load(const std::string& name);
    // Adds a copy of image under key; a key already present returns the existing texture unchanged.
    // An empty image or key gives null and one log line.
    Texture* addImage(const Image& image, const std::string& key);
    // The texture under a name or key, or null; never loads.
    [[nodiscard]] Texture* textureForKey(const std::string& key) const;
    // Drops the cache's reference; a holder that retained the texture keeps it.
    void removeTextureForKey(const std::string& key);
    // Drops every texture only the cache holds, keyed ones too. Linear in cached textures, no I/O,
    // no allocation: cheap enough for every touch event. The premultiplied pixels of dropped pictures
    // (not of added images) are kept, the newest up to kKeptBytes: a later load of the same file makes
    // a new texture of them without reading or decoding the file again. A picture read from its file
    // makes room by letting go of as many of the oldest kept bytes.
    void purgeUnused();
    // Bytes of dropped pictures' pixels kept at most.
    static constexpr std::size_t kKeptBytes = std::size_t{8} << 20;
    // Bytes kept now.
    [[nodiscard]] std::size_t keptBytes() const { return m_keptBytes; }
    // Drops everything, kept pixels too, and forgets the pictures that failed (tests, shutdown); holders keep
    // what they retained.
    void clear();
    [[nodiscard]] std::size_t count() const { return m_textures.size(); }
    // Calls of load so far, found in the cache or not (tests count the look-ups of one step).
    [[nodiscard]] std::uint64_t loadCalls() const { return m_loadCalls; }

    // Test hook: pictures served from memory under file names, before the resource folder is asked.
    // An empty image stands for a corrupt file.
    void registerPicture(const std::string& name, Image image);
    void clearPictures();

private:
    // A cached texture in load order: its key, the texture (one reference) and whether it is a picture
    // read from a file (path), whose pixels outlive it in the kept list.
    // A file's size and modification time, to tell a file changed since it was read.
    struct FileStamp {
        std::uintmax_t size = 0;
        std::int64_t written = 0;
        [[nodiscard]] bool operator==(const FileStamp&) const = default;
    };
    [[nodiscard]] static FileStamp stampOf(const std::string& path);

    struct Entry {
        std::string key;
        Texture* texture;
        std::string path;  // empty for added images and registered pictures
        FileStamp stamp;   // of the file at path when it was read
    };
    // The pixels of a dropped picture, ready to become a texture again while its file is unchanged.
    struct Kept {
        std::string name, path;
        FileStamp stamp;
        int width, height;
        std::vector<std::uint8_t> pixels;  // premultiplied
        TexelBounds bounds;
        bool opaque = false;
    };

    TextureCache();
    ~TextureCache();
    Texture* insert(const std::string& key, Texture* owned, std::string path, FileStamp stamp);
    // Keeps the pixels of entry's texture, about to be released; the oldest kept go past the bound.
    void keep(Entry& entry);
    // Forgets kept pixels under name.
    void forgetKept(const std::string& name);

    std::unordered_map<std::string, Texture*> m_textures;  // one reference each
    std::vector<Entry> m_order;                            // the same entries, for linear walks
    std::unordered_map<std::string, Image> m_pictures;
    std::unordered_set<std::string> m_failed;  // files found missing or corrupt, logged once
    std::vector<Kept> m_kept;                  // oldest first
    std::size_t m_keptBytes = 0;
    std::uint64_t m_loadCalls = 0;
};

}  // namespace eng
