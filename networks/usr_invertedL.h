#pragma once
#include "networks/LNetworkPanel.h"

class TUserInvertedL : public TLNetworkPanel {
    Q_OBJECT
public:
    explicit TUserInvertedL(QWidget* owner);
};
