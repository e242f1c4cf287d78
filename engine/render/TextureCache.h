#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Worker.h"
#include "engine/render/Texture.h"

namespace vorla {

/// The loaded textures by file. Names go through the search paths; a picture that is missing or
/// damaged is reported and gives null. Main thread only.
///
/// A texture removed and asked for again within one step, as a scene switch does with the pictures
/// that two screens share, is taken back instead of being decoded again.
class TextureCache {
public:
    using Completion = std::function<void(Texture*)>;

    static TextureCache* getInstance();

    Texture* addImage(const std::string& name);
    /// Loads pictures that are needed at once, decoding them side by side.
    void addImages(const std::vector<std::string>& names);

    /// Decodes in the background. The completion runs exactly once, on the main thread: at once for a
    /// missing or already loaded file, else in a later frame.
    void addImageAsync(const std::string& name, Completion completion);

    /// Blocks until the background work is done, so that the next frame delivers every completion.
    void waitForPendingLoads() { m_Decoder.waitUntilIdle(); }

    /// Null unless loaded.
    Texture* findTexture(const std::string& name) const;
    /// The texture lives on while something still shows it.
    void removeTexture(const std::string& name);

    /// One line for each texture, and their total memory.
    std::string describe() const;

private:
    TextureCache();

    Texture* adopt(const std::string& path, const std::optional<Image>& image);
    /// Null unless the texture was removed in this step.
    Texture* takeBack(const std::string& path);

    std::map<std::string, Handle<Texture>> m_Textures;  ///< By full path.
    std::map<std::string, Handle<Texture>> m_Removed;   ///< In this step, by full path.
    std::map<std::string, std::vector<Completion>> m_Loading;
    Worker m_Decoder;
};

/// The pixels for each point of a picture file: what the package's "densities.txt" declares for it,
/// else the director's content scale.
float pixelDensityOf(const std::string& fileName);

}  // namespace vorla
