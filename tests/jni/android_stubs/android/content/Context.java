package android.content;

/** Compile-time stand-in of Android's class, with only what the game's Java sources use. */
public class Context {}
