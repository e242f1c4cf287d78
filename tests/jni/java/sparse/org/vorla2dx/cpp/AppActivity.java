package org.vorla2dx.cpp;

import tavo.host.Calls;

/**
 * An older host activity: most methods are missing, some have another signature, some throw, and the
 * launch picture has no class at all.
 */
public final class AppActivity {
    private AppActivity() {}

    /** The game passes a version too. */
    public static void startPage(String page) { Calls.add("startPage", page); }

    public static int canPlayVideo() { throw new IllegalStateException("no video today"); }
    public static String getPackName() { throw new UnsupportedOperationException("no package"); }
    public static String getChannel() { return null; }
    public static void showBanner() { throw new RuntimeException("no banner"); }
    public static void submitscore(int score) {
        Calls.add("submitscore", score);
        throw new IllegalArgumentException("rank board offline");
    }
}
