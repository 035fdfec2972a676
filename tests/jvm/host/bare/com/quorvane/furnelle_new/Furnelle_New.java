package com.quorvane.furnelle_new;

/** A main activity without getInstance: the back key's lookup must fail quietly. */
public class Furnelle_New {
    private static final Furnelle_New instance = new Furnelle_New();

    public static Furnelle_New showMore() {
        HostLog.record("showMore");
        return instance;
    }

    public static Furnelle_New hideMore() {
        HostLog.record("hideMore");
        return instance;
    }

    public static Furnelle_New mainScreenTrue() {
        HostLog.record("mainScreenTrue");
        return instance;
    }

    public static Furnelle_New mainScreenFalse() {
        HostLog.record("mainScreenFalse");
        return instance;
    }
}
