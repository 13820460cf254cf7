#!/usr/bin/env python3
"""Draws the LPDA design-constant chart (resources/pictures/lpdadirectivity.svg).

Free-space directivity contours over taper tau and relative spacing sigma,
after the corrected Carrel chart: the directivity peaks along the line of
optimum spacing sigma_opt = 0.243 tau - 0.051, grows with tau along it, and
falls off faster above the line than below it. The contours are drawn from
a smooth fit to that chart; they illustrate the trade-off, they are not a
design table.
"""
import math
import sys

T0, T1 = 0.76, 1.00
S0, S1 = 0.04, 0.22
W, H = 560, 400
X0, Y0, X1, Y1 = 70, 30, 530, 350  # plot area


def sigma_opt(tau):
    return 0.243 * tau - 0.051


def peak(tau):
    # directivity along the optimum line, dBi
    return 5.2 + 5.6 * (tau - T0) / 0.22


def x(tau):
    return X0 + (tau - T0) / (T1 - T0) * (X1 - X0)


def y(sigma):
    return Y1 - (sigma - S0) / (S1 - S0) * (Y1 - Y0)


def contour(level, below=3.0, above=6.0, steps=240):
    """The (tau, sigma) points of one contour: the branch below the optimum
    line from the right edge to the tip, then the branch above it back."""
    lower, upper = [], []
    for i in range(steps + 1):
        tau = T1 - i * (T1 - T0) / steps
        excess = peak(tau) - level
        if excess < 0:
            break
        so = sigma_opt(tau)
        lower.append((tau, so * math.exp(-math.sqrt(excess / below))))
        upper.append((tau, so * math.exp(math.sqrt(excess / above))))
    return lower + upper[::-1]


def path(points):
    inside = [(t, s) for t, s in points if T0 <= t <= T1 and S0 <= s <= S1]
    if len(inside) < 2:
        return ""
    return "M" + " L".join(f"{x(t):.1f},{y(s):.1f}" for t, s in inside)


def main(out):
    svg = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{W}" height="{H}" viewBox="0 0 {W} {H}">',
           f'<rect width="{W}" height="{H}" fill="white"/>',
           '<g font-family="DejaVu Sans, Arial, sans-serif" fill="#1a1a1a">',
           f'<rect x="{X0}" y="{Y0}" width="{X1 - X0}" height="{Y1 - Y0}" fill="none" stroke="#333"/>']
    for i in range(13):
        tau = T0 + i * 0.02
        svg.append(f'<line x1="{x(tau):.1f}" y1="{Y0}" x2="{x(tau):.1f}" y2="{Y1}" stroke="#e3e3e3"/>')
        svg.append(f'<text x="{x(tau):.1f}" y="{Y1 + 16}" font-size="11" text-anchor="middle">{tau:.2f}</text>')
    for i in range(10):
        sigma = S0 + i * 0.02
        svg.append(f'<line x1="{X0}" y1="{y(sigma):.1f}" x2="{X1}" y2="{y(sigma):.1f}" stroke="#e3e3e3"/>')
        svg.append(f'<text x="{X0 - 6}" y="{y(sigma) + 4:.1f}" font-size="11" text-anchor="end">{sigma:.2f}</text>')
    for k in range(10):
        level = 6.0 + 0.5 * k
        d = path(contour(level))
        if not d:
            continue
        svg.append(f'<path d="{d}" fill="none" stroke="#2c6fbb" stroke-width="1.4"/>')
        # label where the contour crosses the optimum line
        tau = T0 + (level - 5.2) / 5.6 * 0.22
        if T0 < tau < T1:
            svg.append(f'<text x="{x(tau) - 4:.1f}" y="{y(sigma_opt(tau)) - 5:.1f}" font-size="10" '
                       f'text-anchor="end" fill="#2c6fbb">{level:.1f} dBi</text>')
    svg.append(f'<path d="M{x(T0):.1f},{y(sigma_opt(T0)):.1f} L{x(T1):.1f},{y(sigma_opt(T1)):.1f}" '
               'stroke="#c0392b" stroke-width="2" stroke-dasharray="7,4" fill="none"/>')
    svg.append(f'<text x="{x(0.80):.1f}" y="{y(sigma_opt(0.80)) + 18:.1f}" font-size="12" fill="#c0392b">'
               'optimum σ</text>')
    svg.append(f'<text x="{(X0 + X1) / 2}" y="{H - 12}" font-size="13" text-anchor="middle">'
               'Design constant τ</text>')
    svg.append(f'<text x="18" y="{(Y0 + Y1) / 2}" font-size="13" text-anchor="middle" '
               f'transform="rotate(-90 18 {(Y0 + Y1) / 2})">Relative spacing σ</text>')
    svg.append(f'<text x="{(X0 + X1) / 2}" y="20" font-size="13" text-anchor="middle">'
               'Free-space directivity, dBi</text>')
    svg.append('</g></svg>')
    with open(out, "w", encoding="utf-8") as f:
        f.write("\n".join(svg) + "\n")


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else "resources/pictures/lpdadirectivity.svg")
