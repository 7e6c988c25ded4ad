package com.tinrow.csjad;

import org.lovedrops.game.LoveDropsActivity;
import org.lovedrops.game.ads.AdNetwork;
import org.lovedrops.game.ads.AdNetworks;

/**
 * The "CSJ" network's bridge class, as the game's TtadManager names it: GetInstance hands out the
 * one object that takes the game's calls (game/ads/ttad_manager.cpp). Despite its name it is no
 * activity: it works on the game's activity.
 */
public class MainActivity {
    private static MainActivity instance;

    private final AdNetwork csj = AdNetworks.create("CSJ");
    private String rewardReceiver = "";

    public static synchronized MainActivity GetInstance(String receiver) {
        if (instance == null) instance = new MainActivity();
        instance.rewardReceiver = receiver;
        return instance;
    }

    public void Init(String appid, String splash, String banner600x500, String banner600x90,
                     String interaction, String information, String rewardH, String rewardV,
                     String fullScreenH, String fullScreenV) {
        csj.init(LoveDropsActivity.currentActivity, new String[] {appid, splash, banner600x500,
                 banner600x90, interaction, information, rewardH, rewardV, fullScreenH, fullScreenV});
    }

    public void Init_Banner600_90(int a, int b, int c, int d) { csj.prepare("banner 600x90"); }
    public void Init_Banner600_500(int l1, int l2, int a, int b, int c, int d) { csj.prepareRect(l1, l2); }
    public void Init_Interaction() { csj.prepare("interstitial"); }
    public void Init_VRewardVideo(String receiver) {
        rewardReceiver = receiver;
        csj.prepare("rewarded video");
    }
    public void Init_FkInformation() { csj.prepare("information"); }
    public void BannerloadExpressAd_600_90() { csj.show("banner 600x90"); }
    public void CloseBanner600_90() { csj.hide("banner 600x90"); }
    public void BannerloadExpressAd_600_500_custom() { csj.show("rect"); }
    public void CloseBanner600_500_custom() { csj.hide("rect"); }
    public void InteractionloadAd() { csj.show("interstitial"); }
    public void OkFKInformation() { csj.show("information"); }
    public void CloseFkInformation() { csj.hide("information"); }
    public void VRewardVideo() {
        final String receiver = rewardReceiver;
        csj.showRewardedVideo(() -> LoveDropsActivity.TestBackCall(receiver, ""));
    }
}
