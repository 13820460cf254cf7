#pragma once
#include "networks/MatchingNetworkPanel.h"

class TUserThreeElement : public TMatchingNetworkPanel {
    Q_OBJECT
public:
    explicit TUserThreeElement(QWidget* owner);
};
