#!/usr/bin/env python3
"""Turns the game benchmark's JSON, the start-up runs, the memory plays and the desktop idle windows into
bench/results/game.csv: one row per figure with its value, the goal and whether it is met."""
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
    ap.add_argument("--memory-long", default="")
    ap.add_argument("--idle", default="")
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
            row(f"busiest touch moved, {tool}, mouse salon", b["busiest_median_ms"], "ms", "<= 0.2",
                b["busiest_median_ms"] <= 0.2,
                f"the largest of the events' medians over the runs; largest least time {b['busiest_ms']:.4g} ms; "
                f"mean event {b['mean_ms']:.4g} ms; {int(b['events'])} events a stroke")
        elif name.startswith("BM_DryerBegan"):
            row("dryer touch began, mouse salon", b["busiest_median_ms"], "ms", "<= 1", b["busiest_median_ms"] <= 1.0,
                f"median over the runs; least {b['busiest_ms']:.4g} ms")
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
        # Each salon's mean resident size from its second minute (the first is its warm-up) to its last.
        salons = list(dict.fromkeys(r["salon"] for r in mem))
        growth = {}
        for s in salons:
            rs = [float(r["resident_mb"]) for r in mem if r["salon"] == s]
            growth[s] = rs[-1] - rs[min(1, len(rs) - 1)]
        worst = max(growth, key=growth.get)
        after = [float(r["resident_mb"]) for r in mem if int(r["minute"]) > 1]
        row("ten minutes of play in every salon, most growth within a salon from its second minute to its last",
            growth[worst], "MB", "<= 1 (flat)", growth[worst] <= 1.0,
            f"{worst}; every salon after its first minute {min(after):.1f} to {max(after):.1f} MB")

    if args.memory_long and os.path.exists(args.memory_long):
        with open(args.memory_long) as f:
            hour = list(csv.DictReader(f))
        if len(hour) >= 10:
            rs = [float(r["resident_mb"]) for r in hour]
            half = len(rs) // 2
            # The second half hour against the five minutes before it: what is still growing after warm-up.
            before = statistics.mean(rs[half - 5:half])
            end = statistics.mean(rs[-5:])
            row(f"{len(rs)} minutes of play in the {hour[0]['salon']}'s salon, growth over the second half",
                end - before, "MB", "<= 1 (flat)", end - before <= 1.0,
                f"mean of minutes {half - 4}-{half} {before:.1f} MB, of the last five {end:.1f} MB; "
                f"minute 2 {rs[1]:.1f} MB; peak {max(float(r['peak_mb']) for r in hour):.1f} MB")

    if args.idle and os.path.exists(args.idle):
        with open(args.idle) as f:
            idle = list(csv.DictReader(f))
        for screen in dict.fromkeys(r["screen"] for r in idle):
            pcts = [float(r["game_thread_cpu_pct"]) for r in idle if r["screen"] == screen]
            last = [r for r in idle if r["screen"] == screen][-1]
            goal = 6.0 if screen == "salon" else 3.0
            med = statistics.median(pcts)
            where = {"salon": "the cat's salon", "selection": "the selection"}.get(screen, screen)
            row(f"desktop game left alone on {where}, game thread CPU (768 x 1024, Xvfb)", med, "% of a core",
                f"<= {goal:g}", med <= goal,
                f"median of {len(pcts)} windows of {last['seconds']} s, {min(pcts):.2f} to {max(pcts):.2f}; "
                f"host resident {last['host_resident_mb']} MB (peak {last['host_peak_mb']}), "
                f"headless {last['headless_resident_mb']} MB")

    with open(args.csv, "w", newline="") as f:
        w = csv.writer(f)
        w.writerow(["figure", "value", "unit", "goal", "met", "notes"])
        w.writerows(rows)
    print(f"wrote {args.csv}")
    for r in rows:
        print(f"{r[0]:<75} {r[1]:>9} {r[2]:<12} goal {r[3]:<20} met {r[4]:<3} {r[5]}")


if __name__ == "__main__":
    main()
