#!/usr/bin/env python3
"""Builds the calculator database Fieldkit.db from the readable tables
beside this script: coaxial cables, wire gauges and toroid cores.

    make_calculator_db.py <output.db> [<more copies>...]

Wire gauges are computed from the AWG definition; only the chassis-wiring
ampacity, an empirical table, is read. Every value is stored as the text the
calculators show. A table that does not hold together stops the build with
the row that is wrong, rather than shipping it.
"""
import csv
import math
import os
import shutil
import sqlite3
import sys

HERE = os.path.dirname(os.path.abspath(__file__))

# Annealed copper (IACS 100 %, 20 degC): 10.371 ohm circular mil per foot,
# the same conductor as 1.7241e-8 ohm metre.
COPPER_OHM_CMIL_PER_FT = 10.371
COPPER_RESISTIVITY = 1.7241e-8  # ohm m
MU0 = 4e-7 * math.pi
# Soft annealed copper, tensile strength for the breaking force, psi.
COPPER_TENSILE_PSI = 37000
# Power transmission rule: 700 circular mils per ampere.
CMIL_PER_AMP_POWER = 700
LBF_IN_NEWTON = 4.4482216152605
SPEED_OF_LIGHT = 299792458.0  # m/s
FOOT = 0.3048  # m
GAUGES = ["0000", "000", "00", "0"] + [str(n) for n in range(1, 41)]


def rows(name):
    with open(os.path.join(HERE, name), newline="", encoding="utf-8") as f:
        return list(csv.DictReader(line for line in f if not line.startswith("#")))


def sig(value, digits):
    """value with `digits` significant digits, as a plain decimal number."""
    if value == 0:
        return "0"
    decimals = digits - 1 - math.floor(math.log10(abs(value)))
    return f"{round(value, decimals):.{max(0, decimals)}f}"


def gauge_number(awg):
    # 0000 is gauge -3, 000 is -2, 00 is -1.
    return 1 - len(awg) if set(awg) == {"0"} else int(awg)


def with_prefix(value, unit):
    for scale, prefix in ((1e6, "M"), (1e3, "k"), (1, "")):
        if value >= scale:
            return f"{sig(value / scale, 3)} {prefix}{unit}"
    return f"{sig(value, 3)} {unit}"


def wire_rows():
    wiring = {r["AWG"]: r["amps_wiring"] for r in rows("wire_chassis_ampacity.csv")}
    if list(wiring) != GAUGES:
        sys.exit("wire_chassis_ampacity.csv must list AWG 0000 to 40 in order")
    out = []
    for awg in GAUGES:
        n = gauge_number(awg)
        d_in = 0.005 * 92 ** ((36 - n) / 39)  # ASTM B258
        d_mm = d_in * 25.4
        cmil = (d_in * 1000) ** 2
        ohms_kft = COPPER_OHM_CMIL_PER_FT * 1000 / cmil
        radius_m = d_mm / 2000
        # Skin depth sqrt(rho / (pi f mu0)) equal to the radius: above this
        # frequency the current no longer uses the whole conductor.
        f_skin = COPPER_RESISTIVITY / (math.pi * MU0 * radius_m ** 2)
        area_in2 = math.pi / 4 * d_in ** 2
        force_lbf = COPPER_TENSILE_PSI * area_in2
        out.append((
            awg,
            sig(d_in, 4),
            sig(d_mm, 4),
            sig(math.pi / 4 * d_mm ** 2, 4),
            sig(ohms_kft, 4),
            sig(ohms_kft * 1000 / 304.8, 4),
            wiring[awg],
            sig(cmil / CMIL_PER_AMP_POWER, 3),
            with_prefix(f_skin, "Hz"),
            f"{sig(force_lbf, 3)} lbf ({sig(force_lbf * LBF_IN_NEWTON, 3)} N)",
        ))
    return out


def loss_at(f, f1, l1, f2, l2):
    """Matched loss at f from two published points, with loss = a sqrt(f) + b f."""
    det = math.sqrt(f1) * f2 - math.sqrt(f2) * f1
    a = (l1 * f2 - l2 * f1) / det
    b = (math.sqrt(f1) * l2 - math.sqrt(f2) * l1) / det
    return a, b, a * math.sqrt(f) + b * f


def coax_rows():
    out = []
    codes = {"PE", "FE", "FS", "ASP", "ST", "AST"}
    for r in rows("coax.csv"):
        if r["Dielectric"] not in codes:
            sys.exit(f"coax.csv: {r['Type']}: unknown dielectric code {r['Dielectric']}")
        points = (float(r["LossF1_MHz"]), float(r["LossF1_dB"]), float(r["LossF2_MHz"]), float(r["LossF2_dB"]))
        a, b, db150 = loss_at(150, *points)
        _, _, db400 = loss_at(400, *points)
        # Both loss terms grow with frequency; a negative one means a typing error.
        if a < 0 or b < 0:
            sys.exit(f"coax.csv: {r['Type']}: the two losses do not rise as a cable's do")
        # A line's velocity factor, impedance and capacitance per length go
        # together: VF = 1 / (c Z0 C). A published VF that the row's own
        # figures do not bear out is a typing error in one of them.
        if r["VF"]:
            implied = FOOT / (SPEED_OF_LIGHT * float(r["Impedance"]) * float(r["Capacitance"]) * 1e-12)
            if abs(float(r["VF"]) / implied - 1) > 0.05 or not r["VF_Source"]:
                sys.exit(f"coax.csv: {r['Type']}: VF {r['VF']} does not agree with the impedance and "
                         f"capacitance ({implied:.3f}), or has no source")
        out.append((r["Type"], r["Impedance"], r["Dielectric"], r["Capacitance"], r["OD"],
                    f"{db150:.2f}", f"{db400:.2f}", r["Vmax"], r["Shield"], r["VF"], r["VF_Source"]))
    if len({row[0] for row in out}) != len(out):
        sys.exit("coax.csv: a cable type is listed twice")
    return out


def core_rows():
    sizes = {r["Size"]: r for r in rows("core_sizes.csv")}
    mixes = {r["Mix"]: r for r in rows("core_mixes.csv")}
    out = []
    for r in rows("core_al.csv"):
        size, mix = sizes[r["Size"]], mixes[r["Mix"]]
        ferrite = r["Size"].startswith("FT-")
        if ferrite != (mix["Family"] == "ferrite"):
            sys.exit(f"core_al.csv: {r['Size']}-{r['Mix']}: size and mix are of different families")
        published = float(r["Published"])
        # Iron powder: uH per 100 turns; ferrite: mH per 1000 turns. Both to nH per turn squared.
        al = published if ferrite else published / 10
        dims = []
        for key in ("OD_IN", "ID_IN", "HT_IN"):
            dims += [size[key], f"{float(size[key]) * 25.4:.2f}"]
        out.append((f"{r['Size']}-{r['Mix']}", f"{al:g}", *dims, mix["Application"]))
    return out


SCHEMA = """
CREATE TABLE CoaxTables (Type TEXT PRIMARY KEY, Impedance TEXT, Dielectric TEXT, Capacitance TEXT, OD TEXT,
                         db_150 TEXT, db_400 TEXT, Vmax TEXT, Shoeld TEXT, VF TEXT, VF_Source TEXT);
CREATE TABLE WireTables (AWG TEXT PRIMARY KEY, Diameter_Inches TEXT, Diameter_mm TEXT, mm2 TEXT, ohms_1000 TEXT,
                         ohms_km TEXT, amps_wiring TEXT, amps_power TEXT, max_freq TEXT, break_force TEXT);
CREATE TABLE Cores (PartNumber TEXT PRIMARY KEY, AL TEXT, OD_IN TEXT, OD_MM TEXT, ID_IN TEXT, ID_MM TEXT,
                    HT_IN TEXT, HT_MM TEXT, FREQ TEXT);
"""


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    target = sys.argv[1]
    os.makedirs(os.path.dirname(os.path.abspath(target)), exist_ok=True)
    partial = target + ".partial"
    if os.path.exists(partial):
        os.remove(partial)
    db = sqlite3.connect(partial)
    db.executescript(SCHEMA)
    # Tables without rowid order would still list in insertion order; the
    # calculators rely on storage order, so rows go in as the files list them.
    db.executemany("INSERT INTO CoaxTables VALUES (?,?,?,?,?,?,?,?,?,?,?)", coax_rows())
    db.executemany("INSERT INTO WireTables VALUES (?,?,?,?,?,?,?,?,?,?)", wire_rows())
    db.executemany("INSERT INTO Cores VALUES (?,?,?,?,?,?,?,?,?)", core_rows())
    db.commit()
    db.close()
    os.replace(partial, target)
    for copy in sys.argv[2:]:
        os.makedirs(os.path.dirname(os.path.abspath(copy)), exist_ok=True)
        shutil.copyfile(target, copy)


if __name__ == "__main__":
    main()
