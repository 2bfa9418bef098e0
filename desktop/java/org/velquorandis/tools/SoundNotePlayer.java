package org.velquorandis.tools;

/** The game plays its notes itself; a player on the Java side would report through this. */
public final class SoundNotePlayer {
    private SoundNotePlayer() {}

    public static native void onPreloadCompleted();
}
