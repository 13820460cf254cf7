#pragma once
#include "networks/MatchingNetworkPanel.h"

class TUserSplitCapNetwork : public TMatchingNetworkPanel {
    Q_OBJECT
public:
    explicit TUserSplitCapNetwork(QWidget* owner);
};
