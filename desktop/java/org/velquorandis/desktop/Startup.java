package org.velquorandis.desktop;

import com.dolvenra.gamesdk.core.ad.AdSdk;
import com.dolvenra.gamesdk.core.firebase.FirebaseSdk;
import org.velquorandis.tools.BillingManager;

/** Loads the game's library and starts the services, whose first events wait for the first tick. */
public final class Startup {
    private Startup() {}

    /** The launcher sees an exception as no answer. */
    public static boolean start() {
        System.loadLibrary("velquorandis");
        BillingManager.queryInAppProductList();
        AdSdk.initAds();
        FirebaseSdk.fetchRemoteConfig();
        Worker.waitUntilIdle();
        return true;
    }
}
