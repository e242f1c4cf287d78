package org.vorla2dx.cpp;

import tavo.host.Calls;

/** A host activity that has every method the game calls, and notes each call. */
public final class AppActivity {
    private AppActivity() {}

    public static void startPage(String page, int version) { Calls.add("startPage", page, version); }
    public static void endPage(String page, int version) { Calls.add("endPage", page, version); }
    public static void countEvent(String event, int version) { Calls.add("countEvent", event, version); }
    public static void buttonEvent(String path, int version) { Calls.add("buttonEvent", path, version); }
    public static void commitEvent(String event, String value, boolean calculate, int version) {
        Calls.add("commitEvent", event, value, calculate, version);
    }
    public static void startLevel(int level, int version) { Calls.add("startLevel", level, version); }
    public static void finishLevel(int level, int version) { Calls.add("finishLevel", level, version); }
    public static void failLevel(int level, int version) { Calls.add("failLevel", level, version); }
    public static void levelStar(int level, int stars, int version) { Calls.add("levelStar", level, stars, version); }
    public static void levelWinTime(int level, int bucket, int version) {
        Calls.add("levelWinTime", level, bucket, version);
    }
    public static void levelFailTime(int level, int bucket, int version) {
        Calls.add("levelFailTime", level, bucket, version);
    }
    public static void quitLevel(int level, int version) { Calls.add("quitLevel", level, version); }
    public static void fuhuo(int level, int version) { Calls.add("fuhuo", level, version); }
    public static void shootBallNumber(int a, int b, int version) { Calls.add("shootBallNumber", a, b, version); }
    public static void appUpdate(int state, int version) { Calls.add("appUpdate", state, version); }
    public static void exchangeCode(String code) { Calls.add("exchangeCode", code); }

    public static void openQuitAlert() { Calls.add("openQuitAlert"); }
    public static void moreGame() { Calls.add("moreGame"); }
    public static String getPackName() { Calls.add("getPackName"); return "com.tavo.\u6e38\u620f\uD83D\uDE00"; }
    public static String getChannel() { Calls.add("getChannel"); return "store"; }
    public static String getVerCode() { Calls.add("getVerCode"); return "37"; }

    public static void commentApp() { Calls.add("commentApp"); }
    public static void openRank() { Calls.add("openRank"); }
    public static void submitscore(int score) { Calls.add("submitscore", score); }
    public static void CloseApp() { Calls.add("CloseApp"); }
    public static void showBlackPanelMak(int value) { Calls.add("showBlackPanelMak", value); }

    public static void hideFullAd() { Calls.add("hideFullAd"); }
    public static void hideBanner() { Calls.add("hideBanner"); }
    public static void showBanner() { Calls.add("showBanner"); }
    public static void playVideo() { Calls.add("playVideo"); }
    public static int canPlayVideo() { Calls.add("canPlayVideo"); return 1; }
    public static int canPlayNativeAd() { Calls.add("canPlayNativeAd"); return 3; }
    public static void playNativeAd(int width, int height, int x, int y) {
        Calls.add("playNativeAd", width, height, x, y);
    }
    public static void nativeAdHide() { Calls.add("nativeAdHide"); }
    public static void showFullScreenADDirectly(int moment) { Calls.add("showFullScreenADDirectly", moment); }
    public static int getNativeWithBanner() { Calls.add("getNativeWithBanner"); return 4; }
    public static int getNativeWithNgs() { Calls.add("getNativeWithNgs"); return 5; }
    public static int getDevAdSwitch() { Calls.add("getDevAdSwitch"); return 6; }
    public static void decAdClick() { Calls.add("decAdClick"); }
    public static void showFullPost() { Calls.add("showFullPost"); }
}
