#include "shell/resources/ResourceNames.h"

#include "common/CommonHelper.h"
#include "engine/io/FileUtils.h"

namespace resnames {

std::string stemOf(const std::string& name) {
    return name.substr(0, name.rfind('.'));
}

std::string atlasMember(const std::string& group, int index) {
    return stemOf(group) + std::to_string(index) + ".plist";
}

bool isPattern(const std::string& name) {
    return name.find("%d") != name.npos;
}

std::vector<std::string> existingMembers(const std::string& group) {
    std::vector<std::string> members;
    for (int index = 0;; ++index) {
        // Names come from data files, so they are never used as printf formats.
        std::string member = isPattern(group)
                                 ? Common::CommonHelper::StringReplace(group, "%d", std::to_string(index))
                                 : atlasMember(group, index);
        if (!vorla::FileUtils::getInstance()->isFileExist(member)) return members;
        members.push_back(std::move(member));
    }
}

}  // namespace resnames
