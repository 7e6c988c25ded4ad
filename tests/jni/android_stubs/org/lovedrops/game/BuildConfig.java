package org.lovedrops.game;

/** Compile-time stand-in of the class Gradle generates from app/build.gradle. */
public final class BuildConfig {
    public static final boolean AD_SDKS = false;
}
