package tavo.host;

/** The test's own native library, which makes every call that the game makes of its host. */
final class HostProbe {
    private HostProbe() {}

    /** Lines "name=result" for the calls that answer, then "log: line" for what was logged. UTF-8. */
    static native byte[] callAll();
}
