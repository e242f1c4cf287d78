/*
 * Turns a pressed node into a readable path for the statistics and plays the click sound. The path
 * grows upwards from the sender through its parents and is cut at a picture extension before it is
 * sent.
 */
#include "shell/widgets/ReportButtonClick.h"

#include "common/VoiceControl.h"
#include "engine/scene/Node.h"
#include "platform/StatisticsIntegration.h"
#include "platform/UpdateCtrl.h"

using namespace vorla;

namespace {

std::string namePathOf(const Node& node) {
    std::string path = node.getName();
    std::string lastTaken = path;
    for (const Node* above = node.getParent(); above; above = above->getParent()) {
        // Compares with the last name taken, so unnamed nodes between two equal names do not let
        // the repeat in. Scene, Panel, an unnamed node, Panel and ok.png give
        // "Scene/Panel/ok.png".
        if (above->getName().empty() || above->getName() == lastTaken) continue;
        lastTaken = above->getName();
        path.insert(0, lastTaken + "/");
    }
    return path;
}

/// Many widgets are named after their picture.
std::string cutAtPictureExtension(const std::string& path) {
    for (const char* extension : {".png", ".webp", ".pvr", ".jpg", ".jpeg"}) {
        if (const std::size_t at = path.find(extension); at != path.npos) return path.substr(0, at);
    }
    return path;
}

}  // namespace

void ReportButtonClick(Ref* sender, int versionCode) {
    const auto* node = dynamic_cast<Node*>(sender);
    // A cast of null gives null, so one test covers both cases.
    if (!node) return;
    if (versionCode == 0) versionCode = Common::UpdateCtrl::getInstance()->getLastVersionCode();
    Common::StatisticsIntegration::ButtonClickStatistics(cutAtPictureExtension(namePathOf(*node)),
                                                         versionCode);
}

void playClickSound() {
    VoiceControl::shared()->playEffect("wav/menubutton.mp3", false, 1.0f);
}
