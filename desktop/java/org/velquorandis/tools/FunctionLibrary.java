package org.velquorandis.tools;

import org.velquorandis.desktop.Config;
import org.velquorandis.desktop.Shell;
import org.velquorandis.desktop.Worker;

/** Facts about the device, and its toasts, sharing and rating. */
public final class FunctionLibrary {
    private FunctionLibrary() {}

    public static void initAndroidData(int width, int height) {
        // The first screen is laid out next, and needs the answer.
        Worker.runAndWait(() -> setTopNotchHeight(Integer.parseInt(Config.text("notch"))));
    }

    public static boolean isSupportAdDevice() {
        return true;
    }

    public static String getVersionName() {
        return Config.text("version");
    }

    public static boolean isInDebugModel() {
        return Config.isOn("debug");
    }

    public static void doRate() {
        Shell.toast("Thank you! The desktop has no store page to open.");
    }

    public static void doShareText(String text) {
        Shell.toast(Shell.copy(text) ? "Copied to the clipboard" : "The clipboard is unavailable");
    }

    public static void doAlert(String text) {
        Shell.toast(text);
    }

    private static native void setTopNotchHeight(int height);
}
