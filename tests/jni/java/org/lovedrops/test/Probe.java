package org.lovedrops.test;

/** Members of every kind the bridge converts, and a few that misbehave. */
public class Probe {
    public static int answer = 42;
    public static long big = 1L << 40;
    public static boolean ready = true;
    public static String greeting = "你好 🌸";
    public static Probe shared = new Probe("shared");
    public static Probe nobody = null;
    public int notStatic = 1;

    private final String label;

    public Probe(String label) { this.label = label; }

    public static String echo(String text, int i, long l, float f, boolean b) {
        return text + "|" + i + "|" + l + "|" + f + "|" + b;
    }
    public static Probe make(String label) { return new Probe(label); }
    public static String labelOf(Probe probe) { return probe == null ? "null" : probe.label; }
    public static long twice(long value) { return 2 * value; }
    public static float half(float value) { return value / 2; }
    public static boolean not(boolean value) { return !value; }
    public static void boom() { throw new IllegalStateException("boom"); }
    public static String throwsChecked() throws Exception { throw new Exception("checked"); }

    public String label() { return label; }
    public int length(String text) { return text.codePointCount(0, text.length()); }
}
