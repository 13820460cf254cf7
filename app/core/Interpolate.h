#pragma once

// Linear interpolation through (x1, y1) and (x2, y2); no clamping outside them.
double Interpolate(double x, double x1, double x2, double y1, double y2);
