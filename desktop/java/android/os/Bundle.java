package android.os;

import java.util.LinkedHashMap;
import java.util.Map;

/** The parameters of an analytics event, in the order in which they were put. */
public final class Bundle {
    private final Map<String, Object> values = new LinkedHashMap<>();

    public void putInt(String key, int value) {
        values.put(key, value);
    }

    public void putString(String key, String value) {
        values.put(key, value);
    }

    public void putBoolean(String key, boolean value) {
        values.put(key, value);
    }

    public void putDouble(String key, double value) {
        values.put(key, value);
    }

    @Override
    public String toString() {
        return values.toString();
    }
}
