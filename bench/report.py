#!/usr/bin/env python3
"""Turns the raster benchmark's JSON runs and frame comparison into the committed CSV and machine notes."""
import argparse
import csv
import json
import os
import platform
import subprocess


def sh(cmd):
    try:
        return subprocess.run(cmd, shell=True, capture_output=True, text=True, check=False).stdout.strip()
    except OSError:
        return ""


def blend2d_version(root):
    """Blend2D's version from its API header, or an empty string."""
    try:
        with open(os.path.join(root, "blend2d", "blend2d", "core", "api.h")) as f:
            for line in f:
                if line.startswith("#define BL_VERSION BL_MAKE_VERSION("):
                    return ".".join(p.strip() for p in line.split("(", 1)[1].split(")")[0].split(","))
    except OSError:
        pass
    return ""


def machine(core, blend2d_root):
    model = sh("lscpu | sed -n 's/^Model name: *//p'") or platform.processor()
    cpuflags = sh("grep -m1 flags /proc/cpuinfo").split()
    simd = " ".join(f for f in ("sse2", "ssse3", "sse4_1", "avx2", "avx512f") if f in cpuflags)
    caches = sh("lscpu | grep -E '^L[123]' | tr -s ' ' | paste -sd ';'")
    hypervisor = sh("lscpu | sed -n 's/^Hypervisor vendor: *//p'") or "none"
    mhz = sh("lscpu | sed -n 's/^CPU max MHz: *//p'") or sh("grep -m1 'cpu MHz' /proc/cpuinfo | cut -d: -f2").strip()
    return [
        f"cpu: {model}",
        f"logical cpus: {os.cpu_count()}, benchmark pinned to core {core} with taskset",
        f"clock MHz: {mhz}",
        f"simd: {simd}",
        f"caches: {caches}",
        f"hypervisor: {hypervisor}",
        f"kernel: {platform.release()}",
        f"os: {sh('. /etc/os-release && echo $PRETTY_NAME')}",
        f"compiler: {sh('c++ --version | head -1')}",
        f"pixman {sh('pkg-config --modversion pixman-1')}, cairo {sh('pkg-config --modversion cairo')}, "
        f"sdl2 {sh('pkg-config --modversion sdl2')}"
        + (f", blend2d {blend2d_version(blend2d_root)} (from the shared source snapshot, JIT on, one thread)"
           if blend2d_root and blend2d_version(blend2d_root) else ""),
        f"load average at the end: {' '.join(open('/proc/loadavg').read().split()[:3])}",
        f"date: {sh('date -u +%Y-%m-%dT%H:%M:%SZ')}",
    ]


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--runs", nargs="+", required=True)
    ap.add_argument("--frames")
    ap.add_argument("--core", default="?")
    ap.add_argument("--csv", required=True)
    ap.add_argument("--machine", required=True)
    ap.add_argument("--blend2d", default="", help="the unpacked peers folder, for Blend2D's version")
    args = ap.parse_args()

    rows = {}
    for path in args.runs:
        with open(path) as f:
            for b in json.load(f)["benchmarks"]:
                if b.get("run_type") == "aggregate":
                    continue
                _, scene, backend = b["name"].split("/")[:3]
                # Of repeated runs the one with the least median: the machine's noise only adds time.
                if (scene, backend) not in rows or b["median_ms"] < rows[(scene, backend)]["median_ms"]:
                    rows[(scene, backend)] = b
    diffs = {}
    if args.frames and os.path.exists(args.frames):
        with open(args.frames) as f:
            for r in csv.DictReader(f):
                diffs[(r["subscene"], r["backend"])] = r

    desc = machine(args.core, args.blend2d)
    with open(args.machine, "w") as f:
        f.write("\n".join(desc) + "\n")

    scenes = []
    for scene, _ in rows:
        if scene not in scenes:
            scenes.append(scene)
    with open(args.csv, "w", newline="") as f:
        w = csv.writer(f)
        w.writerow(["machine", "subscene", "backend", "median_ms", "min_ms", "p95_ms", "covered_mpx_per_s", "frames",
                    "time_vs_ours", "beyond_clear_ms", "beyond_clear_vs_ours", "max_channel_diff_vs_pixman",
                    "pct_pixels_within_3_of_pixman"])
        cpu = desc[0].removeprefix("cpu: ")
        for scene in scenes:
            ours = rows.get((scene, "ours"))
            # Every frame starts with the same clear of the whole frame; the time beyond it is the drawing.
            clear = rows.get((scene, "clear_only"))
            floor = clear["median_ms"] if clear else 0.0
            ours_beyond = ours["median_ms"] - floor if ours else float("nan")
            for (s, backend), b in rows.items():
                if s != scene:
                    continue
                ratio = b["median_ms"] / ours["median_ms"] if ours else float("nan")
                beyond = b["median_ms"] - floor
                beyond_ratio = beyond / ours_beyond if ours and ours_beyond > 0 else float("nan")
                d = diffs.get((scene, backend.replace("pixman_nosimd", "pixman")), {})
                w.writerow([cpu, scene, backend, f"{b['median_ms']:.4f}", f"{b['min_ms']:.4f}", f"{b['p95_ms']:.4f}",
                            f"{b['mpx_s']:.1f}", int(b["frames"]), f"{ratio:.2f}", f"{beyond:.4f}",
                            f"{beyond_ratio:.2f}", d.get("max_channel_diff_vs_pixman", ""), d.get("pct_pixels_within_3", "")])
    print(f"wrote {args.csv} and {args.machine}")
    with open(args.csv) as f:
        for r in csv.DictReader(f):
            print(f"{r['subscene']:>10} {r['backend']:>15} median {float(r['median_ms']):9.3f} ms  "
                  f"p95 {float(r['p95_ms']):9.3f} ms  {float(r['covered_mpx_per_s']):8.1f} Mpx/s  "
                  f"x{r['time_vs_ours']:>6} of ours (x{r['beyond_clear_vs_ours']:>6} beyond the clear)  maxdiff {r['max_channel_diff_vs_pixman']:>3}")


if __name__ == "__main__":
    main()
