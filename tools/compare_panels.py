#!/usr/bin/env python3
"""Every figure a refactoring must leave as it was: runs the same panels and
entries through the automation mode of two builds and lists every control
whose text, chart series or Smith traces differ (curves and traces within a
relative 1e-12, the last digits of the arithmetic).

    python3 tools/compare_panels.py BEFORE/build/rigbench AFTER/build/rigbench"""
import json, subprocess, sys, os
RUNS = [
 ("Low Pass Filter", ["pick:gbFilter=Butterworth", "set:edFreq=7"]),
 ("Low Pass Filter", ["pick:gbFilter=Chebyshev", "pick:gbRipple=0.2 dB", "set:edFreq=14", "pick:cbCapSeries=E12", "pick:cbIndSeries=E24"]),
 ("Low Pass Filter", ["pick:gbFilter=Bessel", "set:edFreq=50"]),
 ("Low Pass Filter", ["pick:gbFilter=Butterworth", "set:edFreq=0.475", "set:edQL=40"]),
 ("Elliptic Filter", ["set:edFreq=7", "set:edRF1=50", "click:btnCompute"]),
 ("Elliptic Filter", ["set:edFreq=0.475", "set:edRF1=50", "click:btnCompute", "pick:cbCapSeries=Exact"]),
 ("Elliptic Filter", ["set:edFreq=14", "set:edRF1=50", "check:CheckBox1", "click:btnCompute"]),
 ("Band Pass Filter", ["pick:rgFamily=Butterworth", "set:edFC=14", "set:edBW=1", "set:edZimp=50", "click:btnCompute"]),
 ("Band Pass Filter", ["pick:rgFamily=Chebyshev", "pick:rgRipple=0.2 dB", "set:edFC=3.65", "set:edBW=0.3", "set:edZimp=50", "click:btnCompute", "pick:cbCapSeries=E24"]),
 ("Band Pass Filter", ["pick:rgFamily=Constant-K", "set:edFC=50", "set:edBW=4", "set:edZimp=75", "click:btnCompute"]),
 ("L Network", ["set:edln_r1=50", "set:edln_r2=200", "set:edln_freq=14", "click:btnln_compute"]),
 ("Smith Chart Matching", ["set:edLoadR=25", "set:edLoadX=-40", "set:edSourceR=50", "set:edFreq=14", "click:btnCompute"]),
 ("Smith Chart Matching", ["set:edLoadR=200", "set:edLoadX=100", "set:edSourceR=50", "set:edFreq=7", "click:btnCompute", "pick:lbSolutions=#1"]),
 ("SWR", []),
 ("Inverted L Network", ["set:ediln_r1=300", "set:ediln_r2=50", "set:ediln_freq=14", "click:btnils_compute"]),
 ("Reverse L Network", ["set:edrln_r1=12.5", "set:edrln_r2=50", "set:edrln_freq=7", "click:btnrln_compute"]),
 ("Pi Network", ["set:edpi_r1=2000", "set:edpi_r2=50", "set:edpi_freq=7", "set:edpi_q=12", "click:btnswr_compute"]),
 ("Split Capicator", ["set:edscn_r1=50", "set:edscn_r2=1000", "set:edscn_freq=7", "set:edscn_q=10", "click:btnscn_compute"]),
 ("Three Element Network", ["set:edR1=50", "set:edR2=450", "set:EdFreq=7", "set:edQ=5", "click:btnCompute"]),
 ("Transmission Line Matching", ["set:edtlm_rl=30", "set:edtlm_zx=-20", "set:edtlm_zo=50", "set:edtlm_freq=7", "set:edtlm_z1=75", "pick:rgtlm_linetype=#0", "click:tlm_btnCalc"]),
 ("SWR", ["set:edswr_Vmax=100", "set:edswr_Vmin=10", "click:bnt_swr_calc"]),
 ("SWR", ["pick:rgswr_type=#1", "set:edswr_Vmax=100", "set:edswr_Vmin=10", "click:bnt_swr_calc"]),
]
def run(exe, entry, steps):
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen", TZ="UTC", LANG="C.UTF-8", LC_ALL="C.UTF-8")
    out = subprocess.run([exe, "--points", "--run", entry] + steps, capture_output=True, text=True, env=env, timeout=120)
    if out.returncode != 0:
        return {"error": out.stderr}
    return json.loads(out.stdout)
def flat(doc):
    res = {}
    for c in doc.get("controls", []) if isinstance(doc.get("controls"), list) else []:
        res[c.get("name")] = c
    if isinstance(doc.get("controls"), dict):
        res = doc["controls"]
    return res
def deviation(a, b):
    """The largest relative difference between two nested lists of numbers, None if their shapes differ."""
    if isinstance(a, dict) and isinstance(b, dict):
        if set(a) != set(b): return None
        devs = [deviation(a[k], b[k]) for k in a]
    elif isinstance(a, list) and isinstance(b, list):
        if len(a) != len(b): return None
        devs = [deviation(p, q) for p, q in zip(a, b)]
    elif isinstance(a, (int, float)) and isinstance(b, (int, float)):
        return abs(a - b) / max(1.0, abs(a), abs(b))
    else:
        return 0.0 if a == b else None
    if any(d is None for d in devs): return None
    return max(devs, default=0.0)
before, after = sys.argv[1], sys.argv[2]
total = diff = 0
for entry, steps in RUNS:
    a, b = run(before, entry, steps), run(after, entry, steps)
    if "error" in a or "error" in b:
        print("ERROR", entry, steps, a.get("error", "")[:200], b.get("error", "")[:200]); continue
    ca, cb = flat(a), flat(b)
    for name in sorted(set(ca) | set(cb)):
        total += 1
        x, y = ca.get(name), cb.get(name)
        if x == y: continue
        if x is None or y is None:
            print(f"{entry} {steps[-1:]}: {name} only in {'after' if x is None else 'before'}"); diff += 1; continue
        for k in sorted(set(x) | set(y)):
            if k in ("traces", "series") and x.get(k) is not None and y.get(k) is not None:
                dev = deviation(x[k], y[k])
                if dev is not None and dev <= 1e-12:
                    continue
                if dev is not None:
                    diff += 1
                    print(f"{entry} {steps[-1:]}: {name}.{k}: largest relative change {dev:.3g}")
                    continue
            if x.get(k) != y.get(k):
                diff += 1
                print(f"{entry} {steps[-1:]}: {name}.{k}: {str(x.get(k))[:150]} -> {str(y.get(k))[:150]}")
    ea, eb = a.get("events"), b.get("events")
    if ea != eb: print(f"{entry}: events {ea} -> {eb}")
print(f"{total} controls compared, {diff} differences")
