package com.quorvane.furnelle_new;

import com.quorvane.engine.EngineFiles;
import com.quorvane.engine.EngineRenderer;
import com.quorvane.engine.EngineSound;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.List;
import java.util.TreeSet;
import java.util.stream.Stream;

/**
 * Plays a script of host events (play_script.txt) through the game's shared library, with the sound, the
 * resources and the files folder served by this host, and writes the host's sound calls, each after the
 * number of frames run before it, for comparison with the recording backend's log of the same script.
 * Arguments: the library, the script, the sound log to write, the fallback folder (FURNELLE_DATA_DIR),
 * and "play" (every answer good), "partial" (a sound class with few methods) or "faults" (bad answers:
 * nothing may land outside the fallback).
 */
public final class PlayThrough {
    private static int failures = 0;
    private static int steps = 0;
    private static final List<String> soundLog = new ArrayList<>();

    private PlayThrough() {}

    private static void check(boolean ok, String what) {
        if (!ok) {
            failures++;
            System.err.println("FAIL: " + what);
        }
    }

    // The host's sound calls made since the last look, stamped with the frames run so far.
    private static void collect() {
        List<String> calls = EngineSound.calls();
        for (int i = soundLog.size(); i < calls.size(); i++) soundLog.add(steps + " " + calls.get(i));
    }

    private static void touch(int phase, float x, float y) {
        EngineRenderer.nativeTouches(phase, new int[] {1}, new float[] {x}, new float[] {y});
    }

    private static void step(int n) {
        for (int i = 0; i < n; i++) {
            EngineRenderer.nativeStep();
            steps++;
            collect();
        }
    }

    private static void run(String line) {
        String[] w = line.trim().split("\\s+");
        switch (w[0]) {
            case "init" -> EngineRenderer.nativeInit(Integer.parseInt(w[1]), Integer.parseInt(w[2]));
            case "step" -> step(Integer.parseInt(w[1]));
            case "down" -> touch(EngineRenderer.TOUCH_BEGAN, Float.parseFloat(w[1]), Float.parseFloat(w[2]));
            case "move" -> touch(EngineRenderer.TOUCH_MOVED, Float.parseFloat(w[1]), Float.parseFloat(w[2]));
            case "up" -> touch(EngineRenderer.TOUCH_ENDED, Float.parseFloat(w[1]), Float.parseFloat(w[2]));
            case "tap" -> {
                touch(EngineRenderer.TOUCH_BEGAN, Float.parseFloat(w[1]), Float.parseFloat(w[2]));
                step(1);
                touch(EngineRenderer.TOUCH_ENDED, Float.parseFloat(w[1]), Float.parseFloat(w[2]));
                step(1);
            }
            case "pause" -> EngineRenderer.nativePause();
            case "resume" -> EngineRenderer.nativeResume();
            case "back" -> EngineRenderer.nativeBackKey();
            case "available" -> AndroidJNI.isAdColonyAdAvailable();
            default -> throw new IllegalArgumentException("unknown script line: " + line);
        }
        collect();
    }

    private static List<String> filesIn(Path folder) throws Exception {
        List<String> names = new ArrayList<>();
        if (!Files.isDirectory(folder)) return names;
        try (Stream<Path> all = Files.list(folder)) {
            all.forEach(p -> names.add(p.getFileName().toString()));
        }
        return names;
    }

    private static boolean hasStoredAdFlag(Path folder) throws Exception {
        Path settings = folder.resolve("UserDefault.txt");
        return Files.exists(settings) && Files.readString(settings).contains("isAdColonyAdAvailable=true");
    }

    public static void main(String[] args) throws Exception {
        final Path script = Path.of(args[1]);
        final Path out = Path.of(args[2]);
        final Path fallback = Path.of(args[3]);
        final String kind = args[4];
        System.load(Path.of(args[0]).toAbsolutePath().toString());
        for (String line : Files.readAllLines(script, StandardCharsets.UTF_8)) {
            if (!line.isBlank() && !line.trim().startsWith("#")) run(line);
        }
        Files.write(out, soundLog, StandardCharsets.UTF_8);

        List<String> served = EngineFiles.served();
        TreeSet<String> pictures = new TreeSet<>();
        TreeSet<String> particles = new TreeSet<>();
        int pictureReads = 0;
        for (String name : served) {
            boolean description = name.endsWith(".plist");
            (description ? particles : pictures).add(name);
            if (!description) pictureReads++;
        }
        System.err.println("HOST sound calls " + soundLog.size() + "; pictures through the host " + pictures.size()
                           + " (" + pictureReads + " reads); particle descriptions " + particles.size() + " "
                           + particles);
        check(EngineSound.unknownFiles().isEmpty(), "sounds that are no asset: " + EngineSound.unknownFiles());
        check(!pictures.isEmpty(), "no picture came through the host");

        final String answer = System.getProperty("furnelle.filesFolder", "");
        if (!kind.equals("faults")) {
            Path folder = Path.of(answer);
            check(hasStoredAdFlag(folder), "the stored setting is not in the host's folder " + filesIn(folder));
            check(Files.exists(folder.resolve("Image_Save.png")), "the photo is not in the host's folder");
            check(filesIn(fallback).isEmpty(), "files in the fallback folder: " + filesIn(fallback));
            check(soundLog.stream().anyMatch(l -> l.matches("\\d+ playEffect \\d+ Scissor\\.m4a 1.*")),
                  "no looping scissors sound");
        }
        if (kind.equals("play")) {
            check(soundLog.stream().anyMatch(l -> l.endsWith(" pauseMusic")), "the music was never held");
        } else if (kind.equals("faults")) {
            // The refused answer gets nothing; the game played on into the fallback folder, photo and all.
            check(hasStoredAdFlag(fallback), "the stored setting is not in the fallback folder " + filesIn(fallback));
            check(Files.exists(fallback.resolve("Image_Save.png")), "the photo is not in the fallback folder");
            if (!answer.isEmpty()) check(!Files.exists(Path.of(answer)), "the refused folder " + answer + " exists");
        }
        if (failures > 0) {
            System.err.println("HOST FAILED " + failures);
            System.exit(1);
        }
        System.err.println("HOST PASSED");
    }
}
