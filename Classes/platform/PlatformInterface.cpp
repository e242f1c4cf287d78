#include "platform/PlatformInterface.h"

#include "engine/core/Console.h"
#include "platform/HostCall.h"

using namespace vorla;

void PlatformInterface::gotoRate() {
    hostcall::call("commentApp", "()V", {}, "commentApp error");
}

void PlatformInterface::openRankBoard() {
    const auto open = hostcall::find("openRank", "()V");
    console::log(open ? "openRank()" : "openRank error");
    if (open) open({});
}

void PlatformInterface::reportScore(int score) {
    if (hostcall::call("submitscore", "(I)V", {score}, "submitscore error"))
        console::log("submitscore %d", score);
}

void PlatformInterface::CloseApp() {
    hostcall::call("CloseApp", "()V", {}, "CloseApp error");
}

void PlatformInterface::removeLaunchImage() {
    if (const auto remove =
            Host::current().findStatic("org/vorla2dx/cpp/LaunchImage", "RemoveStartImage", "()V")) {
        remove({});
    } else {
        console::log("Can not find method RemoveStartImage...");
    }
}

void PlatformInterface::showBlackPanelMask(int value) {
    // Hosts define the method with this spelling.
    hostcall::call("showBlackPanelMak", "(I)V", {value}, "showBlackPanelMak error");
}
