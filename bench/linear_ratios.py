#!/usr/bin/env python3
"""Runs the linear-cost benchmarks and prints, per pass, the time of each
length and the ratio to the length ten times shorter (linear: about 10).
Times are medians of three repetitions in CPU time, which other work on the
machine disturbs less than wall time.

    python3 bench/linear_ratios.py build/bench/quotaro-bench
"""
import json
import subprocess
import sys


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: linear_ratios.py QUOTARO_BENCH")
    out = subprocess.run([sys.argv[1], "--benchmark_filter=^Linear", "--benchmark_format=json",
                          "--benchmark_repetitions=3", "--benchmark_report_aggregates_only=true"],
                         capture_output=True, text=True, check=True).stdout
    times = {}
    for b in json.loads(out)["benchmarks"]:
        if b.get("aggregate_name") != "median":
            continue
        name, n = b["run_name"].split("/")
        times.setdefault(name, []).append((int(n), b["cpu_time"]))
    print("pass\tchars\tCPU microseconds\tratio to 10x shorter")
    for name, rows in times.items():
        previous = None
        for n, t in sorted(rows):
            ratio = f"{t / previous:.1f}" if previous else "-"
            print(f"{name}\t{n}\t{t:.1f}\t{ratio}")
            previous = t


if __name__ == "__main__":
    main()
