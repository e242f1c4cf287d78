/*
 * Chooses by the path in a picture's name between a file of its own and an atlas frame, with a
 * plain file as the last resort.
 */
#include "shell/SpriteFactory.h"

#include "engine/io/FileUtils.h"
#include "engine/render/SpriteFrameCache.h"

using namespace vorla;

namespace Common {

SpriteFactory* SpriteFactory::GetInstance() {
    static auto* instance = new SpriteFactory;
    return instance;
}

SpriteFactory::SpriteFactory() {
    FileUtils::getInstance()->addSearchPath("single");
}

std::string SpriteFactory::GenResName(const std::string& name) {
    // Without a slash `rfind` gives `npos`, and adding 1 wraps it to 0, so the whole name is kept.
    const std::string file = name.substr(name.rfind('/') + 1);
    const std::size_t dot = file.rfind('.');
    return dot == file.npos ? file : file.substr(0, dot) + ".webp";
}

Sprite* SpriteFactory::Create(const std::string& name, bool convert) const {
    if (name.find("singlepot/") != name.npos || name.find("single/") != name.npos) {
        return Sprite::createWithFile(convert ? GenResName(name) : name);
    }
    SpriteFrame* frame = SpriteFrameCache::getInstance()->findSpriteFrame(name);
    return frame ? Sprite::createWithSpriteFrame(frame) : Sprite::createWithFile(name);
}

}  // namespace Common
