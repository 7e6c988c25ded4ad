package android.os;

/** Compile-time stand-in of Android's class, with only what the game's Java sources use. */
public final class Bundle {}
