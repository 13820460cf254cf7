#include "usr_reverselnetwork.h"

#include "NetworkForms.h"

TUserReverseLNetwork::TUserReverseLNetwork(QWidget* owner)
    : TFormPanel(owner, networkforms::lNetwork(lnetwork::Topology::Reverse,
                                          {"edrln_r1", "edrln_r2", "edrln_freq", "btnrln_compute", "lblrln_xl",
                                           "lblrln_xc1", "lblrln_l", "lblrln_c1"},
                                          QStringLiteral(":/pictures/reverselnetwork.svg")))
{
}
