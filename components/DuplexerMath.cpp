#include "DuplexerMath.h"

#include "Units.h"

#include <cmath>

namespace duplexer {

const std::vector<double>& prototype(int poles)
{
    static const std::vector<double> g3 = {1.5, 1.33, 0.5};
    static const std::vector<double> g5 = {1.55, 1.69, 1.38, 0.894, 0.309};
    static const std::vector<double> g7 = {1.56, 1.8, 1.66, 1.4, 1.06, 0.656, 0.222};
    static const std::vector<double> g9 = {1.56, 1.84, 1.78, 1.62, 1.4, 1.14, 0.841, 0.516, 0.174};
    static const std::vector<double> none;
    switch (poles) {
    case 3: return g3;
    case 5: return g5;
    case 7: return g7;
    case 9: return g9;
    default: return none;
    }
}

Outcome<std::vector<Position>, Field> design(const std::vector<double>& g, double frequency, double impedance)
{
    if (auto problem = firstNotPositive<Field>({{frequency, "Corner frequency", Field::Frequency},
                                                {impedance, "Impedance", Field::Impedance}}))
        return *problem;
    const double w = units::kTwoPi * frequency;
    const double a = impedance / w;
    const double b = 1 / (impedance * w);
    std::vector<Position> positions;
    for (std::size_t i = 0; i < g.size(); ++i) {
        const bool odd = i % 2 == 0; // position k = i + 1
        const Position p = odd ? Position{g[i] * a, b / g[i]} : Position{a / g[i], g[i] * b};
        if (!std::isfinite(p.l) || !std::isfinite(p.c) || p.l == 0 || p.c == 0)
            return InputProblem<Field>{"Corner frequency and impedance give values beyond the range of numbers, try again"};
        positions.push_back(p);
    }
    return positions;
}

} // namespace duplexer
