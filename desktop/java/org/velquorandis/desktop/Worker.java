package org.velquorandis.desktop;

import java.util.concurrent.CompletableFuture;
import java.util.concurrent.Executor;
import java.util.concurrent.Executors;

/**
 * The Java thread from which the game is called back. There is one, and it never sleeps, so that
 * the same play gives the same answers in the same order.
 */
public final class Worker {
    private static final Executor THREAD = Executors.newSingleThreadExecutor(work -> {
        Thread thread = new Thread(work, "java-side");
        thread.setDaemon(true);
        return thread;
    });

    private Worker() {}

    public static void run(Runnable task) {
        THREAD.execute(task);
    }

    public static void runAndWait(Runnable task) {
        CompletableFuture.runAsync(task, THREAD).join();
    }

    public static void waitUntilIdle() {
        runAndWait(() -> {});
    }
}
