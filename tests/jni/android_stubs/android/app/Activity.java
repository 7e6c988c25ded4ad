package android.app;

import android.content.Context;
import android.os.Bundle;

/** Compile-time stand-in of Android's class, with only what the game's Java sources use. */
public class Activity extends Context {
    protected void onCreate(Bundle savedInstanceState) {}
    protected void onDestroy() {}
    public final void runOnUiThread(Runnable action) { action.run(); }
}
