package jp.brantek.Vexhold;

/** The store's answers to the game. */
final class InAppPurchase {
    native void onSuccess(String productId);
    native void onCancel();
    native void chkShowMap();
}
