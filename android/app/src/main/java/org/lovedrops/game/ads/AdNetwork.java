package org.lovedrops.game.ads;

import android.app.Activity;

/** One ad network as the game's bridges use it: prepare units, show and hide them, play rewarded videos. */
public interface AdNetwork {
    void init(Activity activity, String[] unitIds);
    void prepare(String unit);
    /** The rectangle ad's layout integers (L1, L2), worked out by the game from the screen size. */
    void prepareRect(int l1, int l2);
    void show(String unit);
    void hide(String unit);
    /** Plays a rewarded video; `earned` runs (on any thread) exactly when the player earned it. */
    void showRewardedVideo(Runnable earned);
}
