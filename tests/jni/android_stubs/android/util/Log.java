package android.util;

/** Compile-time stand-in of Android's class, with only what the game's Java sources use. */
public final class Log {
    public static int i(String tag, String message) { return 0; }
}
