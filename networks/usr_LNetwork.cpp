#include "usr_LNetwork.h"

#include "NetworkForms.h"

TUserLNetwork::TUserLNetwork(QWidget* owner)
    : TFormPanel(owner, networkforms::lNetwork(lnetwork::Topology::Normal,
                                          {"edln_r1", "edln_r2", "edln_freq", "btnln_compute", "lblln_xl",
                                           "lblln_xc1", "lblln_l", "lblln_c1"},
                                          QStringLiteral(":/pictures/lnetwork.svg")))
{
}
