#pragma once
#include "FormPanel.h"

class TUserReverseLNetwork : public TFormPanel {
    Q_OBJECT
public:
    explicit TUserReverseLNetwork(QWidget* owner);
};
