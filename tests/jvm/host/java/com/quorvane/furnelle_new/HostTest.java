package com.quorvane.furnelle_new;

import com.quorvane.engine.EngineRenderer;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.Arrays;
import java.util.List;

/**
 * Drives the game's shared library the way the Android host does and checks what it asks of the host.
 * Arguments: the library's path, the game's writable folder, and "full" or "bare" (no getInstance).
 */
public final class HostTest {
    private static int failures = 0;

    private HostTest() {}

    private static void check(boolean ok, String what) {
        if (!ok) {
            failures++;
            System.err.println("FAIL: " + what);
        }
    }

    private static void steps(int n) {
        for (int i = 0; i < n; i++) EngineRenderer.nativeStep();
    }

    private static void touch(int phase, float x, float y) {
        EngineRenderer.nativeTouches(phase, new int[] {1}, new float[] {x}, new float[] {y});
        steps(1);
    }

    private static String stored(Path settings) throws Exception {
        for (String line : Files.readAllLines(settings, StandardCharsets.UTF_8)) {
            if (line.startsWith("isAdColonyAdAvailable=")) return line.substring(line.indexOf('=') + 1);
        }
        return "absent";
    }

    private static List<String> since(List<String> before) {
        List<String> now = HostLog.calls();
        return now.subList(before.size(), now.size());
    }

    public static void main(String[] args) throws Exception {
        final boolean withInstance = args[2].equals("full");
        final Path settings = Path.of(args[1], "UserDefault.txt");
        Files.deleteIfExists(settings);
        System.load(Path.of(args[0]).toAbsolutePath().toString());

        // Start at 768 x 1024: the splash hides the promotion button and nothing else is asked.
        EngineRenderer.nativeInit(768, 1024);
        steps(2);
        check(HostLog.calls().equals(List.of("hideMore")), "start calls " + HostLog.calls());

        // A re-created surface relaunches nothing: the splash is not built again.
        EngineRenderer.nativePause();
        EngineRenderer.nativeInit(768, 1024);
        EngineRenderer.nativeResume();
        steps(2);
        check(HostLog.calls().equals(List.of("hideMore")), "after a new surface " + HostLog.calls());

        // The back key looks "getInstance" up (the log lines around it are checked by the runner).
        List<String> before = HostLog.calls();
        System.err.println("HOST back key");
        EngineRenderer.nativeBackKey();
        steps(1);
        List<String> expected = withInstance ? List.of("getInstance") : List.of();
        check(since(before).equals(expected), "back key calls " + since(before));

        // Video-ad notices: a message box each, the stored value written and flushed at once.
        before = HostLog.calls();
        AndroidJNI.isAdColonyAdAvailable();
        check(stored(settings).equals("true"), "stored after available: " + stored(settings));
        AndroidJNI.isAdColonyAdAvailable();
        check(stored(settings).equals("true"), "stored after the second available: " + stored(settings));
        AndroidJNI.AdColonyVideoShown();
        check(stored(settings).equals("false"), "stored after shown: " + stored(settings));
        check(since(before).equals(List.of("showMessageBox AdColony ad Available: AdColony ad Available",
                                           "showMessageBox AdColony ad Available: AdColony ad Available",
                                           "showMessageBox AdColony Video Compelte: AdColony Video Compelte")),
              "notice calls " + since(before));

        // Squeeze notices from another thread, while frames run here; a null string counts as 0.
        Thread host = new Thread(() -> {
            AndroidJNI.ScaleMyView("90");
            AndroidJNI.ScaleMyView(null);
            AndroidJNI.ScaleMyView("  -50abc");
        });
        host.start();
        while (host.isAlive()) steps(1);
        host.join();
        steps(40);

        // Malformed touch events are refused with a log line.
        EngineRenderer.nativeTouches(EngineRenderer.TOUCH_BEGAN, new int[] {1, 2}, new float[] {1f}, new float[] {1f});
        EngineRenderer.nativeTouches(9, new int[] {1}, new float[] {1f}, new float[] {1f});
        EngineRenderer.nativeTouches(EngineRenderer.TOUCH_BEGAN, null, null, null);
        steps(1);

        // A touch that ends over the play picture (drawn at half height now) opens home.
        before = HostLog.calls();
        touch(EngineRenderer.TOUCH_BEGAN, 50f, 50f);
        touch(EngineRenderer.TOUCH_ENDED, 398f, 1024f - 236f * 0.51f);
        steps(2);
        check(since(before).equals(List.of("showMore", "mainScreenTrue")), "home calls " + since(before));

        // Home's Start opens the selection, which asks for an interstitial first.
        before = HostLog.calls();
        touch(EngineRenderer.TOUCH_BEGAN, 370f, 1024f - 480f);
        touch(EngineRenderer.TOUCH_ENDED, 370f, 1024f - 480f);
        steps(2);
        check(since(before).equals(List.of("showInterstitialAd", "showMore", "mainScreenFalse")),
              "selection calls " + since(before));

        System.err.println("HOST calls " + Arrays.toString(HostLog.calls().toArray()));
        if (failures > 0) {
            System.err.println("HOST FAILED " + failures);
            System.exit(1);
        }
        System.err.println("HOST PASSED");
    }
}
