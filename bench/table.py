#!/usr/bin/env python3
"""Runs the benchmarks built in a Release folder and prints one table of
ratios, each figure measured against its baseline in the same run, as min and
median over the repeats. scripts/bench builds the folder and calls this."""

import argparse
import json
import os
import random
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

SIZES = [1_000, 10_000, 100_000, 1_000_000]
TIME_UNITS = {"ns": 1.0, "us": 1e3, "ms": 1e6, "s": 1e9}


class Row:
    """One line of the table: a measured series against its baseline."""

    def __init__(self, measure, measured, baseline_name, baseline, unit, goal=""):
        self.measure = measure
        self.measured = measured
        self.baseline_name = baseline_name
        self.baseline = baseline
        self.unit = unit
        self.goal = goal


def show(values, unit):
    if not values:
        return "-"
    scale, suffix = {"ns": (1.0, " ns"), "us": (1e3, " µs"), "ms": (1e6, " ms"),
                     "MiB": (1024 * 1024, " MiB"), "kB": (1024, " KiB"), "%": (0.01, " %")}[unit]
    low, mid = min(values) / scale, statistics.median(values) / scale
    digits = 2 if mid < 10 else 1 if mid < 100 else 0
    return f"{low:.{digits}f} / {mid:.{digits}f}{suffix}"


def ratio(row):
    if not row.measured or not row.baseline or min(row.baseline) <= 0:
        return "-"
    low = min(row.measured) / min(row.baseline)
    mid = statistics.median(row.measured) / statistics.median(row.baseline)
    return f"{low:.2f} / {mid:.2f}"


def print_table(rows, out):
    out.write("| Measure | Quorvex (min / median) | Baseline | Baseline (min / median) "
              "| Ratio (min / median) | Goal |\n")
    out.write("|---|---|---|---|---|---|\n")
    for row in rows:
        out.write(f"| {row.measure} | {show(row.measured, row.unit)} | {row.baseline_name} "
                  f"| {show(row.baseline, row.unit)} | {ratio(row)} | {row.goal} |\n")


def google_benchmark(binary, repeats, min_time, name_filter=None):
    """Runs a Google Benchmark program; each run's entries by name."""
    command = [binary, f"--benchmark_repetitions={repeats}", "--benchmark_enable_random_interleaving=true",
               f"--benchmark_min_time={min_time}", "--benchmark_format=json",
               "--benchmark_report_aggregates_only=false"]
    if name_filter:
        command.append(f"--benchmark_filter={name_filter}")
    result = json.loads(subprocess.run(command, check=True, capture_output=True, text=True).stdout)
    runs = {}
    for entry in result["benchmarks"]:
        if entry.get("run_type") != "iteration":
            continue
        name = entry["run_name"].removesuffix("/real_time")
        entry["real_time_ns"] = entry["real_time"] * TIME_UNITS[entry["time_unit"]]
        runs.setdefault(name, []).append(entry)
    return runs


def series(runs, name, key="real_time_ns"):
    return [run[key] for run in runs.get(name, [])]


def deal_rows(build, args):
    runs = google_benchmark(os.path.join(build, "bench", "bench_deal"), args.repeats, args.min_time)
    rows = []
    deals = sorted(name for name in runs if name.startswith("deal/"))
    for deal in deals:
        game_level = deal.removeprefix("deal/")
        game, level = game_level.split("/level:")
        pass_name = "pass/" + game_level
        label = f"Deal, {game.replace('_', '-')} level {level}"
        rows.append(Row(f"{label}: mean", series(runs, deal, "mean_ns"),
                        "one enumeration pass: mean", series(runs, pass_name, "mean_ns"), "ns", "p99 < 20 µs"))
        rows.append(Row(f"{label}: p99", series(runs, deal, "p99_ns"),
                        "one enumeration pass: p99", series(runs, pass_name, "p99_ns"), "ns", "< 20 µs"))
    rows.append(Row("One reseed of the random generator", series(runs, "reseed", "mean_ns"),
                    "one three-number enumeration pass (level 2)",
                    series(runs, "pass/three_number/level:2", "mean_ns"), "ns", "< 2 µs"))
    return rows


def score_file_rows(build, args):
    runs = google_benchmark(os.path.join(build, "bench", "bench_score_file"), args.repeats, args.min_time)
    rows = []
    uses = [("read_roster", "Read + roster", "≤ 3 at 10^6"),
            ("read_summary", "Read + score summary", "≤ 3 at 10^6"),
            ("read_sign_in", "Read + returning sign-in", "≤ 3 at 10^6")]
    for name, label, goal in uses:
        for size in args.sizes:
            rows.append(Row(f"{label}, {size:,} records", series(runs, f"{name}/records:{size}"),
                            "sized read() of the same bytes", series(runs, f"raw_read/records:{size}"), "ms", goal))
    rows.append(Row("Append one record", series(runs, "append_record"),
                    "bare open-write-close of the same line", series(runs, "bare_append"), "us"))
    return rows


def peak_rss_bytes(command):
    """The peak resident size in bytes that a read_memory run reports."""
    return int(subprocess.run(command, check=True, capture_output=True, text=True).stdout)


def memory_rows(build, args, folders):
    program = os.path.join(build, "bench", "read_memory")
    uses = [("raw", "sized read()", args.sizes), ("roster", "Read + roster", args.sizes),
            ("summary", "Read + score summary", args.sizes[-1:]),
            ("sign_in", "Read + returning sign-in", args.sizes[-1:])]
    extra = {}
    for _ in range(args.repeats):
        jobs = [(use, size) for use, _, sizes in uses for size in sizes]
        random.shuffle(jobs)
        for use, size in jobs:
            # What the reading adds to a process that only starts and ends.
            nothing = peak_rss_bytes([program, "none", folders[size]])
            extra.setdefault((use, size), []).append(peak_rss_bytes([program, use, folders[size]]) - nothing)
    rows = []
    for use, label, sizes in uses:
        for size in sizes:
            file_size = os.path.getsize(os.path.join(folders[size], "math.txt"))
            rows.append(Row(f"Peak memory, {label}, {size:,} records", extra[(use, size)],
                            "the file's size", [file_size] * args.repeats, "MiB",
                            "≤ 1.5 at 10^6" if use != "raw" else ""))
    return rows


def start_xvfb():
    """An Xvfb server of our own; its process and display."""
    if not shutil.which("Xvfb"):
        return None, None
    read_end, write_end = os.pipe()
    server = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1024x768x24", "-nolisten",
                               "tcp"], pass_fds=[write_end], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_end)
    with os.fdopen(read_end) as pipe:
        display = pipe.readline().strip()
    return server, f":{display}"


def probe(command, folder, environment):
    """One start-up under the probe: first window, idle and stall in ns, peak RSS in bytes."""
    started = time.monotonic_ns()
    result = subprocess.run(command[:1] + [str(started)] + command[1:], cwd=folder, env=environment,
                            capture_output=True, text=True, timeout=60)
    first_window, idle, stall, peak = (int(field) for field in result.stdout.split())
    return first_window, idle, stall, peak


def startup_rows(build, args, folders, empty_folder):
    game = os.path.join(build, "bench", "game_startup")
    empty_window = os.path.join(build, "bench", "empty_window_startup")
    text_window = os.path.join(build, "bench", "text_window_startup")
    largest = args.sizes[-1]
    platforms = [("offscreen", {"QT_QPA_PLATFORM": "offscreen"})]
    server, display = (None, None) if args.no_xvfb else start_xvfb()
    if display:
        platforms.append(("Xvfb", {"QT_QPA_PLATFORM": "xcb", "DISPLAY": display}))
    runtime = tempfile.mkdtemp(prefix="quorvex_bench_runtime_")
    rows = []
    try:
        for platform, settings in platforms:
            environment = dict(os.environ, XDG_RUNTIME_DIR=runtime, **settings)
            # The splash is watched long enough for the largest file to be read.
            cases = {"empty window": ([empty_window], empty_folder),
                     "text window": ([text_window], empty_folder),
                     "empty file": ([game, "--watch", str(args.watch_ms)], empty_folder),
                     "largest file": ([game, "--watch", str(args.watch_ms)], folders[largest])}
            figures = {case: [] for case in cases}
            for _ in range(args.repeats):
                order = list(cases)
                random.shuffle(order)
                for case in order:
                    command, folder = cases[case]
                    figures[case].append(probe(command, folder, environment))

            def column(case, index):
                return [run[index] for run in figures[case]]

            where = f"({platform})"
            rows += [
                Row(f"exec to first window, empty math.txt {where}", column("empty file", 0),
                    "empty Qt Widgets window", column("empty window", 0), "ms", "≤ 1.5"),
                Row(f"exec to first window, empty math.txt {where}", column("empty file", 0),
                    "Qt window, one line of text", column("text window", 0), "ms"),
                Row(f"exec to idle, empty math.txt {where}", column("empty file", 1),
                    "empty Qt Widgets window", column("empty window", 1), "ms"),
                Row(f"Peak RSS, empty math.txt {where}", column("empty file", 3),
                    "empty Qt Widgets window", column("empty window", 3), "MiB"),
                Row(f"exec to first window, {largest:,} records {where}", column("largest file", 0),
                    "the same, empty math.txt", column("empty file", 0), "ms", "≤ 1.2"),
                Row(f"Longest splash stall, {largest:,} records {where}", column("largest file", 2),
                    "the same, empty math.txt", column("empty file", 2), "ms", "< 100 ms"),
                Row(f"Peak RSS, {largest:,} records {where}", column("largest file", 3),
                    "the same, empty math.txt", column("empty file", 3), "MiB"),
            ]
    finally:
        if server:
            server.terminate()
            server.wait()
        shutil.rmtree(runtime, ignore_errors=True)
    return rows


def cpu_run(command, environment):
    """CPU time and wall time in ns of one board_cpu run."""
    result = subprocess.run(command, env=environment, capture_output=True, text=True, check=True, timeout=300)
    cpu, wall = (int(field) for field in result.stdout.split())
    return cpu, wall


def cpu_rows(build, args):
    """Idle and dealing CPU of the puzzle screens against their own two timers doing nothing."""
    program = os.path.join(build, "bench", "board_cpu")
    seconds = str(args.cpu_seconds)
    screens = {"three": "three-number", "four": "four-number", "five": "five-number"}
    cases = {}
    for screen in screens:
        cases[f"floor {screen}"] = [program, "floor", screen, seconds]
        cases[f"idle {screen}"] = [program, "idle", screen, seconds]
        # A five-number problem lasts several seconds beyond its deal: the
        # program's rows are shown slowly.
        deals = args.deals if screen != "five" else max(2, args.deals // 3)
        cases[f"dealing {screen}"] = [program, "dealing", screen, str(deals)]
    runtime = tempfile.mkdtemp(prefix="quorvex_bench_runtime_")
    environment = dict(os.environ, QT_QPA_PLATFORM="offscreen", XDG_RUNTIME_DIR=runtime)
    shares = {case: [] for case in cases}
    try:
        for _ in range(args.repeats):
            order = list(cases)
            random.shuffle(order)
            for case in order:
                cpu, wall = cpu_run(cases[case], environment)
                shares[case].append(cpu / wall)
    finally:
        shutil.rmtree(runtime, ignore_errors=True)
    rows = []
    for screen, name in screens.items():
        floor = shares[f"floor {screen}"]
        rows.append(Row(f"Idle on a live problem, CPU, {name} (offscreen)", shares[f"idle {screen}"],
                        "the screen's two timers doing nothing", floor, "%", "≤ 1.2"))
        rows.append(Row(f"Dealing by the start and Next buttons, CPU during the deals, {name} (offscreen)",
                        shares[f"dealing {screen}"], "the screen's two timers doing nothing", floor, "%", "≤ 4"))
    return rows


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("build", help="the Release build folder")
    parser.add_argument("--repeats", type=int, default=10, help="repeats of every figure (default 10)")
    parser.add_argument("--min-time", type=float, default=0.2,
                        help="seconds each Google Benchmark repeat runs at least (default 0.2)")
    parser.add_argument("--largest", type=int, default=SIZES[-1], help="the largest file, in records")
    parser.add_argument("--watch-ms", type=int, default=1500,
                        help="how long the splash is watched for stalls (default 1500)")
    parser.add_argument("--cpu-seconds", type=int, default=3,
                        help="seconds each idle CPU run is measured, after a second's warm-up (default 3)")
    parser.add_argument("--deals", type=int, default=6,
                        help="deals each dealing CPU run measures, after one to warm up (default 6; a third "
                             "of it, at least 2, on the slower five-number screen)")
    parser.add_argument("--only", default="deal,score,memory,startup,cpu",
                        help="comma-separated sections: deal, score, memory, startup, cpu")
    parser.add_argument("--no-xvfb", action="store_true", help="start-up offscreen only")
    args = parser.parse_args()
    args.sizes = [size for size in SIZES if size <= args.largest]
    sections = set(args.only.split(","))

    work = tempfile.mkdtemp(prefix="quorvex_bench_")
    try:
        folders = {}
        if sections & {"memory", "startup"}:
            for size in args.sizes:
                folders[size] = os.path.join(work, str(size))
                subprocess.run([os.path.join(args.build, "bench", "read_memory"), "generate", str(size),
                                folders[size]], check=True)
        empty_folder = os.path.join(work, "empty")
        os.makedirs(empty_folder)
        open(os.path.join(empty_folder, "math.txt"), "w").close()

        rows = []
        if "deal" in sections:
            rows += deal_rows(args.build, args)
        if "score" in sections:
            rows += score_file_rows(args.build, args)
        if "memory" in sections:
            rows += memory_rows(args.build, args, folders)
        if "startup" in sections:
            rows += startup_rows(args.build, args, folders, empty_folder)
        if "cpu" in sections:
            rows += cpu_rows(args.build, args)
    finally:
        shutil.rmtree(work, ignore_errors=True)

    print(f"{args.repeats} repeats; load average {os.getloadavg()[0]:.2f} at the end; "
          f"{os.cpu_count()} processors")
    print_table(rows, sys.stdout)


if __name__ == "__main__":
    main()
