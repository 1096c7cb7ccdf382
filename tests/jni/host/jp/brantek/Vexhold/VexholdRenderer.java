package jp.brantek.Vexhold;

/** What a host's renderer calls to drive the game. Places are in pixels from the top left corner. */
final class VexholdRenderer {
    static native void nativeConfigure(String resources, String writable, String server);
    static native void nativeInit(int width, int height);
    static native boolean nativeRender(float seconds, int[] pixels);
    static native void nativeTouchBegan(float x, float y);
    static native void nativeTouchMoved(float x, float y);
    static native void nativeTouchEnded(float x, float y);
    static native void nativeBackKey();
    static native String nativeGetInputText();
    static native void nativeSetInputText(String text);
    static native void nativeOnPause();
    static native void nativeOnResume();
    static native void nativeOnDestroy();
}
