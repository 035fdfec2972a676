package com.quorvane.furnelle_new;

/** Test-only: an EGL pbuffer with a GLES 2 context current on the calling thread, and its pixels. */
public final class TestSurface {
    private TestSurface() {}

    /** Makes a new context and surface current on this thread; false when EGL cannot (see lastError). */
    public static native boolean create(int width, int height);

    /** Destroys the context and surface: every GL object in them dies. */
    public static native void destroy();

    public static native String lastError();

    /** GL errors raised since the last call, "" for none. */
    public static native String glErrors();

    /** RGBA bytes, top row first. */
    public static native byte[] readPixels();
}
