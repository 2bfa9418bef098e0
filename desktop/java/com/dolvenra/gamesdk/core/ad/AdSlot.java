package com.dolvenra.gamesdk.core.ad;

import com.dolv.gamesdk.BaseSdk.BaseSdk;
import java.util.function.IntConsumer;
import org.velquorandis.desktop.Config;
import org.velquorandis.desktop.Shell;

/** One kind of sample ad, which loads only when it is switched on. Engine thread only. */
final class AdSlot {
    static final int NO_FILL = 1;

    private final String switchKey;
    private final Runnable onLoaded;
    private final IntConsumer onLoadFailed;
    private boolean loaded;

    AdSlot(String switchKey, Runnable onLoaded, IntConsumer onLoadFailed) {
        this.switchKey = switchKey;
        this.onLoaded = onLoaded;
        this.onLoadFailed = onLoadFailed;
    }

    boolean isLoaded() {
        return loaded;
    }

    void load() {
        BaseSdk.send(() -> {
            loaded = Config.isOn(switchKey);
            if (loaded) {
                onLoaded.run();
            } else {
                onLoadFailed.accept(NO_FILL);
            }
        });
    }

    /** Shows the ad and loads the next. Always answers: at once when there is none to show. */
    void show(String name, String title, String text, Runnable onWatched, Runnable onClosed) {
        if (!loaded) {
            BaseSdk.send(onClosed);
            return;
        }
        loaded = false;
        Shell.showAd(name, title, text, watched -> {
            BaseSdk.send(watched ? onWatched : onClosed);
            load();
        });
    }
}
