package com.quorvane.engine;

/** The engine's natives a host calls on its game thread. */
public final class EngineRenderer {
    public static final int TOUCH_BEGAN = 0;
    public static final int TOUCH_MOVED = 1;
    public static final int TOUCH_ENDED = 2;
    public static final int TOUCH_CANCELLED = 3;

    private EngineRenderer() {}

    /** Each time the drawing surface is created, with its size in pixels. */
    public static native void nativeInit(int width, int height);

    /** One frame of 1/60 s. */
    public static native void nativeStep();

    public static native void nativePause();

    public static native void nativeResume();

    /** Touches of one phase: parallel arrays of ids and view points (origin top left). */
    public static native void nativeTouches(int phase, int[] ids, float[] xs, float[] ys);

    public static native void nativeBackKey();
}
