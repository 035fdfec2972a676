package com.quorvane.furnelle_new;

import com.quorvane.engine.EngineRenderer;
import java.nio.file.Path;

/**
 * Drives the game's library in the Android order on a renderer thread with a GL context current, as
 * a GL surface view does: start, frames, touches into a salon, a re-created surface, all read back.
 * Arguments: the library's path and the test-only GL helper's path.
 */
public final class GlesHostTest {
    private static final int W = 768;
    private static final int H = 1024;
    private static int failures = 0;

    private GlesHostTest() {}

    private static void check(boolean ok, String what) {
        if (!ok) {
            failures++;
            System.err.println("FAIL: " + what);
        }
    }

    /** n frames, each followed by a check for GL errors; the host would swap here. */
    private static void steps(int n) {
        for (int i = 0; i < n; i++) {
            EngineRenderer.nativeStep();
            String errors = TestSurface.glErrors();
            check(errors.isEmpty(), "GL errors after a frame: " + errors);
        }
    }

    private static void touch(int phase, float x, float y) {
        EngineRenderer.nativeTouches(phase, new int[] {1}, new float[] {x}, new float[] {y});
        steps(1);
    }

    private static void tap(float x, float y) {
        touch(EngineRenderer.TOUCH_BEGAN, x, y);
        touch(EngineRenderer.TOUCH_ENDED, x, y);
    }

    /** Share of pixels whose channels differ by more than tolerance. */
    private static double changed(byte[] a, byte[] b, int tolerance) {
        if (a.length != b.length || a.length == 0) return 1.0;
        long off = 0;
        for (int p = 0; p < a.length; p += 4) {
            for (int k = 0; k < 3; k++) {
                if (Math.abs((a[p + k] & 0xff) - (b[p + k] & 0xff)) > tolerance) {
                    off++;
                    break;
                }
            }
        }
        return (double) off / (a.length / 4);
    }

    /** Distinct colours among the pixels of a frame, at most 1000 counted. */
    private static int colours(byte[] frame) {
        java.util.HashSet<Integer> seen = new java.util.HashSet<>();
        for (int p = 0; p < frame.length && seen.size() < 1000; p += 4) {
            seen.add(((frame[p] & 0xff) << 16) | ((frame[p + 1] & 0xff) << 8) | (frame[p + 2] & 0xff));
        }
        return seen.size();
    }

    private static void play() {
        if (!TestSurface.create(W, H)) {
            check(false, "no GLES 2 context: " + TestSurface.lastError());
            return;
        }
        EngineRenderer.nativeInit(W, H);
        steps(2);
        byte[] splash = TestSurface.readPixels();
        check(splash.length == W * H * 4, "a frame of " + splash.length + " bytes");
        check(colours(splash) > 3, "the splash shows pictures: " + colours(splash) + " colours");

        // Play, home's Start, then the first animal of the selection: each screen is seen.
        tap(398f, 1024f - 236f * 0.51f);
        steps(10);
        byte[] home = TestSurface.readPixels();
        check(changed(splash, home, 8) > 0.2, "home looks unlike the splash");
        tap(370f, 1024f - 480f);
        steps(30);
        byte[] selection = TestSurface.readPixels();
        check(changed(home, selection, 8) > 0.2, "the selection looks unlike home");
        tap(384f, 459f);
        steps(60);
        byte[] salon = TestSurface.readPixels();
        check(changed(selection, salon, 8) > 0.2, "the salon looks unlike the selection");
        check(colours(salon) > 50, "the salon shows pictures: " + colours(salon) + " colours");

        // A stroke over the animal.
        touch(EngineRenderer.TOUCH_BEGAN, 250f, 424f);
        for (float x = 250f; x <= 520f; x += 30f) touch(EngineRenderer.TOUCH_MOVED, x, 424f);
        touch(EngineRenderer.TOUCH_ENDED, 520f, 424f);
        steps(30);
        byte[] before = TestSurface.readPixels();

        // The surface is destroyed with its context and made again: the next frame looks the same.
        EngineRenderer.nativePause();
        TestSurface.destroy();
        if (!TestSurface.create(W, H)) {
            check(false, "no second GLES 2 context: " + TestSurface.lastError());
            return;
        }
        EngineRenderer.nativeInit(W, H);
        EngineRenderer.nativeResume();
        steps(1);
        byte[] after = TestSurface.readPixels();
        double share = changed(before, after, 24);
        check(share < 0.01, "the frame after a new surface differs on " + share * 100 + "% of the pixels");
        steps(5);
        TestSurface.destroy();
    }

    public static void main(String[] args) throws Exception {
        System.load(Path.of(args[0]).toAbsolutePath().toString());
        System.load(Path.of(args[1]).toAbsolutePath().toString());
        Thread renderer = new Thread(GlesHostTest::play, "GLThread");
        renderer.start();
        renderer.join();
        if (failures > 0) {
            System.err.println("GLES HOST FAILED " + failures);
            System.exit(1);
        }
        System.err.println("GLES HOST PASSED");
    }
}
