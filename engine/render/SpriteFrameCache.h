#pragma once

#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/SpriteFrame.h"

namespace vorla {

/// The frames of the loaded atlases, by name. Main thread only.
class SpriteFrameCache {
public:
    static SpriteFrameCache* getInstance();

    /// Adds the frames that a ".plist" file lists. With a null texture they have a size but show nothing.
    void addSpriteFramesWithFile(const std::string& plist, Texture* texture);
    /// The same from the file's text; false if that is no frame list.
    bool addSpriteFrames(const std::string& plist, std::string_view text, Texture* texture);
    void removeSpriteFramesFromFile(const std::string& plist);

    /// Null if no loaded atlas has the frame.
    SpriteFrame* findSpriteFrame(const std::string& name) const;
    /// Never null: a missing frame is reported, and a small invisible one takes its place.
    SpriteFrame* getSpriteFrameByName(const std::string& name) const;

private:
    struct Atlas {
        Weak<Texture> texture;
        std::vector<std::pair<std::string, Handle<SpriteFrame>>> frames;
    };

    std::map<std::string, Atlas> m_Atlases;
    std::unordered_map<std::string, SpriteFrame*> m_Frames;
};

/// What a picture's name stands for.
enum class PictureSource { Frame, File };

/// The frame of that name, or the whole of that file. Never null, like `getSpriteFrameByName`.
SpriteFrame* loadPicture(const std::string& name, PictureSource source);

}  // namespace vorla
