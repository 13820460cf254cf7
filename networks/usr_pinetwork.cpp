#include "usr_pinetwork.h"

#include "NetworkForms.h"

TUserPiNetwork::TUserPiNetwork(QWidget* owner)
    : TFormPanel(owner, networkforms::matchingNetwork(matching::Topology::Pi,
                                                 {"edpi_r1", "edpi_r2", "edpi_freq", "edpi_q", "btnswr_compute",
                                                  "lblpi_xl", "lblpi_xc1", "lblpi_xc2", "lblpi_l", "lblpi_c1",
                                                  "lblpi_c2"},
                                                 QStringLiteral(":/pictures/pinetwork.svg"), QStringLiteral("R1 > R2.")))
{
}
