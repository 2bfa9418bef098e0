package org.velquorandis.desktop;

/** The launcher's settings, which it hands over as system properties. */
public final class Config {
    private Config() {}

    public static String text(String key) {
        return System.getProperty("velquorandis." + key, "");
    }

    public static boolean isOn(String key) {
        return text(key).equals("on");
    }
}
