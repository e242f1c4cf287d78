// A native library for the Java host test. It reaches the host through the same JNI host as libtavo.so,
// and makes each call that the game makes of its host, with arguments that tell the calls apart.

#include <jni.h>

#include <string>

#include "engine/core/Console.h"
#include "engine/host/JniHost.h"
#include "platform/ADCall.h"
#include "platform/PlatformInterface.h"
#include "platform/StatisticsIntegration.h"
#include "platform/SystemFeature.h"

using namespace vorla;
using namespace Common;

namespace {

/// The answers, in a fixed order.
std::string answers() {
    std::string lines;
    const auto answer = [&](const char* name, const std::string& value) {
        lines += std::string(name) + "=" + value + "\n";
    };

    // The emoji lies outside the basic plane: four bytes in UTF-8, but two UTF-16 units in a Java
    // string. A conversion that took the bytes for JNI's modified UTF-8 would spoil it. SceneEnter
    // and SceneExit share 120, and the numbers then rise by one to 135, so a mixed-up call shows.
    StatisticsIntegration::SceneEnter("地图😀", 120);
    StatisticsIntegration::SceneExit("map", 120);
    StatisticsIntegration::CountStatistics("count", 121);
    StatisticsIntegration::ButtonClickStatistics("map/start", 122);
    StatisticsIntegration::CalcStatistics("coins", "30", 123);
    StatisticsIntegration::CalcStatistics("shots", 7, 124);
    StatisticsIntegration::CalcStatisticsStr("name", "text", 125);
    StatisticsIntegration::LevelStart(12, 126);
    StatisticsIntegration::LevelOver(12, true, 127);
    StatisticsIntegration::LevelOver(12, false, 128);
    StatisticsIntegration::LevelStar(12, 3, 129);
    StatisticsIntegration::LevelWinTime(12, 4, 130);
    StatisticsIntegration::LevelFailTime(12, 5, 131);
    StatisticsIntegration::LevelQuit(12, 132);
    StatisticsIntegration::fuhuo(12, 133);
    StatisticsIntegration::shootBallNumber(8, 9, 134);
    StatisticsIntegration::appUpdate(1, 135);
    StatisticsIntegration::PromoCode("CODE");

    SystemFeature::GameExit();
    SystemFeature::moreGame();
    answer("getPackageName", SystemFeature::getPackageName());
    answer("getChannelCode", SystemFeature::getChannelCode());
    answer("getVerCode", SystemFeature::getVerCode());

    PlatformInterface::gotoRate();
    PlatformInterface::openRankBoard();
    PlatformInterface::reportScore(1500);
    PlatformInterface::CloseApp();
    PlatformInterface::removeLaunchImage();
    PlatformInterface::showBlackPanelMask(2);

    ADCall::hideFullAd();
    ADCall::hideBanner();
    ADCall::showBanner();
    ADCall::playvedio();
    // The results are held in variables so that the calls keep one unbroken sequence; their lines
    // are added after the last call.
    const int video = ADCall::canplayvedio();
    const int nativeAd = ADCall::canPlayNativeAd();
    ADCall::playNativeAd(860, 489, 10, 20);
    ADCall::hideNativeAd();
    ADCall::showFullScreenADDirectly(1);
    const int withBanner = ADCall::getNativeWithBanner();
    const int withNgs = ADCall::getNativeWithNgs();
    const int devSwitch = ADCall::getDevAdSwitch();
    ADCall::decAdClick();
    ADCall::showFullPost();

    answer("canplayvedio", std::to_string(video));
    answer("canPlayNativeAd", std::to_string(nativeAd));
    answer("getNativeWithBanner", std::to_string(withBanner));
    answer("getNativeWithNgs", std::to_string(withNgs));
    answer("getDevAdSwitch", std::to_string(devSwitch));
    return lines;
}

}  // namespace

extern "C" {

JNIEXPORT jint JNI_OnLoad(JavaVM* machine, void*) {
    // Java can call callAll only once the library is loaded, so the host is in place before the
    // first call.
    Host::install(std::make_unique<JniHost>(machine));
    return JNI_VERSION_1_6;
}

JNIEXPORT jbyteArray Java_tavo_host_HostProbe_callAll(JNIEnv* env, jclass) {
    std::string logged;
    // The sink writes to a local string by reference, so it must be replaced before this function
    // returns.
    console::setSink(
        [&](console::Level, std::string_view line) { logged.append("log: ").append(line) += '\n'; });
    // logged is passed by reference and joined after answers() has run, so the lines logged during
    // the calls are included, behind the answers.
    const std::string text = answers() + logged;
    console::setSink({});

    // Bytes carry the UTF-8 text as it is, while NewStringUTF would expect the modified form. On
    // failure the array is null and an OutOfMemoryError is pending, which Java throws on return.
    jbyteArray bytes = env->NewByteArray(static_cast<jsize>(text.size()));
    if (bytes)
        env->SetByteArrayRegion(bytes, 0, static_cast<jsize>(text.size()),
                                reinterpret_cast<const jbyte*>(text.data()));
    return bytes;
}
}
