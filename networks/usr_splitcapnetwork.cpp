#include "usr_splitcapnetwork.h"

TUserSplitCapNetwork::TUserSplitCapNetwork(QWidget* owner)
    : TMatchingNetworkPanel(owner, matching::Topology::SplitCapacitor,
                            {"edscn_r1", "edscn_r2", "edscn_freq", "edscn_q", "btnscn_compute", "lblscn_xl",
                             "lblscn_xc1", "lblscn_xc2", "lblscn_l", "lblscn_c1", "lblscn_c2"},
                            {QStringLiteral(":/pictures/splitcapnetwork.svg"), describe(QStringLiteral("R1 < R2.")),
                             {}})
{
}
