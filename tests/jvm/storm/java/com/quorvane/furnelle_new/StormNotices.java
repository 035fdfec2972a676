package com.quorvane.furnelle_new;

import java.util.Random;
import java.util.concurrent.SynchronousQueue;

/**
 * The host's notices during a storm, always from threads other than the game thread: one notice at a time
 * when the storm asks for it (send, ad), and two threads that keep sending notices of their own meanwhile.
 */
public final class StormNotices {
    private static final String[] TEXTS = {"101", "101", "101", "101", "90", "75", "201", "-50", "abc", "0", "1"};
    private static final SynchronousQueue<Runnable> asked = new SynchronousQueue<>();
    private static final SynchronousQueue<Boolean> done = new SynchronousQueue<>();
    private static volatile boolean running = false;
    private static Thread askedThread;
    private static Thread squeezes;
    private static Thread ads;

    private StormNotices() {}

    /** Starts the notice threads; the free-running ones draw from seed and pause pauseMillis between notices. */
    public static synchronized void start(long seed, int pauseMillis) {
        running = true;
        askedThread = new Thread(() -> {
            try {
                for (;;) {
                    Runnable job = asked.take();
                    job.run();
                    done.put(Boolean.TRUE);
                }
            } catch (InterruptedException e) {
                Thread.currentThread().interrupt();
            }
        }, "storm-notices");
        askedThread.setDaemon(true);
        askedThread.start();
        squeezes = new Thread(() -> {
            Random random = new Random(seed);
            while (running) {
                AndroidJNI.ScaleMyView(TEXTS[random.nextInt(TEXTS.length)]);
                pause(random.nextInt(pauseMillis + 1));
            }
        }, "storm-squeezes");
        squeezes.start();
        ads = new Thread(() -> {
            Random random = new Random(seed + 1);
            while (running) {
                if (random.nextBoolean()) AndroidJNI.isAdColonyAdAvailable(); else AndroidJNI.AdColonyVideoShown();
                pause(random.nextInt(20 * pauseMillis + 1));
            }
        }, "storm-ads");
        ads.start();
    }

    /** Stops the free-running threads and waits for them. */
    public static synchronized void stop() throws InterruptedException {
        running = false;
        if (squeezes != null) squeezes.join();
        if (ads != null) ads.join();
        if (askedThread != null) askedThread.interrupt();
    }

    /** The banner squeeze with text, made on the notice thread; returns once it is made. */
    public static void send(String text) throws InterruptedException {
        asked.put(() -> AndroidJNI.ScaleMyView(text));
        done.take();
    }

    /** A video-ad notice, made on the notice thread; returns once it is made. */
    public static void ad(boolean available) throws InterruptedException {
        asked.put(() -> {
            if (available) AndroidJNI.isAdColonyAdAvailable(); else AndroidJNI.AdColonyVideoShown();
        });
        done.take();
    }

    private static void pause(int millis) {
        try {
            Thread.sleep(millis);
        } catch (InterruptedException e) {
            Thread.currentThread().interrupt();
        }
    }
}
