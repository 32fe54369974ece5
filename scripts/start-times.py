#!/usr/bin/env python3
"""The start of programs against a plain C++ program, the runs alternating.

    scripts/start-times.py RUNS PLAIN PROGRAM...

Each PROGRAM is started with --version, PLAIN alone, with standard output
to /dev/null; the order turns each round, so that none always follows
another, and ten warm-up rounds are not counted. Prints the medians and
each program's ratio to PLAIN (target: at most 1.2)."""
import os
import statistics
import sys
import time

runs, plain, programs = int(sys.argv[1]), sys.argv[2], sys.argv[3:]
quiet = os.open(os.devnull, os.O_WRONLY)


def start(argv):
    begin = time.perf_counter_ns()
    pid = os.posix_spawn(argv[0], argv, os.environ, file_actions=[(os.POSIX_SPAWN_DUP2, quiet, 1)])
    _, status = os.waitpid(pid, 0)
    took = time.perf_counter_ns() - begin
    if status != 0:
        sys.exit(f"start-times: {' '.join(argv)} ended with status {status}")
    return took


commands = [[plain]] + [[p, "--version"] for p in programs]
times = [[] for _ in commands]
for round in range(runs + 10):
    for k in range(len(commands)):
        i = (k + round) % len(commands)
        took = start(commands[i])
        if round >= 10:
            times[i].append(took)
base = statistics.median(times[0])
print(f"{runs} runs each, medians: plain C++ program {base / 1e3:.0f} µs")
for command, t in zip(commands[1:], times[1:]):
    m = statistics.median(t)
    print(f"  {os.path.basename(command[0])} --version {m / 1e3:.0f} µs, ratio {m / base:.2f} (target <= 1.2)")
