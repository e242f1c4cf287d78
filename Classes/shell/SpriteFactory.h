#pragma once

#include <string>

#include "engine/scene/Sprite.h"

namespace Common {

/// Makes sprites from picture names. A name under "single/" or "singlepot/" is a file of its own; any
/// other is a frame of a loaded atlas or, failing that, a file. A missing picture gives an empty sprite.
class SpriteFactory {
public:
    static SpriteFactory* GetInstance();

    /// The packaged file of a picture: "single/abc.png" gives "abc.webp".
    static std::string GenResName(const std::string& name);
    /// `convert` passes the name of a single picture through `GenResName`.
    vorla::Sprite* Create(const std::string& name, bool convert) const;
    vorla::Sprite* CreateAuto(const std::string& name) const { return Create(name, true); }

private:
    SpriteFactory();
};

}  // namespace Common
