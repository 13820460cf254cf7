#include "Subsystem.h"
#include "usr_antenna1.h"
#include "usr_antenna2.h"
#include "usr_hentenna.h"
#include "usr_lpda.h"
#include "usr_mobile.h"
#include "usr_Moxon.h"
#include "usr_radiohorizion.h"
#include "usr_yagi.h"

const Subsystem& antennasSubsystem()
{
    static const ListedSubsystem subsystem({
#define RIGBENCH_CALCULATOR(text, Panel) calculator<Panel>(text),
#include "Calculators.def"
#undef RIGBENCH_CALCULATOR
    });
    return subsystem;
}
