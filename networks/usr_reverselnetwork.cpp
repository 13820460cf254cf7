#include "usr_reverselnetwork.h"

TUserReverseLNetwork::TUserReverseLNetwork(QWidget* owner)
    : TLNetworkPanel(owner, lnetwork::Topology::Reverse,
                     {"edrln_r1", "edrln_r2", "edrln_freq", "btnrln_compute", "lblrln_xl", "lblrln_xc1", "lblrln_l", "lblrln_c1"},
                     QStringLiteral(":/pictures/reverselnetwork.svg"))
{
}
