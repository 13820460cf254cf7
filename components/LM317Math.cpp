#include "LM317Math.h"

namespace lm317 {

Outcome<double, Field> solve(Unknown unknown, const Known& k)
{
    switch (unknown) {
    case Unknown::OutputVoltage:
        return (k.r2 / k.r1 + 1) * kReference;
    case Unknown::R2:
        return (k.vout / kReference - 1) * k.r1;
    case Unknown::R1:
        return k.r2 / (k.vout / kReference - 1);
    }
    return 0.0;
}

} // namespace lm317
