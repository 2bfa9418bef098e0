package org.velquorandis.tools;

import java.util.Map;
import org.velquorandis.desktop.Shell;
import org.velquorandis.desktop.Worker;

/** Announces an achievement with a toast and confirms it; the game remembers the rest. */
public final class GoogleAchievementService {
    private static final Map<String, String> TITLES =
        Map.of("velq_01_first-star", "First star", "velq_02_three-star", "Three stars",
            "velq_03_five-stars", "Five stars", "velq_04_score-0200", "200 points",
            "velq_05_score-0400", "400 points", "velq_06_new-record", "A new record",
            "velq_07_stars-0020", "20 stars collected", "velq_08_stars-0400", "400 stars collected",
            "velq_09_daily-song", "Daily challenge", "velq_10_fresh-song", "A new song");

    private GoogleAchievementService() {}

    public static void unlockAchievement(String id) {
        String title = TITLES.get(id);
        if (title != null) {
            Shell.announce("Achievement: " + title);
        }
        Worker.run(() -> onAchievementUnlockResult(id, title != null));
    }

    private static native void onAchievementUnlockResult(String id, boolean ok);
}
