// Textures by name: pictures load from the resource folder on first use and are shared after that;
// images can be added under a key. purgeUnused() drops every texture nothing but the cache holds.
#pragma once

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

    // The texture of a picture file, cached under the name as given (resolved through FileUtils on
    // first use); null when the file is missing or corrupt, with one log line the first time: the name
    // is then not read again until clear(). The cache owns the texture (it is not autoreleased): valid
    // until a purge or removal, unless retained.
    Texture* load(const std::string& name);
    // Adds a copy of image under key; a key already present returns the existing texture unchanged.
    // An empty image or key gives null and one log line.
    Texture* addImage(const Image& image, const std::string& key);
    // The texture under a name or key, or null; never loads.
    [[nodiscard]] Texture* textureForKey(const std::string& key) const;
    // Drops the cache's reference; a holder that retained the texture keeps it.
    void removeTextureForKey(const std::string& key);
    // Drops every texture only the cache holds, keyed ones too. Linear in cached textures, no I/O,
    // no allocation: cheap enough for every touch event.
    void purgeUnused();
    // Drops everything, and forgets the pictures that failed (tests, shutdown); holders keep what they retained.
    void clear();
    [[nodiscard]] std::size_t count() const { return m_textures.size(); }

    // Test hook: pictures served from memory under file names, before the resource folder is asked.
    // An empty image stands for a corrupt file.
    void registerPicture(const std::string& name, Image image);
    void clearPictures();

private:
    TextureCache() = default;
    ~TextureCache();
    Texture* insert(const std::string& key, Texture* owned);

    std::unordered_map<std::string, Texture*> m_textures;   // one reference each
    std::vector<std::pair<std::string, Texture*>> m_order;  // the same entries, for linear walks
    std::unordered_map<std::string, Image> m_pictures;
    std::unordered_set<std::string> m_failed;  // files found missing or corrupt, logged once
};

}  // namespace eng
