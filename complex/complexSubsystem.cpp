/*
 * Builds the calculator list once, on first call, from the entries in Calculators.def.
 */
#include "Subsystem.h"
#include "usr_Complex.h"

const Subsystem& complexSubsystem()
{
    static const ListedSubsystem subsystem({
#define RIGBENCH_CALCULATOR(text, Panel) calculator<Panel>(text),
#include "Calculators.def"
#undef RIGBENCH_CALCULATOR
    });
    return subsystem;
}
