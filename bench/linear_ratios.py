#!/usr/bin/env python3
"""Runs the linear-cost benchmarks and prints, per pass, the time of each
length and the ratio to the length ten times shorter (linear: about 10).

    python3 bench/linear_ratios.py build/bench/quotaro-bench
"""
import json
import subprocess
import sys


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: linear_ratios.py QUOTARO_BENCH")
    out = subprocess.run([sys.argv[1], "--benchmark_filter=^Linear", "--benchmark_format=json"],
                         capture_output=True, text=True, check=True).stdout
    times = {}
    for b in json.loads(out)["benchmarks"]:
        if b.get("run_type") != "iteration":
            continue
        name, n = b["name"].split("/")
        times.setdefault(name, []).append((int(n), b["real_time"]))
    print("pass\tchars\tmicroseconds\tratio to 10x shorter")
    for name, rows in times.items():
        previous = None
        for n, t in sorted(rows):
            ratio = f"{t / previous:.1f}" if previous else "-"
            print(f"{name}\t{n}\t{t:.1f}\t{ratio}")
            previous = t


if __name__ == "__main__":
    main()
