#include "LineImpedanceMath.h"

#include "FloatingPoint.h"
#include "ShownRange.h"

#include <cmath>

namespace lineimp {

namespace {

// Once the dimensions have been checked, absurd magnitudes (a ratio beyond
// the double range) are the only way left to trouble.
// An impedance beyond what can be shown is blamed on the dimension named.
template <class Field>
Outcome<Values, Field> checked(const Values& v, const FloatingPointCheck& watch, Field blame)
{
    if (watch.raised(v) || !std::isfinite(v.zo))
        return InputProblem<Field>{"The dimensions are out of range, try again"};
    if (auto problem = shownrange::firstResultOutside<Field>({{v.zo, "Impedance", blame}}))
        return *problem;
    return v;
}

} // namespace

Outcome<Values, CoaxField> coax(double innerDia, double outerDia, double vf)
{
    const FloatingPointCheck watch;
    if (!(innerDia > 0))
        return InputProblem<CoaxField>{"Inner Diameter must be greater than zero, try again", CoaxField::Inner};
    if (auto problem = shownrange::firstEntryOutside<CoaxField>({{innerDia, "Inner Diameter", CoaxField::Inner},
                                                                 {outerDia, "Outer Diameter", CoaxField::Outer}}))
        return *problem;
    if (!(outerDia > innerDia))
        return InputProblem<CoaxField>{"Outer Diameter must be larger than the Inner Diameter, try again", CoaxField::Outer};
    Values v;
    v.vf = vf;
    v.e = 1 / (vf * vf);
    v.zo = 138 / std::sqrt(v.e) * std::log10(outerDia / innerDia);
    return checked(v, watch, CoaxField::Outer);
}

Outcome<Values, ParallelField> parallel(double diameter, double spacing)
{
    const FloatingPointCheck watch;
    if (!(diameter > 0))
        return InputProblem<ParallelField>{"Diameter must be greater than zero, try again", ParallelField::Diameter};
    if (auto problem = shownrange::firstEntryOutside<ParallelField>({{diameter, "Diameter", ParallelField::Diameter},
                                                                     {spacing, "Spacing", ParallelField::Spacing}}))
        return *problem;
    // Centre to centre: at the diameter the wires touch.
    if (!(spacing > diameter))
        return InputProblem<ParallelField>{"Spacing must be greater than the conductor diameter, try again", ParallelField::Spacing};
    Values v;
    v.vf = 1;
    v.e = 1;
    v.zo = 276 * std::log10(2 * spacing / diameter);
    return checked(v, watch, ParallelField::Spacing);
}

Outcome<Values, ShieldedField> shielded(double conductorDia, double shieldDia, double spacing)
{
    const FloatingPointCheck watch;
    if (!(conductorDia > 0))
        return InputProblem<ShieldedField>{"Inner diameter must be greater than zero, try again", ShieldedField::Inner};
    if (auto problem = shownrange::firstEntryOutside<ShieldedField>({{conductorDia, "Inner diameter", ShieldedField::Inner},
                                                                     {shieldDia, "Outer diameter", ShieldedField::Outer},
                                                                     {spacing, "Spacing", ShieldedField::Spacing}}))
        return *problem;
    if (!(shieldDia > conductorDia))
        return InputProblem<ShieldedField>{"Outer diameter must be larger than the inner diameter, try again", ShieldedField::Outer};
    if (!(spacing > conductorDia))
        return InputProblem<ShieldedField>{"Spacing must be greater than the inner diameter, try again", ShieldedField::Spacing};
    // Both conductors inside the shield; this also keeps the logarithm's
    // argument above 1, so the impedance is positive.
    if (!(spacing + conductorDia < shieldDia))
        return InputProblem<ShieldedField>{"Spacing is too large: both conductors must fit inside the shield, try again",
                            ShieldedField::Spacing};
    const double sigma = spacing / shieldDia;
    const double v = spacing / conductorDia;
    const double a = std::fabs((1 - sigma * sigma) / (1 + sigma * sigma) * 2 * v);
    Values out;
    out.vf = kShieldedVelocityFactor;
    out.e = 1 / (out.vf * out.vf);
    out.zo = 276 / std::sqrt(out.e) * std::log10(a);
    return checked(out, watch, ShieldedField::Spacing);
}

double microstripEffectiveEr(double thickness, double width, double er)
{
    const double u = width / thickness;
    double eeff = (er + 1) / 2 + (er - 1) / 2 / std::sqrt(1 + 12 / u);
    if (u < 1)
        eeff += (er - 1) / 2 * 0.04 * (1 - u) * (1 - u);
    return eeff;
}

Outcome<Values, MicrostripField> microstrip(double thickness, double width, double er)
{
    const FloatingPointCheck watch;
    if (!(thickness > 0))
        return InputProblem<MicrostripField>{"Thickness must be greater than zero, try again", MicrostripField::Thickness};
    if (auto problem = shownrange::firstEntryOutside<MicrostripField>({{thickness, "Thickness", MicrostripField::Thickness},
                                                                       {width, "Width", MicrostripField::Width}}))
        return *problem;
    if (!(width > 0))
        return InputProblem<MicrostripField>{"Width must be greater than zero, try again", MicrostripField::Width};
    const double z1 = 377 * thickness / (std::sqrt(er) * width);
    const double k = 1 + std::pow(width / thickness, -0.836) * 1.735 * std::pow(er, -0.0724);
    Values v;
    v.vf = 1 / std::sqrt(microstripEffectiveEr(thickness, width, er));
    v.e = er;
    v.zo = z1 / k;
    return checked(v, watch, MicrostripField::Width);
}

Outcome<Spacing, SpacingField> openWireSpacing(double zo, double diameter)
{
    if (auto problem = shownrange::firstEntryOutside<SpacingField>({{zo, "Impedance", SpacingField::Impedance}}))
        return *problem;
    if (!(diameter > 0))
        return InputProblem<SpacingField>{"User diameter must be greater than zero, try again", SpacingField::Diameter};
    Spacing s;
    s.zo = zo;
    s.diameter = diameter;
    s.spacing = std::pow(10.0, zo / 276) * diameter / 2;
    // Below 276 log10(2), about 83 ohms, the wires would have to overlap.
    if (!(s.spacing > diameter))
        return InputProblem<SpacingField>{"Impedance is too low for an open-wire line: the spacing would not exceed the "
                            "conductor diameter, try again",
                            SpacingField::Impedance};
    if (!std::isfinite(s.spacing))
        return InputProblem<SpacingField>{"Impedance is too high to compute a spacing, try again", SpacingField::Impedance};
    return s;
}

} // namespace lineimp
