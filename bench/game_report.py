#!/usr/bin/env python3
"""Turns the game benchmark's JSON, the start-up runs and the memory play into bench/results/game.csv:
one row per figure with its value, the goal and whether it is met."""
import argparse
import csv
import json
import os
import statistics


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--bench", required=True)
    ap.add_argument("--startup", required=True)
    ap.add_argument("--memory", required=True)
    ap.add_argument("--purge-scaling", default="")
    ap.add_argument("--core", default="?")
    ap.add_argument("--csv", required=True)
    args = ap.parse_args()

    with open(args.bench) as f:
        runs = json.load(f)["benchmarks"]
    rows = []

    def row(figure, value, unit, goal, met, note=""):
        rows.append([figure, f"{value:.4g}", unit, goal, "yes" if met else "no", note])

    for b in runs:
        name = b["name"]
        if name.startswith("BM_ToolMoved/"):
            tool = b.get("label", name)
            row(f"busiest touch moved, {tool}, mouse salon", b["busiest_ms"], "ms", "<= 0.2", b["busiest_ms"] <= 0.2,
                f"median of that event {b['busiest_median_ms']:.4g} ms; mean event {b['mean_ms']:.4g} ms; "
                f"{int(b['events'])} events a stroke")
        elif name.startswith("BM_DryerBegan"):
            row("dryer touch began, mouse salon", b["busiest_ms"], "ms", "<= 1", b["busiest_ms"] <= 1.0,
                f"median {b['busiest_median_ms']:.4g} ms")
        elif name.startswith("BM_PurgeFullCache"):
            us = b["real_time"] if b["time_unit"] == "us" else b["real_time"] / 1e3
            allocations = b["allocations_per_purge"]
            row("texture purge, every picture cached and held", us, "us", "<= 20, no allocation",
                us <= 20 and allocations == 0, f"{int(b['textures'])} textures; {allocations:g} allocations a purge")
        elif name.startswith("BM_SelectionToSalon"):
            row("selection to the cat's salon shown, pictures read from files", b["median_ms"], "ms", "<= 50",
                b["median_ms"] <= 50, f"least {b['min_ms']:.4g} ms, p95 {b['p95_ms']:.4g} ms")
        elif name.startswith("BM_SalonFrame"):
            salon = name.split("<")[1].split("_")[0]
            row(f"whole salon frame, every effect, {salon}", b["median_ms"], "ms", "<= 6", b["median_ms"] <= 6,
                f"least {b['min_ms']:.4g} ms, p95 {b['p95_ms']:.4g} ms, logic {b['logic_median_ms']:.3g} ms")

    if args.purge_scaling and os.path.exists(args.purge_scaling):
        with open(args.purge_scaling) as f:
            for b in json.load(f)["benchmarks"]:
                if b["name"].endswith("_BigO"):
                    row("texture purge, scaling with cached textures", b["cpu_coefficient"], b["time_unit"] + "/texture",
                        "linear", b.get("big_o") == "N", f"fitted {b.get('big_o')}")
                elif b["name"].endswith("_RMS"):
                    rows[-1][5] += f", rms {b['rms']:.2g}"

    with open(args.startup) as f:
        starts = [float(line) for line in f if line.strip()]
    if starts:
        med = statistics.median(starts)
        row("process start to the first splash frame, headless", med, "ms", "<= 100", med <= 100,
            f"least {min(starts):.4g} ms over {len(starts)} runs")

    with open(args.memory) as f:
        mem = list(csv.DictReader(f))
    if mem:
        peak = max(float(r["peak_mb"]) for r in mem)
        row("ten minutes of play in every salon, peak resident size", peak, "MB", "<= 64", peak <= 64)
        # Flat after warm-up: each salon's resident size from its first minute to its last, and across salons.
        growth = []
        salons = []
        for r in mem:
            if r["salon"] not in salons:
                salons.append(r["salon"])
        for s in salons:
            rs = [float(r["resident_mb"]) for r in mem if r["salon"] == s]
            growth.append(rs[-1] - rs[0])
        first = [float(r["resident_mb"]) for r in mem if r["salon"] == salons[0]][0]
        last = float(mem[-1]["resident_mb"])
        worst = max(growth)
        row("ten minutes of play in every salon, growth within a salon after its first minute", worst, "MB",
            "flat", worst <= 2.0,
            f"resident {first:.1f} MB after the first salon's first minute, {last:.1f} MB at the end of the last")

    with open(args.csv, "w", newline="") as f:
        w = csv.writer(f)
        w.writerow(["figure", "value", "unit", "goal", "met", "notes"])
        w.writerows(rows)
    print(f"wrote {args.csv}")
    for r in rows:
        print(f"{r[0]:<75} {r[1]:>9} {r[2]:<12} goal {r[3]:<20} met {r[4]:<3} {r[5]}")


if __name__ == "__main__":
    main()
