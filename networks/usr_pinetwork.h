#pragma once
#include "networks/MatchingNetworkPanel.h"

class TUserPiNetwork : public TMatchingNetworkPanel {
    Q_OBJECT
public:
    explicit TUserPiNetwork(QWidget* owner);
};
