#pragma once
// The panel the three L-network calculators share: three entries, a
// "Compute" button, four results and the topology's schematic.
#include "app/UserPanel.h"
#include "networks/LNetworkMath.h"

class QLabel;
class QLineEdit;
class QPushButton;

struct LNetworkNames {
    const char* r1;
    const char* r2;
    const char* freq;
    const char* compute;
    const char* xl;
    const char* xc1;
    const char* l;
    const char* c1;
};

class TLNetworkPanel : public TUserPanel {
    Q_OBJECT
public:
    TLNetworkPanel(QWidget* owner, lnetwork::Topology topology, const LNetworkNames& names, const QString& picture);

private:
    void computeClick();

    lnetwork::Topology topology_;
    QLineEdit* edR1;
    QLineEdit* edR2;
    QLineEdit* edFreq;
    QPushButton* btnCompute;
    QLabel* lblXL;
    QLabel* lblXC1;
    QLabel* lblL;
    QLabel* lblC1;
};
