#include "engine/render/TextureCache.h"

#include <algorithm>
#include <fstream>
#include <latch>
#include <memory>
#include <sstream>
#include <thread>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "engine/core/Console.h"
#include "engine/core/Scheduler.h"
#include "engine/io/FileUtils.h"
#include "engine/scene/Director.h"

namespace vorla {
namespace {

constexpr int kMostDecoders = 3;

int decoderThreads() {
    const int cores = static_cast<int>(std::thread::hardware_concurrency());
    return std::clamp(cores - 1, 1, kMostDecoders);
}

/// The decoders share an arena: each arena is kept for the life of the process, and pictures decoded
/// in many of them left the process holding each one's share of freed memory.
void shareDecodersArena() {
#if defined(__GLIBC__)
    constexpr int kArenas = 2;
    mallopt(M_ARENA_MAX, kArenas);
#endif
}

/// Decoded pictures, the decoder's buffers and the driver's copies of the pictures are the large
/// blocks that come and go with every screen. Taken from the heap, which gives memory back only from
/// its top, they leave holes that stay with the process, more or less of them after each switch. So
/// while pictures load, every large block gets a mapping of its own, which goes back to the system as
/// soon as it is freed. In between, large blocks come from the heap again, as the allocator would
/// have them after its first few: the driver takes and frees several in each frame, and fresh
/// mappings would cost it their first touch every time.
void mapLargeBlocksApart(bool apart) {
#if defined(__GLIBC__)
    constexpr int kMegabyte = 1024 * 1024;
    // Otherwise the most that the allocator would choose by itself; it keeps twice that at the top.
    mallopt(M_MMAP_THRESHOLD, apart ? kMegabyte : 32 * kMegabyte);
    mallopt(M_TRIM_THRESHOLD, apart ? kMegabyte : 64 * kMegabyte);
#endif
}

std::string fullPathOf(const std::string& name) {
    return FileUtils::getInstance()->fullPathForFilename(name);
}

std::string withoutFolders(const std::string& path) {
    return path.substr(path.find_last_of('/') + 1);
}

std::optional<Image> decodeFile(const std::string& path) {
    return Image::decode(FileUtils::readFile(path).value_or(""));
}

std::optional<Image> measureFile(const std::string& path) {
    char header[64] = {};
    std::ifstream file(path, std::ios::binary);
    file.read(header, sizeof header);
    return Image::measure({header, static_cast<std::size_t>(file.gcount())});
}

std::map<std::string, float> readDensities() {
    constexpr float kLowest = 0.1f;
    constexpr float kHighest = 16;
    std::map<std::string, float> densities;
    std::istringstream lines(FileUtils::getInstance()->getStringFromFile("densities.txt"));
    float density = 0;
    for (std::string name; lines >> density >> std::ws && std::getline(lines, name);) {
        if (density >= kLowest && density <= kHighest) densities[name] = density;
    }
    if (densities.empty()) console::reportMissing("file", "densities.txt");
    return densities;
}

}  // namespace

float pixelDensityOf(const std::string& fileName) {
    static const auto* densities = new std::map(readDensities());
    const auto declared = densities->find(withoutFolders(fileName));
    return declared != densities->end() ? declared->second : Director::getInstance()->getContentScaleFactor();
}

TextureCache* TextureCache::getInstance() {
    static auto* instance = new TextureCache;
    return instance;
}

TextureCache::TextureCache() : m_Decoder(decoderThreads()) {
    shareDecodersArena();  // Before the decoders start.
    mapLargeBlocksApart(false);
}

Texture* TextureCache::addImage(const std::string& name) {
    if (Texture* loaded = findTexture(name)) return loaded;
    const std::string path = fullPathOf(name);
    if (path.empty()) {
        console::reportMissing("picture", name);
        return nullptr;
    }
    if (Texture* removed = takeBack(path)) return removed;
    if (!Director::getInstance()->canDraw()) return adopt(path, measureFile(path));
    mapLargeBlocksApart(true);
    Texture* texture = adopt(path, decodeFile(path));
    mapLargeBlocksApart(!m_Loading.empty());
    return texture;
}

void TextureCache::addImages(const std::vector<std::string>& names) {
    if (!Director::getInstance()->canDraw()) {
        for (const std::string& name : names) addImage(name);
        return;
    }
    std::vector<std::string> paths;
    for (const std::string& name : names) {
        const std::string path = fullPathOf(name);
        if (path.empty() || m_Textures.contains(path) || m_Removed.contains(path)) {
            addImage(name);
        } else {
            paths.push_back(path);
        }
    }
    mapLargeBlocksApart(true);
    std::vector<std::optional<Image>> images(paths.size());
    std::latch decoded(static_cast<std::ptrdiff_t>(paths.size()));
    for (std::size_t index = 0; index < paths.size(); ++index) {
        m_Decoder.post([&, index] {
            images[index] = decodeFile(paths[index]);
            decoded.count_down();
        });
    }
    decoded.wait();
    for (std::size_t index = 0; index < paths.size(); ++index) adopt(paths[index], images[index]);
    images.clear();
    mapLargeBlocksApart(!m_Loading.empty());
}

void TextureCache::addImageAsync(const std::string& name, Completion completion) {
    const std::string path = fullPathOf(name);
    if (path.empty() || m_Textures.contains(path) || m_Removed.contains(path)) {
        completion(addImage(name));
        return;
    }

    if (m_Loading.empty()) mapLargeBlocksApart(true);
    std::vector<Completion>& waiting = m_Loading[path];
    waiting.push_back(std::move(completion));
    if (waiting.size() > 1) return;

    const auto deliver = [this, path](std::optional<Image> image) {
        Scheduler::getInstance()->performInMainThread([this, path, image = std::move(image)]() mutable {
            // The pixels go as soon as the device has its copy, not with the rest of the frame's work.
            const Handle<Texture> texture = adopt(path, std::exchange(image, std::nullopt));
            const auto entry = m_Loading.extract(path);
            if (m_Loading.empty()) mapLargeBlocksApart(false);
            for (const Completion& complete : entry.mapped()) complete(texture);
        });
    };
    if (Director::getInstance()->canDraw()) {
        m_Decoder.post([deliver, path] { deliver(decodeFile(path)); });
    } else {
        deliver(measureFile(path));
    }
}

Texture* TextureCache::findTexture(const std::string& name) const {
    const auto entry = m_Textures.find(fullPathOf(name));
    return entry == m_Textures.end() ? nullptr : entry->second.get();
}

void TextureCache::removeTexture(const std::string& name) {
    auto entry = m_Textures.extract(fullPathOf(name));
    if (entry.empty()) return;
    if (m_Removed.empty()) Scheduler::getInstance()->performInMainThread([this] { m_Removed.clear(); });
    m_Removed.insert_or_assign(entry.key(), std::move(entry.mapped()));
}

std::string TextureCache::describe() const {
    constexpr double kPixelsPerMegabyte = 1024 * 1024 / 4;
    std::string report;
    double pixels = 0;
    for (const auto& [path, texture] : m_Textures) {
        const Size size = texture->getPixelSize();
        report += format("%s: %.0f x %.0f, %d references\n", withoutFolders(path).c_str(), size.width,
                         size.height, texture->getReferenceCount());
        pixels += size.width * size.height;
    }
    return report + format("%zu textures, %.1f MB", m_Textures.size(), pixels / kPixelsPerMegabyte);
}

Texture* TextureCache::takeBack(const std::string& path) {
    auto entry = m_Removed.extract(path);
    if (entry.empty()) return nullptr;
    return m_Textures.insert_or_assign(entry.key(), std::move(entry.mapped())).first->second;
}

Texture* TextureCache::adopt(const std::string& path, const std::optional<Image>& image) {
    if (!image) {
        console::reportMissing("picture", withoutFolders(path));
        return nullptr;
    }
    Handle<Texture>& texture = m_Textures[path];
    if (!texture) texture = make<Texture>(*image, pixelDensityOf(path));
    return texture;
}

}  // namespace vorla
