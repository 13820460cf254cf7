#pragma once
// The panel the pi, split-capacitor and three-element calculators share:
// four entries, a "Compute" button, six results and the topology's schematic.
#include "app/UserPanel.h"
#include "networks/MatchingNetworkMath.h"

class QLabel;
class QLineEdit;
class QPushButton;

struct MatchingNetworkNames {
    const char* r1;
    const char* r2;
    const char* freq;
    const char* q;
    const char* compute;
    const char* xl;
    const char* xc1;
    const char* xc2;
    const char* l;
    const char* c1;
    const char* c2;
};

struct MatchingNetworkLook {
    QString picture;     // resource of the schematic
    QString description; // the bold text heading the panel
    QString initial;     // what the result labels show before the first compute
};

class TMatchingNetworkPanel : public TUserPanel {
    Q_OBJECT
public:
    TMatchingNetworkPanel(QWidget* owner, matching::Topology topology, const MatchingNetworkNames& names,
                          const MatchingNetworkLook& look);

    // The sentence every description starts with; "where ..." completes it.
    static QString describe(const QString& where);

private:
    void computeClick();
    bool readValue(QLineEdit* field, const QString& message, long double& value);

    matching::Topology topology_;
    QLineEdit* edR1;
    QLineEdit* edR2;
    QLineEdit* edFreq;
    QLineEdit* edQ;
    QPushButton* btnCompute;
    QLabel* lblXL;
    QLabel* lblXC1;
    QLabel* lblXC2;
    QLabel* lblL;
    QLabel* lblC1;
    QLabel* lblC2;
};
