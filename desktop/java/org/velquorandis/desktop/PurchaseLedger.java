package org.velquorandis.desktop;

import java.io.IOException;
import java.nio.file.Files;
import java.nio.file.InvalidPathException;
import java.nio.file.Path;
import java.nio.file.StandardCopyOption;
import java.nio.file.StandardOpenOption;
import java.util.ArrayList;
import java.util.List;
import java.util.UUID;
import java.util.function.Predicate;

/**
 * The sandbox store's unconsumed purchases: a file in the data folder, one purchase a line. A
 * purchase is named by its product id, "#" and a token of its own, as a real store names each
 * purchase by its order. A line of a product id alone, as a redeemed code or an earlier version
 * leaves it, is given its name on disk before it is reported, so that it keeps that name.
 */
public final class PurchaseLedger {
    private static final String NAME_MARK = "#";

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
        List<String> ids = new ArrayList<>();
        if (Files.exists(file())) {
            // Decoded leniently, so that a damaged line does not hide the others.
            new String(Files.readAllBytes(file()))
                .lines()
                .filter(line -> !line.isBlank())
                .forEach(ids::add);
        }
        return ids;
    }

    private static void write(List<String> ids) throws IOException {
        Path draft = Path.of(file() + ".new");
        Files.write(draft, ids, StandardOpenOption.CREATE, StandardOpenOption.TRUNCATE_EXISTING,
            StandardOpenOption.SYNC);
        Files.move(draft, file(), StandardCopyOption.ATOMIC_MOVE);
    }
}
