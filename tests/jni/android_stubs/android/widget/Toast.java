package android.widget;

import android.content.Context;

/** Compile-time stand-in of Android's class, with only what the game's Java sources use. */
public class Toast {
    public static final int LENGTH_SHORT = 0;
    public static Toast makeText(Context context, CharSequence text, int duration) { return new Toast(); }
    public void show() {}
}
