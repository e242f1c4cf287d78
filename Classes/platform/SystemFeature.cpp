#include "platform/SystemFeature.h"

#include "platform/HostCall.h"

namespace Common {

namespace {

std::string askText(const char* method) {
    const auto result = hostcall::call(method, "()Ljava/lang/String;");
    return result ? hostcall::resultAs<std::string>(*result) : "";
}

}  // namespace

void SystemFeature::GameExit() {
    hostcall::call("openQuitAlert", "()V");
}

void SystemFeature::moreGame() {
    hostcall::call("moreGame", "()V");
}

std::string SystemFeature::getPackageName() {
    return askText("getPackName");
}

std::string SystemFeature::getChannelCode() {
    return askText("getChannel");
}

std::string SystemFeature::getVerCode() {
    return askText("getVerCode");
}

}  // namespace Common
