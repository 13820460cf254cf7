#include "usr_threeelementnetwork.h"

#include "NetworkForms.h"

TUserThreeElement::TUserThreeElement(QWidget* owner)
    : TFormPanel(owner, networkforms::matchingNetwork(matching::Topology::ThreeElement,
                                                 {"edR1", "edR2", "EdFreq", "edQ", "btnCompute", "lblXL", "lblXC1",
                                                  "lblXC2", "LBLL", "lblC1", "lblC2"},
                                                 QStringLiteral(":/pictures/threeelementnetwork.svg"),
                                                 QStringLiteral("R1 < R2.  Used to match longwire type antennas."),
                                                 QStringLiteral("  ")))
{
}
