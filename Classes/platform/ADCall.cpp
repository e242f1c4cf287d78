/*
 * Passes the game's ad requests on to the Java host and brings back its answers. Each request
 * names a Java method and a JNI signature, and the arguments in the braces have to match that
 * signature in number and type. Plain commands go through `hostcall::call` with a message of their
 * own for failure. Questions, and the command that plays a video, go through `tracedCall`, which
 * looks the method up itself and logs the outcome. No state is kept here between calls.
 */
#include "platform/ADCall.h"

#include "engine/core/Console.h"
#include "engine/scene/Director.h"
#include "platform/HostCall.h"

using namespace vorla;

namespace {

constexpr Size kNativeAdSize{860, 489};

/// The video and switch calls trace every attempt on the console.
int tracedCall(const char* method, const char* signature, const char* foundLine = "jni:运行⁄",
               const char* missingLine = "jni:未找到⁄") {
    // The lookup can come back empty; then nothing is invoked and the answer is 0, which callers
    // read the same way as a "no" from the host.
    const auto found = hostcall::find(method, signature);
    console::log("%s", found ? foundLine : missingLine);
    const int result = found ? hostcall::resultAs<int>(found({})) : 0;
    console::log("jni-java 运行结束");
    return result;
}

}  // namespace

// Created on the first call and never deleted. The other methods are static, so they work without
// it.
ADCall* ADCall::getInstance() {
    static auto* instance = new ADCall;
    return instance;
}

void ADCall::showBanner() {
    hostcall::call("showBanner", "()V", {}, "showBanner error");
}

void ADCall::hideBanner() {
    hostcall::call("hideBanner", "()V", {}, "hideBanner error");
}

void ADCall::hideFullAd() {
    hostcall::call("hideFullAd", "()V", {}, "hideFullAd error");
}

void ADCall::showFullPost() {
    hostcall::call("showFullPost", "()V", {}, "showFullPost error");
}

void ADCall::showFullScreenADDirectly(int moment) {
    hostcall::call("showFullScreenADDirectly", "(I)V", {moment}, "showFullScreenADDirectly error");
}

int ADCall::canplayvedio() {
    return tracedCall("canPlayVideo", "()I");
}

// Shares the traced path for its log lines; the returned number means nothing here and is dropped.
void ADCall::playvedio() {
    tracedCall("playVideo", "()V");
}

int ADCall::canPlayNativeAd() {
    return tracedCall("canPlayNativeAd", "()I", "jni:canPlayNativeAd run⁄", "jni:canPlayNativeAd not fond⁄");
}

void ADCall::playNativeAd(int width, int height, int x, int y) {
    hostcall::call("playNativeAd", "(IIII)V", {width, height, x, y}, "playNativeAd not fond");
}

// Scales design units to pixels, with the fractions cut off. With both scales 0.5, a viewport that
// starts at y 100 and the corner (100, 200), the ad is 430 by 244 at x 50, y 200.
void ADCall::playNativeAdAt(Vec2 corner) {
    const View& view = *Director::getInstance()->getView();
    playNativeAd(static_cast<int>(view.getScaleX() * kNativeAdSize.width),
                 static_cast<int>(view.getScaleY() * kNativeAdSize.height),
                 static_cast<int>(view.getScaleX() * corner.x),
                 static_cast<int>(view.getScaleY() * corner.y + view.getViewPortRect().minY()));
}

void ADCall::hideNativeAd() {
    hostcall::call("nativeAdHide", "()V", {}, "nativeAdHide not fond");
}

int ADCall::getNativeWithBanner() {
    return tracedCall("getNativeWithBanner", "()I");
}

int ADCall::getNativeWithNgs() {
    return tracedCall("getNativeWithNgs", "()I");
}

int ADCall::getDevAdSwitch() {
    return tracedCall("getDevAdSwitch", "()I");
}

void ADCall::decAdClick() {
    hostcall::call("decAdClick", "()V", {}, "decAdClick not fond");
}
