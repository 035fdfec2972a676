#include "engine/render/TextureCache.h"

#include <algorithm>
#include <filesystem>

#include "engine/base/Log.h"
#include "engine/storage/FileUtils.h"
#include "engine/storage/ResourceSource.h"

namespace eng {

TextureCache& TextureCache::shared() {
    static TextureCache cache;
    return cache;
}

namespace {

// Kept pictures at most: the list is reserved once, so keeping never allocates.
constexpr std::size_t kKeptEntries = 256;

// The path under which pictures the host serves are cached and kept.
constexpr const char* kHostPath = "host:";

}  // namespace

TextureCache::TextureCache() {
    m_kept.reserve(kKeptEntries);
}

TextureCache::~TextureCache() {
    clear();
}

TextureCache::FileStamp TextureCache::stampOf(const std::string& path) {
    std::error_code ec;
    FileStamp s;
    s.size = std::filesystem::file_size(path, ec);
    if (ec) return {};
    s.written = std::filesystem::last_write_time(path, ec).time_since_epoch().count();
    return ec ? FileStamp{} : s;
}

Texture* TextureCache::insert(const std::string& key, Texture* owned, std::string path, FileStamp stamp) {
    m_textures.emplace(key, owned);
    m_order.push_back({key, owned, std::move(path), stamp});
    return owned;
}

void TextureCache::keep(Entry& entry) {
    Texture* t = entry.texture;
    if (entry.path.empty() || t->m_pixels.size() > kKeptBytes) return;
    forgetKept(entry.key);
    while (!m_kept.empty() && (m_keptBytes + t->m_pixels.size() > kKeptBytes || m_kept.size() == kKeptEntries)) {
        m_keptBytes -= m_kept.front().pixels.size();
        m_kept.erase(m_kept.begin());
    }
    m_keptBytes += t->m_pixels.size();
    m_kept.push_back({std::move(entry.key), std::move(entry.path), entry.stamp, t->m_width, t->m_height,
                      std::move(t->m_pixels), std::move(t->m_bounds), t->m_opaque});
}

void TextureCache::forgetKept(const std::string& name) {
    for (auto it = m_kept.begin(); it != m_kept.end(); ++it)
        if (it->name == name) {
            m_keptBytes -= it->pixels.size();
            m_kept.erase(it);
            return;
        }
}

Texture* TextureCache::load(const std::string& name) {
    ++m_loadCalls;
    if (auto it = m_textures.find(name); it != m_textures.end()) return it->second;
    if (name.empty()) {
        log("TextureCache: empty picture name");
        return nullptr;
    }
    Image image;
    std::string path;
    FileStamp stamp;
    if (auto pic = m_pictures.find(name); pic != m_pictures.end()) {
        image = pic->second;
        if (image.empty()) log("TextureCache: picture %s is corrupt", name.c_str());
    } else {
        // A missing or corrupt file is said once: a picture asked for by every strand or every second
        // would otherwise fill the log, and reading it again would fail again.
        if (m_failed.count(name)) return nullptr;
        // The host's resources are packed with the app and never change while it runs: their kept
        // pixels stay valid, so they go by a path of their own and an empty stamp.
        const bool fromHost = hasResourceReader();
        if (!fromHost && !FileUtils::shared().exists(name)) {
            log("TextureCache: picture %s not found", name.c_str());
            m_failed.insert(name);
            return nullptr;
        }
        path = fromHost ? std::string(kHostPath) + name : FileUtils::shared().fullPath(name);
        stamp = fromHost ? FileStamp{} : stampOf(path);
        // Pixels kept from the same, unchanged file come back as a new texture without reading it again.
        for (auto it = m_kept.begin(); it != m_kept.end(); ++it) {
            if (it->name != name) continue;
            if (it->path != path || it->stamp != stamp) {
                forgetKept(name);
                break;
            }
            Texture* t =
                Texture::make(it->width, it->height, std::move(it->pixels), std::move(it->bounds), it->opaque, name);
            m_keptBytes -= t->m_pixels.size();
            m_kept.erase(it);
            return insert(name, t, std::move(path), stamp);
        }
        if (fromHost) {
            ResourceRead read = readResource(name);
            if (read.status != ResourceRead::Status::Found) {
                if (read.status == ResourceRead::Status::Missing)
                    log("TextureCache: picture %s not found", name.c_str());
                m_failed.insert(name);
                return nullptr;
            }
            image = Image::decodePng(read.bytes.data(), read.bytes.size(), name);  // logs when corrupt
        } else {
            image = Image::loadPng(path);  // logs its own line when corrupt
        }
        if (image.empty()) m_failed.insert(name);
        // A picture read anew takes the place of the oldest kept ones: kept pixels give way to a screen
        // coming in, so that they never add to what a switch of screens holds at once.
        for (std::size_t freed = 0; freed < image.rgba.size() && !m_kept.empty();) {
            freed += m_kept.front().pixels.size();
            m_keptBytes -= m_kept.front().pixels.size();
            m_kept.erase(m_kept.begin());
        }
    }
    if (image.empty()) return nullptr;
    Texture* t = Texture::make(std::move(image), name);
    return t ? insert(name, t, std::move(path), stamp) : nullptr;
}

Texture* TextureCache::addImage(const Image& image, const std::string& key) {
    if (auto it = m_textures.find(key); it != m_textures.end()) return it->second;
    if (key.empty()) {
        log("TextureCache: cannot add an image under an empty key");
        return nullptr;
    }
    forgetKept(key);
    Texture* t = Texture::make(image, key);  // logs when the image is empty
    return t ? insert(key, t, {}, FileStamp{}) : nullptr;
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
    m_order.erase(std::find_if(m_order.begin(), m_order.end(), [t](const Entry& e) { return e.texture == t; }));
    forgetKept(key);
    t->release();
}

void TextureCache::purgeUnused() {
    // Compacts m_order in place; erasing from the map frees its node, keeping pixels moves them into
    // the reserved kept list: nothing is allocated.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < m_order.size(); ++i) {
        Entry& e = m_order[i];
        if (e.texture->refCount() == 1) {
            m_textures.erase(e.key);
            keep(e);
            e.texture->release();
        } else {
            if (kept != i) m_order[kept] = std::move(e);
            ++kept;
        }
    }
    m_order.erase(m_order.begin() + static_cast<std::ptrdiff_t>(kept), m_order.end());
}

void TextureCache::clear() {
    m_failed.clear();
    std::vector<Entry> entries;
    entries.swap(m_order);
    m_textures.clear();
    m_kept.clear();
    m_keptBytes = 0;
    for (Entry& e : entries) e.texture->release();
}

void TextureCache::registerPicture(const std::string& name, Image image) {
    m_pictures[name] = std::move(image);
}

void TextureCache::clearPictures() {
    m_pictures.clear();
}

}  // namespace eng
