package org.lovedrops.game;

import org.lovedrops.test.Recorder;

/**
 * Stand-in of the game's activity with the "GDT" network it embeds: records each call and,
 * after ShowReward, reports the finished video from a thread of its own, as the SDK does.
 */
public class LoveDropsActivity {
    private static final String NAME = "LoveDropsActivity";
    public static LoveDropsActivity currentActivity = new LoveDropsActivity();

    /** The game's message entry point, registered by the engine. */
    public static native void TestBackCall(String receiver, String argument);

    private String rewardReceiver = "";

    public void Init(String appId, String banner, String inters, String video, String nativeAd) {
        Recorder.record(NAME, "Init", appId, banner, inters, video, nativeAd);
    }
    public void InitBanner() { Recorder.record(NAME, "InitBanner"); }
    public void InitRward(String receiver) {
        rewardReceiver = receiver;
        Recorder.record(NAME, "InitRward", receiver);
    }
    public void InitNativeFK(int l1, int l2, int a, int b, int c, int d) {
        Recorder.record(NAME, "InitNativeFK", l1, l2, a, b, c, d);
    }
    public void InitInters() { Recorder.record(NAME, "InitInters"); }
    public void ShowBanner() { Recorder.record(NAME, "ShowBanner"); }
    public void HidBanner() { Recorder.record(NAME, "HidBanner"); }
    public void ShowInters() { Recorder.record(NAME, "ShowInters"); }
    public void ShowNativeFK() { Recorder.record(NAME, "ShowNativeFK"); }
    public void HidNativeFK() { Recorder.record(NAME, "HidNativeFK"); }
    public void InitNative() { Recorder.record(NAME, "InitNative"); }
    public void ShowNative() { Recorder.record(NAME, "ShowNative"); }
    public void HidNative() { Recorder.record(NAME, "HidNative"); }
    public void ShowReward() {
        Recorder.record(NAME, "ShowReward");
        final String receiver = rewardReceiver;
        Recorder.later(50, () -> TestBackCall(receiver, ""));
    }
    public void makeToast(String text) { Recorder.record(NAME, "makeToast", text); }
}
