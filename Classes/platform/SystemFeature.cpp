#include "platform/SystemFeature.h"

#include "platform/HostCall.h"

namespace Common {

namespace {

std::string askText(const char* method, const char* missingLine) {
    const auto result = hostcall::call(method, "()Ljava/lang/String;", {}, missingLine);
    return result ? hostcall::resultAs<std::string>(*result) : "";
}

}  // namespace

void SystemFeature::GameExit() {
    hostcall::call("openQuitAlert", "()V", {}, "openQuitAlert error");
}

void SystemFeature::moreGame() {
    hostcall::call("moreGame", "()V", {}, "moreGame error");
}

std::string SystemFeature::getPackageName() {
    return askText("getPackName", "getPackName error");
}

std::string SystemFeature::getChannelCode() {
    return askText("getChannel", "getChannel error");
}

std::string SystemFeature::getVerCode() {
    return askText("getVerCode", "getVerCode error");
}

}  // namespace Common
