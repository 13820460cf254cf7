#include "Interpolate.h"

double Interpolate(double x, double x1, double x2, double y1, double y2)
{
    const long double y = (long double)y1 + ((long double)y2 - y1) / ((long double)x2 - x1) * ((long double)x - x1);
    return double(y);
}
