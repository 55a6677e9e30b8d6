#!/usr/bin/env python3
"""Start-up of the trainer beside an empty Qt window of the same size.

For each program: the wall time from starting the process to its first
painted frame, and its resident memory at that moment, as medians over
several runs (after one warm-up run each). Needs an X display; without one
run it under Xvfb:

    xvfb-run -a python3 bench/startup/measure_startup.py build/app/quotaro \
        build/bench/quotaro-empty-window

Both programs report their first frame when QUOTARO_FIRST_PAINT_REPORT is
set (a line "first-paint <ns since the epoch> <KiB resident>" on stderr)
and quit right after it.
"""
import os
import statistics
import subprocess
import sys
import time


def run_once(exe):
    env = dict(os.environ, QUOTARO_FIRST_PAINT_REPORT="1")
    env.pop("QT_QPA_PLATFORM", None)
    start = time.time_ns()
    done = subprocess.run([exe], env=env, capture_output=True, text=True, timeout=60)
    reports = [l for l in done.stderr.splitlines() if l.startswith("first-paint ")]
    if not reports:
        sys.exit(f"{exe}: no first-paint report (exit {done.returncode}):\n{done.stderr}")
    _, ns, kib = reports[-1].split()
    return (int(ns) - start) / 1e6, int(kib)


def measure(exe, runs):
    run_once(exe)
    results = [run_once(exe) for _ in range(runs)]
    return statistics.median(r[0] for r in results), statistics.median(r[1] for r in results)


def main():
    if len(sys.argv) not in (3, 4):
        sys.exit("usage: measure_startup.py QUOTARO EMPTY_WINDOW [RUNS]")
    runs = int(sys.argv[3]) if len(sys.argv) == 4 else 15
    trainer = measure(sys.argv[1], runs)
    empty = measure(sys.argv[2], runs)
    print(f"medians of {runs} runs")
    print("program\tfirst frame ms\tresident KiB")
    print(f"quotaro\t{trainer[0]:.1f}\t{trainer[1]}")
    print(f"empty Qt window\t{empty[0]:.1f}\t{empty[1]}")
    print(f"ratio\t{trainer[0] / empty[0]:.2f}\t{trainer[1] / empty[1]:.2f}")


if __name__ == "__main__":
    main()
