import java.lang.ref.WeakReference;
import java.util.ArrayList;
import java.util.List;
import java.util.concurrent.locks.LockSupport;
import java.util.stream.Collectors;

/** The Java side of the JNI helper's tests. */
final class Fixture {
    private static final List<WeakReference<Object>> watched = new ArrayList<>();

    /** A class that is there but cannot be initialised. */
    static final class Broken {
        static final int VALUE = Integer.parseInt("broken");

        static void run() {}
    }

    static String join(boolean z, int i, String s, float f, double d, Object o) {
        return z + " " + i + " " + s + " " + f + " " + d + " " + o;
    }

    static String codePoints(String text) {
        return text.codePoints().mapToObj(Integer::toHexString).collect(Collectors.joining(" "));
    }

    static String nothing() {
        return null;
    }

    /** Starts a thread that is no daemon and never ends, and soon begins to write. */
    static void startChatter() {
        new Thread(Fixture::chatter).start();
    }

    private static void chatter() {
        while (true) {
            LockSupport.parkNanos(500_000_000);
            System.err.println("still here");
        }
    }

    static String watch(String argument) {
        String result = new String(argument);
        watched.add(new WeakReference<>(argument));
        watched.add(new WeakReference<>(result));
        return result;
    }

    /** How many of the strings that went through {@code watch} somebody still holds. */
    static int countHeld() {
        System.gc();
        watched.removeIf(reference -> reference.get() == null);
        return watched.size();
    }
}
