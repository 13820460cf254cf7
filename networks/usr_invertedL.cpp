#include "usr_invertedL.h"

#include "NetworkForms.h"

TUserInvertedL::TUserInvertedL(QWidget* owner)
    : TFormPanel(owner, networkforms::lNetwork(lnetwork::Topology::Inverted,
                                          {"ediln_r1", "ediln_r2", "ediln_freq", "btnils_compute", "lbliln_xl",
                                           "lbliln_xc1", "lbliln_l", "lbliln_c1"},
                                          QStringLiteral(":/pictures/invertedlnetwork.svg")))
{
}
