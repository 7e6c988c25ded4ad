package org.libsdl.app;

import android.app.Activity;

/** Compile-time stand-in of SDL's activity (SDL2's android-project), with what the game overrides. */
public class SDLActivity extends Activity {
    protected String[] getLibraries() { return new String[0]; }
}
