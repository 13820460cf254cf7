#pragma once
#include "networks/LNetworkPanel.h"

class TUserLNetwork : public TLNetworkPanel {
    Q_OBJECT
public:
    explicit TUserLNetwork(QWidget* owner);
};
