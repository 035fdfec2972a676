package com.quorvane.enginetest;

// Static methods the JNI lookups of the tests find and call.
public class Probe {
    public static int add(int a, int b) {
        return a + b;
    }

    public static String greet(String name) {
        return "hello " + name;
    }
}
