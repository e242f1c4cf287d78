package com.dravonic.xogame.decompressiongame.protocol;

import tavo.host.Calls;

/** The game hall's side of the bridge. */
public final class JniCommunicator {
    private JniCommunicator() {}

    public static native void nativeInvokeGame(String json);

    public static void invokeXoGame(String json) {
        Calls.add("invokeXoGame", json);
    }
}
