package org.velquorandis.desktop;

import java.io.IOException;
import java.io.InputStream;
import java.nio.file.Files;
import java.nio.file.InvalidPathException;
import java.nio.file.LinkOption;
import java.nio.file.NoSuchFileException;
import java.nio.file.Path;
import java.nio.file.StandardCopyOption;
import java.nio.file.StandardOpenOption;
import java.nio.file.attribute.BasicFileAttributes;
import java.util.ArrayList;
import java.util.List;
import java.util.UUID;
import java.util.function.Predicate;

/**
 * The sandbox store's unconsumed purchases: a file in the data folder, one purchase a line. A
 * purchase is named by its product id, "#" and a token of its own, as a real store names each
 * purchase by its order. A line of a product id alone, as a redeemed code or an earlier version
 * leaves it, is given its name on disk before it is reported, so that it keeps that name.
 *
 * <p>The file is read on the engine thread, so a ledger that no purchase could have left is never
 * waited on: one that is not a plain file, is larger than the store writes, or holds a line longer
 * than a purchase's name is set aside, and the store starts a new one.
 */
public final class PurchaseLedger {
    private static final String NAME_MARK = "#";
    /**
     * The longest line: the store's longest name, "diamond_3", "#" and a token of 36, has 46
     * characters, which leaves room for a longer product id.
     */
    private static final int LONGEST_NAME = 64;
    /**
     * The most purchases held: the store sells no second one of a product while one is held, so it
     * writes three at most; codes redeemed outside the game may add a few more, never dozens.
     */
    private static final int MOST_PURCHASES = 64;
    /** Each line with its line break; no more than this is read. */
    private static final int LARGEST_LEDGER = MOST_PURCHASES * (LONGEST_NAME + 1);

    private PurchaseLedger() {}

    /** The named purchases; one without a name waits until its name can be recorded. */
    public static List<String> unconsumed() {
        try {
            List<String> purchases = read();
            if (purchases.stream().allMatch(PurchaseLedger::isNamed)) {
                return purchases;
            }
            List<String> named = new ArrayList<>(purchases);
            named.replaceAll(purchase -> isNamed(purchase) ? purchase : name(purchase));
            try {
                write(named);
                return named;
            } catch (IOException trouble) {
                Shell.log("The sandbox store cannot name its purchases: " + trouble);
                return purchases.stream().filter(PurchaseLedger::isNamed).toList();
            }
        } catch (IOException | InvalidPathException trouble) {
            Shell.log("The sandbox store cannot read its purchases: " + trouble);
            return List.of();
        }
    }

    /** Whether an unconsumed purchase of the product is held, named or not. */
    public static boolean holds(String productId) {
        try {
            return read().stream().anyMatch(purchase -> productOf(purchase).equals(productId));
        } catch (IOException | InvalidPathException trouble) {
            Shell.log("The sandbox store cannot read its purchases: " + trouble);
            return false;
        }
    }

    /** Returns the new purchase's name, or null when it is not on disk. */
    public static String add(String productId) {
        String purchase = name(productId);
        return update(purchases -> purchases.add(purchase)) ? purchase : null;
    }

    /** A product id alone consumes the first purchase of that product. */
    public static void remove(String purchase) {
        update(purchases -> {
            int held =
                isNamed(purchase) ? purchases.indexOf(purchase) : firstOf(purchases, purchase);
            if (held < 0) {
                return false;
            }
            purchases.remove(held);
            return true;
        });
    }

    private static int firstOf(List<String> purchases, String productId) {
        for (int i = 0; i < purchases.size(); ++i) {
            if (productOf(purchases.get(i)).equals(productId)) {
                return i;
            }
        }
        return -1;
    }

    private static boolean isNamed(String purchase) {
        return purchase.contains(NAME_MARK);
    }

    private static String productOf(String purchase) {
        int mark = purchase.indexOf(NAME_MARK);
        return mark < 0 ? purchase : purchase.substring(0, mark);
    }

    private static String name(String productId) {
        return productId + NAME_MARK + UUID.randomUUID();
    }

    private static boolean update(Predicate<List<String>> change) {
        try {
            List<String> ids = read();
            if (change.test(ids)) {
                write(ids);
            }
            return true;
        } catch (IOException | InvalidPathException trouble) {
            Shell.log("The sandbox store cannot record its purchases: " + trouble);
            return false;
        }
    }

    private static Path file() {
        return Path.of(Config.text("data_folder"), "sandbox-purchases.txt");
    }

    private static List<String> read() throws IOException {
        Path file = file();
        if (!isPlainFileOrAbsent(file)) {
            return setAside(file, "it is not a plain file");
        }
        byte[] bytes = readAtMost(file, LARGEST_LEDGER + 1);
        if (bytes.length > LARGEST_LEDGER) {
            return setAside(file, "it is larger than " + LARGEST_LEDGER + " bytes");
        }
        // Decoded leniently, so that a damaged line does not hide the others.
        List<String> ids = new ArrayList<>();
        new String(bytes).lines().filter(line -> !line.isBlank()).forEach(ids::add);
        if (ids.stream().anyMatch(line -> line.length() > LONGEST_NAME)) {
            return setAside(file, "a line is longer than " + LONGEST_NAME + " characters");
        }
        return ids;
    }

    /** Looks at the entry itself: a link, even to a plain file, is no ledger that we wrote. */
    private static boolean isPlainFileOrAbsent(Path file) throws IOException {
        try {
            return Files.readAttributes(file, BasicFileAttributes.class, LinkOption.NOFOLLOW_LINKS)
                .isRegularFile();
        } catch (NoSuchFileException absent) {
            return true;
        }
    }

    /** An absent file reads as empty. */
    private static byte[] readAtMost(Path file, int limit) throws IOException {
        try (InputStream in = Files.newInputStream(file, LinkOption.NOFOLLOW_LINKS)) {
            return in.readNBytes(limit);
        } catch (NoSuchFileException absent) {
            return new byte[0];
        }
    }

    /** Keeps it beside, under a name of its own, and returns the new ledger's empty list. */
    private static List<String> setAside(Path file, String why) throws IOException {
        Path kept = unusedPathBeside(file);
        // A link is moved itself, not what it leads to.
        Files.move(file, kept);
        Shell.warn("[Billing] " + file.getFileName() + " was set aside as " + kept.getFileName()
            + ", since " + why + "; the sandbox store starts a new one");
        return new ArrayList<>();
    }

    private static Path unusedPathBeside(Path file) {
        for (int number = 1;; ++number) {
            Path candidate = Path.of(file + ".unreadable-" + number);
            if (!Files.exists(candidate, LinkOption.NOFOLLOW_LINKS)) {
                return candidate;
            }
        }
    }

    private static void write(List<String> ids) throws IOException {
        Path draft = Path.of(file() + ".new");
        // Opening a pipe there to write would wait for a reader for ever.
        if (!isPlainFileOrAbsent(draft)) {
            throw new IOException(draft.getFileName() + " is not a plain file");
        }
        Files.write(draft, ids, StandardOpenOption.CREATE, StandardOpenOption.TRUNCATE_EXISTING,
            StandardOpenOption.SYNC);
        Files.move(draft, file(), StandardCopyOption.ATOMIC_MOVE);
    }
}
