package org.lovedrops.test;

import java.util.ArrayList;
import java.util.List;

/** What the stand-ins of the app's native part were asked, in the desktop native part's log format. */
public final class Recorder {
    private static final List<String> calls = new ArrayList<>();
    private static final List<Thread> callbacks = new ArrayList<>();

    private Recorder() {}

    /** Records "Owner.method(a, b)". */
    public static synchronized void record(String owner, String method, Object... args) {
        StringBuilder line = new StringBuilder(owner).append('.').append(method).append('(');
        for (int i = 0; i < args.length; ++i) line.append(i > 0 ? ", " : "").append(args[i]);
        calls.add(line.append(')').toString());
    }

    /** Every call recorded so far, oldest first; the record is empty afterwards. */
    public static synchronized String[] take() {
        String[] taken = calls.toArray(new String[0]);
        calls.clear();
        return taken;
    }

    /** The same, one call a line, for callers that read text only. */
    public static String takeLines() {
        return String.join("\n", take());
    }

    /** Runs `report` on a thread of its own after `millis`, as an ad SDK reports a finished video. */
    public static synchronized void later(long millis, Runnable report) {
        Thread thread = new Thread(() -> {
            try {
                Thread.sleep(millis);
            } catch (InterruptedException stopped) {
                return;
            }
            report.run();
        }, "ad-sdk-callback");
        thread.start();
        callbacks.add(thread);
    }

    /** Waits for every callback thread started so far. */
    public static void joinCallbacks() throws InterruptedException {
        List<Thread> started;
        synchronized (Recorder.class) {
            started = new ArrayList<>(callbacks);
            callbacks.clear();
        }
        for (Thread thread : started) thread.join();
    }
}
