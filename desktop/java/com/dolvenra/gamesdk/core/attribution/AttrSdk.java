package com.dolvenra.gamesdk.core.attribution;

import java.util.HashMap;
import java.util.TreeMap;
import org.velquorandis.desktop.Shell;

/** Attribution: events go to the log, and no campaign brought the player here. */
public final class AttrSdk {
    private AttrSdk() {}

    public static void trackEvent(String name) {
        Shell.log("Attribution: " + name);
    }

    public static void trackEvent(String name, HashMap<String, Object> parameters) {
        trackEvent(name + " " + new TreeMap<>(parameters));
    }

    public static String getAttrNetwork() {
        return "organic";
    }

    public static String getAttrCampaign() {
        return "none";
    }
}
