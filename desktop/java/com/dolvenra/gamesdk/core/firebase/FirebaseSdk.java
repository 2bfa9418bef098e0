package com.dolvenra.gamesdk.core.firebase;

import android.os.Bundle;
import com.dolv.gamesdk.BaseSdk.BaseSdk;
import com.dolvenra.gamesdk.engineadapter.EngineAdapter;
import org.velquorandis.desktop.Config;
import org.velquorandis.desktop.Shell;

/** Analytics, which go to the log, and remote configuration, which is the "remote." settings. */
public final class FirebaseSdk {
    private FirebaseSdk() {}

    public static void fetchRemoteConfig() {
        BaseSdk.send(() -> EngineAdapter.onRemoteConfigLoadedNative(true));
    }

    public static String getStringRemoteConfig(String key) {
        return Config.text("remote." + key);
    }

    public static int getIntRemoteConfig(String key) {
        return (int) getDoubleRemoteConfig(key);
    }

    public static double getDoubleRemoteConfig(String key) {
        String text = getStringRemoteConfig(key);
        return text.matches("-?\\d+(\\.\\d+)?") ? Double.parseDouble(text) : 0;
    }

    public static boolean getBooleanRemoteConfig(String key) {
        return Boolean.parseBoolean(getStringRemoteConfig(key));
    }

    public static boolean getRemoteConfigUpdateStatus() {
        return true;
    }

    /** Nobody is told apart from anybody else. */
    public static String getUserPseudoId() {
        return "desktop";
    }

    public static void setUserProperty(String name, String value) {
        Shell.log("Analytics: user property " + name + "=" + value);
    }

    public static void logEvent(String name) {
        Shell.log("Analytics: " + name);
    }

    public static void logEvent(String name, Bundle parameters) {
        logEvent(name + " " + parameters);
    }
}
