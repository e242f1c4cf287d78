package org.vorla2dx.cpp;

import tavo.host.Calls;

/** The launch picture. */
public final class LaunchImage {
    private LaunchImage() {}

    public static void RemoveStartImage() { Calls.add("RemoveStartImage"); }
}
