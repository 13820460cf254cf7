#pragma once
#include "FormPanel.h"

class TUserSplitCapNetwork : public TFormPanel {
    Q_OBJECT
public:
    explicit TUserSplitCapNetwork(QWidget* owner);
};
