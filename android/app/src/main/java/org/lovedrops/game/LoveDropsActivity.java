package org.lovedrops.game;

import android.os.Bundle;
import android.widget.Toast;

import org.libsdl.app.SDLActivity;
import org.lovedrops.game.ads.AdNetwork;
import org.lovedrops.game.ads.AdNetworks;

/**
 * The game's activity: SDL's activity, which runs the game loop in libmain.so, and the app's
 * native part for the game's "GDT" bridge. The game reads {@link #currentActivity} and calls the
 * ad methods below by name (game/ads/gdt_ad.cpp); the network reports a finished rewarded video
 * through {@link #TestBackCall}, from whatever thread its SDK calls back on.
 */
public class LoveDropsActivity extends SDLActivity {
    /** The running activity, read by the game as the static field "currentActivity". */
    public static LoveDropsActivity currentActivity;

    /** Sends the game's message TestBackCall to its scene object `receiver` (registered by the game). */
    public static native void TestBackCall(String receiver, String argument);

    private final AdNetwork gdt = AdNetworks.create("GDT");
    private String rewardReceiver = "";

    static {
        AdNetworks.SDKS_ENABLED = BuildConfig.AD_SDKS;
    }

    @Override
    protected void onCreate(Bundle savedInstanceState) {
        currentActivity = this;
        super.onCreate(savedInstanceState);
    }

    @Override
    protected void onDestroy() {
        if (currentActivity == this) currentActivity = null;
        super.onDestroy();
    }

    @Override
    protected String[] getLibraries() {
        return new String[] {"SDL2", "SDL2_image", "SDL2_mixer", "SDL2_ttf", "main"};
    }

    public void Init(String appId, String bannerId, String intersId, String videoId, String nativeId) {
        gdt.init(this, new String[] {appId, bannerId, intersId, videoId, nativeId});
    }

    public void InitBanner() { gdt.prepare("banner"); }
    public void InitRward(String receiver) {
        rewardReceiver = receiver;
        gdt.prepare("rewarded video");
    }
    public void InitNativeFK(int l1, int l2, int a, int b, int c, int d) {
        gdt.prepareRect(l1, l2);
    }
    public void InitInters() { gdt.prepare("interstitial"); }
    public void InitNative() { gdt.prepare("native"); }
    public void ShowBanner() { gdt.show("banner"); }
    public void HidBanner() { gdt.hide("banner"); }
    public void ShowInters() { gdt.show("interstitial"); }
    public void ShowNativeFK() { gdt.show("rect"); }
    public void HidNativeFK() { gdt.hide("rect"); }
    public void ShowNative() { gdt.show("native"); }
    public void HidNative() { gdt.hide("native"); }
    public void ShowReward() {
        final String receiver = rewardReceiver;
        gdt.showRewardedVideo(() -> TestBackCall(receiver, ""));
    }

    /** A short system notice (the back key's "press again to quit"). */
    public void makeToast(final String text) {
        runOnUiThread(() -> Toast.makeText(this, text, Toast.LENGTH_SHORT).show());
    }
}
