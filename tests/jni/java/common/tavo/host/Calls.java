package tavo.host;

import java.util.ArrayList;
import java.util.List;

/** What the game asked of the host, in order, each as "method(argument, ...)". */
public final class Calls {
    private static final List<String> calls = new ArrayList<>();
    private static final List<String> threads = new ArrayList<>();

    private Calls() {}

    public static synchronized void add(String method, Object... arguments) {
        StringBuilder call = new StringBuilder(method).append('(');
        for (int i = 0; i < arguments.length; ++i) {
            call.append(i > 0 ? ", " : "").append(arguments[i]);
        }
        calls.add(call.append(')').toString());
        threads.add(Thread.currentThread().getName());
    }

    /** Empties the record. */
    public static synchronized List<String> take() {
        List<String> taken = new ArrayList<>(calls);
        calls.clear();
        threads.clear();
        return taken;
    }

    /** The names of the threads that made the calls since the last `take`. */
    public static synchronized List<String> threads() {
        return new ArrayList<>(threads);
    }
}
