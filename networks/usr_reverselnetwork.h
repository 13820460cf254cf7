#pragma once
#include "networks/LNetworkPanel.h"

class TUserReverseLNetwork : public TLNetworkPanel {
    Q_OBJECT
public:
    explicit TUserReverseLNetwork(QWidget* owner);
};
