#include "Subsystem.h"
#include "usr_coax.h"
#include "usr_customtransmission.h"
#include "usr_invertedL.h"
#include "usr_LNetwork.h"
#include "usr_pinetwork.h"
#include "usr_reverselnetwork.h"
#include "usr_smithmatch.h"
#include "usr_splitcapnetwork.h"
#include "usr_swr.h"
#include "usr_threeelementnetwork.h"
#include "usr_tlimp.h"
#include "usr_tlm.h"
#include "usr_TunedCircuit.h"

const Subsystem& networksSubsystem()
{
    static const ListedSubsystem subsystem({
#define RIGBENCH_CALCULATOR(text, Panel) calculator<Panel>(text),
#include "Calculators.def"
#undef RIGBENCH_CALCULATOR
    });
    return subsystem;
}
