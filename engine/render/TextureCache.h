// Textures by name: pictures load from the resource folder on first use and are shared after that;
// images can be added under a key. purgeUnused() drops every texture nothing but the cache holds.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/Image.h"
#include "engine/render/Texture.h"

namespace eng {

class TextureCache {
public:
    static TextureCache& shared();

    // The texture of a picture file (resolved through FileUtils); null and one log line when the file
    // is missing or corrupt. The cache owns it: valid until a purge or removal, unless retained.
    Texture* load(const std::string& name);
    // Adds a copy of image under key; a key already present returns the existing texture unchanged.
    Texture* addImage(const Image& image, const std::string& key);
    // The texture under a name or key, or null; never loads.
    [[nodiscard]] Texture* textureForKey(const std::string& key) const;
    // Drops the cache's reference; a holder that retained the texture keeps it.
    void removeTextureForKey(const std::string& key);
    // Drops every texture only the cache holds. Linear in cached textures, no I/O.
    void purgeUnused();
    // Drops everything (tests, shutdown).
    void clear();
    [[nodiscard]] std::size_t count() const { return m_textures.size(); }

    // Test hook: pictures served from memory under file names, before the resource folder is asked.
    void registerPicture(const std::string& name, Image image);
    void clearPictures();

private:
    std::unordered_map<std::string, Texture*> m_textures;
    std::vector<std::string> m_order;
    std::unordered_map<std::string, Image> m_pictures;
};

}  // namespace eng
