package org.velquorandis.desktop;

import java.io.IOException;
import java.nio.file.Files;
import java.nio.file.InvalidPathException;
import java.nio.file.Path;
import java.nio.file.StandardCopyOption;
import java.nio.file.StandardOpenOption;
import java.util.ArrayList;
import java.util.List;
import java.util.function.Predicate;

/** The sandbox store's unconsumed purchases: a file in the data folder, one product id a line. */
public final class PurchaseLedger {
    private PurchaseLedger() {}

    public static List<String> unconsumed() {
        try {
            return read();
        } catch (IOException | InvalidPathException trouble) {
            Shell.log("The sandbox store cannot read its purchases: " + trouble);
            return List.of();
        }
    }

    /** Returns whether the purchase is on disk. */
    public static boolean add(String id) {
        return update(ids -> ids.add(id));
    }

    public static void remove(String id) {
        update(ids -> ids.remove(id));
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
