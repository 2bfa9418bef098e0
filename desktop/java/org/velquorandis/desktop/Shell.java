package org.velquorandis.desktop;

/**
 * What the desktop draws above the game. The launcher registers these natives; all but {@code log}
 * and {@code warn} belong to the engine thread. A sheet's name is that of its node, by which
 * scripts find it.
 */
public final class Shell {
    /** Is told once how a sheet was closed. */
    public interface Answer {
        void give(boolean yes);
    }

    private Shell() {}

    public static native void log(String line);

    /** For a file that is damaged or in the way, as the game warns of its own. */
    public static native void warn(String line);

    public static native void toast(String text);

    /** A toast that waits for the end of the song, and for the toasts before it. */
    public static native void announce(String text);

    /** Returns whether the text is on the clipboard. */
    public static native boolean copy(String text);

    /** Answers yes when the ad has run to its end. */
    public static native void showAd(String name, String title, String text, Answer answer);

    public static native void ask(String name, String title, String question, String note,
        String yes, String no, Answer answer);

    public static native void showBanner(boolean visible);

    /** In design points; 0 while there is no banner. */
    public static native float bannerHeight();
}
