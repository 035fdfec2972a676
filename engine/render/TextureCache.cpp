#include "engine/render/TextureCache.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/storage/FileUtils.h"

namespace eng {

TextureCache& TextureCache::shared() {
    static TextureCache cache;
    return cache;
}

TextureCache::~TextureCache() { clear(); }

Texture* TextureCache::insert(const std::string& key, Texture* owned) {
    m_textures.emplace(key, owned);
    m_order.emplace_back(key, owned);
    return owned;
}

Texture* TextureCache::load(const std::string& name) {
    if (auto it = m_textures.find(name); it != m_textures.end()) return it->second;
    if (name.empty()) {
        log("TextureCache: empty picture name");
        return nullptr;
    }
    Image image;
    if (auto pic = m_pictures.find(name); pic != m_pictures.end()) {
        image = pic->second;
        if (image.empty()) log("TextureCache: picture %s is corrupt", name.c_str());
    } else {
        // A missing or corrupt file is said once: a picture asked for by every strand or every second
        // would otherwise fill the log, and reading it again would fail again.
        if (m_failed.count(name)) return nullptr;
        const std::string path = FileUtils::shared().fullPath(name);
        if (!FileUtils::shared().exists(name)) {
            log("TextureCache: picture %s not found", name.c_str());
            m_failed.insert(name);
            return nullptr;
        }
        image = Image::loadPng(path);  // logs its own line when corrupt
        if (image.empty()) m_failed.insert(name);
    }
    if (image.empty()) return nullptr;
    Texture* t = Texture::make(image, name);
    return t ? insert(name, t) : nullptr;
}

Texture* TextureCache::addImage(const Image& image, const std::string& key) {
    if (auto it = m_textures.find(key); it != m_textures.end()) return it->second;
    if (key.empty()) {
        log("TextureCache: cannot add an image under an empty key");
        return nullptr;
    }
    Texture* t = Texture::make(image, key);  // logs when the image is empty
    return t ? insert(key, t) : nullptr;
}

Texture* TextureCache::textureForKey(const std::string& key) const {
    auto it = m_textures.find(key);
    return it == m_textures.end() ? nullptr : it->second;
}

void TextureCache::removeTextureForKey(const std::string& key) {
    auto it = m_textures.find(key);
    if (it == m_textures.end()) return;
    Texture* t = it->second;
    m_textures.erase(it);
    m_order.erase(std::find_if(m_order.begin(), m_order.end(), [t](const auto& e) { return e.second == t; }));
    t->release();
}

void TextureCache::purgeUnused() {
    // Compacts m_order in place; erasing from the map frees its node but allocates nothing.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < m_order.size(); ++i) {
        Texture* t = m_order[i].second;
        if (t->refCount() == 1) {
            m_textures.erase(m_order[i].first);
            t->release();
        } else {
            if (kept != i) m_order[kept] = std::move(m_order[i]);
            ++kept;
        }
    }
    m_order.erase(m_order.begin() + static_cast<std::ptrdiff_t>(kept), m_order.end());
}

void TextureCache::clear() {
    m_failed.clear();
    std::vector<std::pair<std::string, Texture*>> entries;
    entries.swap(m_order);
    m_textures.clear();
    for (auto& e : entries) e.second->release();
}

void TextureCache::registerPicture(const std::string& name, Image image) { m_pictures[name] = std::move(image); }

void TextureCache::clearPictures() { m_pictures.clear(); }

}  // namespace eng
