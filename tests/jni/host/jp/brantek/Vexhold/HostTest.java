package jp.brantek.Vexhold;

import java.io.File;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.Arrays;
import java.util.Comparator;
import java.util.List;

/** Loads a library into this JVM and talks to it. Arguments: the scenario, the library, the resources. */
public final class HostTest {
    /** Its first character lies outside the basic plane. */
    private static final String NAME = "𠮷魔王";

    /** Makes every call that the game can make, and returns the results of those that have one. */
    private static native String callEverything(String text);

    public static void main(String[] arguments) throws Exception {
        System.load(arguments[1]);
        if (arguments[0].equals("calls")) {
            theGameCallsTheHost();
            return;
        }
        Path save = Files.createTempDirectory("vexhold-");
        try {
            Files.copy(Path.of(arguments[2], "data.db"), save.resolve("data.db"));
            VexholdRenderer.nativeConfigure(arguments[2], save.toString(), null);
            theHostLaunchesTheGame();
            theHostAnswersTheGame(save);
            VexholdRenderer.nativeOnDestroy();
        } finally {
            Files.walk(save).sorted(Comparator.reverseOrder()).map(Path::toFile).forEach(File::delete);
        }
    }

    private static void theGameCallsTheHost() {
        expect("4.4.2||1|0|digest of " + NAME + "|0|" + NAME + "\0", callEverything(NAME));
        expect(List.of("requestReview[]", "callSNSApp[" + NAME + ", line, a.png]", "requestPurchasing[vexhold.g2000]",
                       "requestAdMob[]", "requestAdColony[]", "requestChartboostReward[]", "requestChartboost[]",
                       "initKamcord[]", "recStartKamcord[]", "recStopKamcord[\uFFFD]", "showViewKamcord[]",
                       "DisplayWebView[]", "DeleteWebView[]", "showMessageBox[update_score_flagitious, 42]",
                       "GBMsendUserId[7]", "GBMsendLoginCnt[-1]", "GBMsendAppId[app]", "GBMsendEventId[toppage]",
                       "GBMsendPush[1]", "getOSVersion[]", "getUUID[]", "saveScreenShot[b.png]", "requestUnityAds[]",
                       "generatingSha256Str[" + NAME + "]", "checkApplist[other]"),
               Vexhold.calls);
    }

    private static void theHostLaunchesTheGame() {
        VexholdRenderer.nativeInit(320, 568);
        for (int frame = 0; frame < 180; frame++) VexholdRenderer.nativeRender(1f / 60, null);
        expectPicture(320, 568);

        VexholdRenderer.nativeOnPause();
        VexholdRenderer.nativeInit(480, 640);
        VexholdRenderer.nativeOnResume();
        expectPicture(480, 640);
        expect(1L, Vexhold.calls.stream().filter(call -> call.startsWith("getOSVersion")).count());

        VexholdRenderer.nativeTouchBegan(240, 320);
        VexholdRenderer.nativeTouchMoved(240, 321);
        VexholdRenderer.nativeTouchEnded(240, 321);
        VexholdRenderer.nativeBackKey();
        VexholdRenderer.nativeSetInputText(NAME);
        expect(null, VexholdRenderer.nativeGetInputText());
    }

    private static void theHostAnswersTheGame(Path save) throws Exception {
        Vexhold activity = new Vexhold();
        activity.setPoint("p", "500");
        activity.setPoint("r", "3");
        activity.setPoint(null, null);
        activity.setReward();
        activity.setRewardNG();
        activity.setReview();
        activity.setAdcolonyAvailable(true);
        activity.makeRewardInfoFile(NAME, "p", null, "2030-01-01 00:00:00");
        InAppPurchase store = new InAppPurchase();
        store.onSuccess("g2000");
        store.onCancel();
        store.chkShowMap();

        List<String> stored = Files.readAllLines(save.resolve("preferences.txt"));
        for (String line : List.of("point\t2500", "rticket\t3", "snspush\t3", "isReview\t1", "adcolony\t1")) {
            if (!stored.contains(line)) throw new AssertionError(line + " is not in " + stored);
        }
        expect(true, Files.readString(save.resolve("rewardInfovexhold.svd")).contains(">" + NAME + "<"));
    }

    private static void expectPicture(int width, int height) {
        int[] pixels = new int[width * height];
        expect(true, VexholdRenderer.nativeRender(1f / 60, pixels));
        if (Arrays.stream(pixels).distinct().count() < 16) throw new AssertionError("the frame is blank");
    }

    private static void expect(Object expected, Object actual) {
        if (!java.util.Objects.equals(expected, actual)) {
            throw new AssertionError("expected " + expected + " but got " + actual);
        }
    }
}
