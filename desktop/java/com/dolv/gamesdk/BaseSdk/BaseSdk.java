package com.dolv.gamesdk.BaseSdk;

import org.velquorandis.desktop.Worker;

/** The road by which events reach the game's engine thread. */
public final class BaseSdk {
    private BaseSdk() {}

    /** Has the engine thread run an event at a later tick. Events keep their order. */
    public static void send(Runnable event) {
        Worker.run(() -> nativeRunOnGLThread(event));
    }

    private static native void nativeRunOnGLThread(Runnable runnable);
}
