#include "Reflection.h"

#include <limits>

namespace rf {

Complex reflection(Complex z, double z0)
{
    return (z - z0) / (z + z0);
}

Complex impedance(Complex gamma, double z0)
{
    return z0 * (1.0 + gamma) / (1.0 - gamma);
}

double swr(Complex gamma)
{
    const double rho = std::abs(gamma);
    return rho < 1 ? (1 + rho) / (1 - rho) : std::numeric_limits<double>::infinity();
}

double crossing(double x1, double y1, double x2, double y2, double level)
{
    return x1 + (x2 - x1) * (level - y1) / (y2 - y1);
}

} // namespace rf
