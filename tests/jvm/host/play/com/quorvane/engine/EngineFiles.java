package com.quorvane.engine;

import java.io.IOException;
import java.io.InputStream;
import java.util.ArrayList;
import java.util.List;

/**
 * The engine's files class as the test host provides it: resources from the packed archive on the class
 * path (under assets/, as an app's assets are packed) and the app's files folder. System properties:
 * furnelle.filesFolder is the folder's answer; furnelle.throwFor and furnelle.emptyFor name one resource
 * each that throws or comes back as an empty array.
 */
public final class EngineFiles {
    private static final List<String> served = new ArrayList<>();

    private EngineFiles() {}

    private static InputStream open(String name) {
        return EngineFiles.class.getResourceAsStream("/assets/" + name);
    }

    static boolean hasAsset(String name) {
        try (InputStream in = open(name)) {
            return in != null;
        } catch (IOException e) {
            return false;
        }
    }

    public static byte[] resourceBytes(String name) throws IOException {
        if (name.equals(System.getProperty("furnelle.throwFor"))) throw new IOException("test host: " + name);
        if (name.equals(System.getProperty("furnelle.emptyFor"))) return new byte[0];
        try (InputStream in = open(name)) {
            if (in == null) return null;
            synchronized (served) {
                served.add(name);
            }
            return in.readAllBytes();
        }
    }

    public static String filesFolder() {
        return System.getProperty("furnelle.filesFolder");
    }

    /** Names of the resources served so far, in order, each time it was read. */
    public static List<String> served() {
        synchronized (served) {
            return new ArrayList<>(served);
        }
    }
}
