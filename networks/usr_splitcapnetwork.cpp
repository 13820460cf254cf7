#include "usr_splitcapnetwork.h"

#include "NetworkForms.h"

TUserSplitCapNetwork::TUserSplitCapNetwork(QWidget* owner)
    : TFormPanel(owner, networkforms::matchingNetwork(matching::Topology::SplitCapacitor,
                                                 {"edscn_r1", "edscn_r2", "edscn_freq", "edscn_q", "btnscn_compute",
                                                  "lblscn_xl", "lblscn_xc1", "lblscn_xc2", "lblscn_l", "lblscn_c1",
                                                  "lblscn_c2"},
                                                 QStringLiteral(":/pictures/splitcapnetwork.svg"),
                                                 QStringLiteral("R1 < R2.")))
{
}
