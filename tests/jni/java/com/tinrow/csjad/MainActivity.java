package com.tinrow.csjad;

import org.lovedrops.game.LoveDropsActivity;
import org.lovedrops.test.Recorder;

/**
 * Stand-in of the "CSJ" network's bridge class: GetInstance hands out its one object, which
 * records each call and reports a finished video from a thread of its own after VRewardVideo.
 */
public class MainActivity {
    private static final String NAME = "MainActivity";
    private static final MainActivity instance = new MainActivity();
    private String rewardReceiver = "";

    public static MainActivity GetInstance(String receiver) {
        Recorder.record(NAME, "GetInstance", receiver);
        instance.rewardReceiver = receiver;
        return instance;
    }

    public void Init(String appid, String splash, String banner600x500, String banner600x90,
                     String interaction, String information, String rewardH, String rewardV,
                     String fullScreenH, String fullScreenV) {
        Recorder.record(NAME, "Init", appid, splash, banner600x500, banner600x90, interaction,
                        information, rewardH, rewardV, fullScreenH, fullScreenV);
    }
    public void Init_Banner600_90(int a, int b, int c, int d) {
        Recorder.record(NAME, "Init_Banner600_90", a, b, c, d);
    }
    public void Init_Banner600_500(int l1, int l2, int a, int b, int c, int d) {
        Recorder.record(NAME, "Init_Banner600_500", l1, l2, a, b, c, d);
    }
    public void Init_Interaction() { Recorder.record(NAME, "Init_Interaction"); }
    public void Init_VRewardVideo(String receiver) {
        rewardReceiver = receiver;
        Recorder.record(NAME, "Init_VRewardVideo", receiver);
    }
    public void BannerloadExpressAd_600_90() { Recorder.record(NAME, "BannerloadExpressAd_600_90"); }
    public void CloseBanner600_90() { Recorder.record(NAME, "CloseBanner600_90"); }
    public void BannerloadExpressAd_600_500_custom() {
        Recorder.record(NAME, "BannerloadExpressAd_600_500_custom");
    }
    public void CloseBanner600_500_custom() { Recorder.record(NAME, "CloseBanner600_500_custom"); }
    public void InteractionloadAd() { Recorder.record(NAME, "InteractionloadAd"); }
    public void VRewardVideo() {
        Recorder.record(NAME, "VRewardVideo");
        final String receiver = rewardReceiver;
        Recorder.later(50, () -> LoveDropsActivity.TestBackCall(receiver, ""));
    }
    public void Init_FkInformation() { Recorder.record(NAME, "Init_FkInformation"); }
    public void OkFKInformation() { Recorder.record(NAME, "OkFKInformation"); }
    public void CloseFkInformation() { Recorder.record(NAME, "CloseFkInformation"); }
    public void makeToast(String text) { Recorder.record(NAME, "makeToast", text); }
}
