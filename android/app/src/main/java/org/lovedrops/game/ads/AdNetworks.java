package org.lovedrops.game.ads;

import android.app.Activity;
import android.util.Log;

/**
 * The ad networks of this build. The networks' SDKs are not part of this repository: a build
 * with them sets `-PadSdks=true` (android/README.md), which makes {@link #SDKS_ENABLED} true and
 * {@link #create} return the SDK adapters registered through {@link #register}; otherwise every
 * network only logs what it was asked, and a rewarded video is never earned.
 */
public final class AdNetworks {
    /** Filled by the build from the Gradle property adSdks (app/build.gradle). */
    public static boolean SDKS_ENABLED = false;

    /** Makes an SDK adapter for a network name ("GDT", "CSJ"). */
    public interface Factory {
        AdNetwork create();
    }

    private static final java.util.Map<String, Factory> factories = new java.util.HashMap<>();

    private AdNetworks() {}

    public static synchronized void register(String name, Factory factory) {
        factories.put(name, factory);
    }

    public static synchronized AdNetwork create(String name) {
        Factory factory = factories.get(name);
        if (SDKS_ENABLED && factory != null) return factory.create();
        return new LoggingNetwork(name);
    }

    /** Stands in for a network whose SDK is not in this build. */
    static final class LoggingNetwork implements AdNetwork {
        private final String tag;

        LoggingNetwork(String name) { tag = "ads " + name; }

        @Override public void init(Activity activity, String[] unitIds) { Log.i(tag, "init, " + unitIds.length + " units"); }
        @Override public void prepare(String unit) { Log.i(tag, "prepare " + unit); }
        @Override public void prepareRect(int l1, int l2) { Log.i(tag, "prepare rect " + l1 + ", " + l2); }
        @Override public void show(String unit) { Log.i(tag, "show " + unit); }
        @Override public void hide(String unit) { Log.i(tag, "hide " + unit); }
        @Override public void showRewardedVideo(Runnable earned) { Log.i(tag, "rewarded video: no SDK, never earned"); }
    }
}
