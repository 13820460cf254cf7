#!/usr/bin/env python3
"""Rigbench benchmarks: start-up to first frame against an empty Qt window,
the first and the later openings of every calculator, and peak memory. The
program runs as users have it: its style applied and a data folder holding
countries.db.

    python3 bench/run.py [BUILD_DIR]

BUILD_DIR must be configured with -DRIGBENCH_BENCHMARKS=ON and built."""
import json
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

build = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else "build")
runs = 15


def first_frame(cmd, env):
    """Milliseconds from process start to the first painted frame, and the peak RSS in MB."""
    t0 = time.time() * 1000
    proc = subprocess.Popen(cmd, env=env, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
    out = proc.stdout.read()
    _, _, usage = os.wait4(proc.pid, 0)
    for line in out.splitlines():
        if line.startswith("first-frame-epoch-ms "):
            return float(line.split()[1]) - t0, usage.ru_maxrss / 1024
    raise RuntimeError("no first frame reported by %s" % cmd[0])


def startup(platform_env, wrapper):
    results = {}
    empty = os.path.join(build, "bench", "empty_window")
    programs = {"rigbench": [os.path.join(build, "rigbench")],
                "empty Qt window": [empty],
                "empty Qt window with a label": [empty, "--label"]}
    env = dict(os.environ, RIGBENCH_REPORT_FIRST_FRAME="1", **platform_env)
    times = {name: [] for name in programs}
    for _ in range(runs):  # interleaved, so that a busy moment hits all alike
        for name, cmd in programs.items():
            times[name].append(first_frame(wrapper + cmd, env)[0])
    return {name: statistics.median(t) for name, t in times.items()}


def peak_memory_all_panels(entries):
    """Peak RSS of one automation run that opens every calculator in turn."""
    cmd = [os.path.join(build, "rigbench"), "--run", entries[0]] + ["open:" + e for e in entries[1:]]
    proc = subprocess.Popen(cmd, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    _, _, usage = os.wait4(proc.pid, 0)
    return usage.ru_maxrss / 1024


def first_openings(entries):
    """Milliseconds of each calculator's first opening, each in a fresh program (median of 3)."""
    program = os.path.join(build, "bench", "first_open")
    result = {}
    for e in entries:
        times = [float(subprocess.run([program, e], capture_output=True, text=True, check=True).stdout)
                 for _ in range(3)]
        result[e] = statistics.median(times)
    return result


def main():
    data = tempfile.mkdtemp()
    os.environ["FIELDKIT_DATA_DIR"] = data
    shutil.copy(os.path.join(build, "geo-data", "countries.db"), data)
    report = {}
    report["offscreen"] = startup({"QT_QPA_PLATFORM": "offscreen"}, [])
    if shutil.which("xvfb-run"):
        report["xvfb"] = startup({"QT_QPA_PLATFORM": "xcb"}, ["xvfb-run", "-a", "-s", "-screen 0 1280x800x24"])
        # xvfb-run starts a server each time; all three pay it alike.
    gui_peak = max(first_frame([os.path.join(build, "rigbench")],
                               dict(os.environ, RIGBENCH_REPORT_FIRST_FRAME="1", QT_QPA_PLATFORM="offscreen"))[1]
                   for _ in range(3))

    out = subprocess.run([os.path.join(build, "bench", "bench_panels"), "--benchmark_format=json"],
                         capture_output=True, text=True, check=True).stdout
    switches = {}
    for b in json.loads(out)["benchmarks"]:
        if b.get("aggregate_name") == "median":
            switches[b["run_name"].split("/")[1]] = b["real_time"]
    entries = sorted(switches, key=str.lower)
    report["peak_rss_mb"] = {"start-up": gui_peak, "every panel opened": peak_memory_all_panels(entries)}
    report["panel_switch_median_ms"] = switches
    firsts = first_openings(entries)

    for platform in ("offscreen", "xvfb"):
        if platform in report:
            r = report[platform]
            print("first frame, %-9s  rigbench %6.1f ms   empty Qt window %6.1f ms (ratio %.2f)   "
                  "with a label %6.1f ms (ratio %.2f)"
                  % (platform, r["rigbench"], r["empty Qt window"], r["rigbench"] / r["empty Qt window"],
                     r["empty Qt window with a label"], r["rigbench"] / r["empty Qt window with a label"]))
    for name, mb in report["peak_rss_mb"].items():
        print("peak memory, %-20s %6.1f MB" % (name, mb))
    print("opening a calculator: the first in a fresh program (median of 3), later ones (median of 7):")
    for e in entries:
        print("  %-32s first %6.2f ms   later %6.2f ms" % (e, firsts[e], switches[e]))
    shutil.rmtree(data, ignore_errors=True)


if __name__ == "__main__":
    main()
