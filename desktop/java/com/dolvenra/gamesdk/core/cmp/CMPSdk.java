package com.dolvenra.gamesdk.core.cmp;

import com.dolv.gamesdk.BaseSdk.BaseSdk;
import com.dolvenra.gamesdk.engineadapter.EngineAdapter;
import org.velquorandis.desktop.Config;
import org.velquorandis.desktop.Shell;

/** The sample consent form, for a player who counts as living in a consent country. */
public final class CMPSdk {
    private static final int NO_ADS = 0;
    private static final int ALL_ADS = 3;

    private static int adLevel = NO_ADS;

    private CMPSdk() {}

    public static boolean isGDPRCountry() {
        return Config.isOn("consent");
    }

    public static void startGDPR() {
        Shell.ask("consent", "Your privacy", "Allow personalised ads?",
            "This form is a sample.\nNo data leaves your computer.", "Accept", "Decline",
            accepted -> BaseSdk.send(() -> report(accepted)));
    }

    public static void updateGDPR() {
        startGDPR();
    }

    /** What the player has allowed in this run. */
    public static int getAdLevels() {
        return adLevel;
    }

    private static void report(boolean accepted) {
        adLevel = accepted ? ALL_ADS : NO_ADS;
        EngineAdapter.onGDPRShowedNative(accepted, adLevel);
    }
}
