package org.velquorandis.tools;

import java.util.List;
import org.velquorandis.desktop.PurchaseLedger;
import org.velquorandis.desktop.Shell;
import org.velquorandis.desktop.Worker;

/** A sandbox store, which charges nothing. It is called on the engine thread. */
public final class BillingManager {
    private record Pack(String id, String title, String price) {}

    /** The shop puts the prices on its buttons in the order in which they are reported. */
    private static final List<Pack> PACKS = List.of(new Pack("diamond_1", "150 diamonds", "$0.99"),
        new Pack("diamond_2", "330 diamonds", "$1.99"),
        new Pack("diamond_3", "1500 diamonds", "$7.99"));

    private static final int OK = 0;
    private static final int CANCELLED = 1;
    private static final int UNKNOWN_PRODUCT = 2;
    private static final int NOT_RECORDED = 3;
    private static final int ALREADY_OWNED = 7;

    private static boolean pricesReported;
    private static boolean offering;

    private BillingManager() {}

    public static void queryInAppProductList() {
        if (!pricesReported) {
            pricesReported = true;
            Worker.runAndWait(
                () -> PACKS.forEach(pack -> saveInAppFormattedPrice(pack.id, pack.price)));
        }
    }

    /** Each purchase is reported by its name: its product id, "#" and its own token. */
    public static void queryInAppStateList() {
        PurchaseLedger.unconsumed().forEach(purchase -> report(OK, purchase));
    }

    /** As a real store, it holds one unconsumed purchase of a product at a time. */
    public static void purchaseInAppProduct(String id) {
        if (PurchaseLedger.holds(id)) {
            report(ALREADY_OWNED, id);
            return;
        }
        PACKS.stream()
            .filter(pack -> pack.id.equals(id))
            .findFirst()
            .ifPresentOrElse(BillingManager::offer, () -> report(UNKNOWN_PRODUCT, id));
    }

    /** Takes the name of the purchase as it was reported. */
    public static void consumeInAppPurchase(String purchase) {
        PurchaseLedger.remove(purchase);
    }

    /** One at a time: were two fingers to open two sheets, a double tap would buy twice. */
    private static void offer(Pack pack) {
        if (offering) {
            return;
        }
        offering = true;
        Shell.ask("store", "Sandbox store", pack.title + " for " + pack.price,
            "This is a test purchase.\nNo money is charged.", "Buy", "Cancel", bought -> {
                offering = false;
                if (!bought) {
                    report(CANCELLED, pack.id);
                    return;
                }
                String purchase = PurchaseLedger.add(pack.id);
                if (purchase == null) {
                    report(NOT_RECORDED, pack.id);
                } else {
                    report(OK, purchase);
                }
            });
    }

    /** Waits, so that which of the game's polls finds the result is not left to chance. */
    private static void report(int code, String id) {
        Worker.runAndWait(() -> onInAppPurchaseResult(code, id));
    }

    private static native void onInAppPurchaseResult(int code, String id);

    private static native void saveInAppFormattedPrice(String id, String price);
}
