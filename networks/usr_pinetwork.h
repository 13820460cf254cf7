#pragma once
#include "FormPanel.h"

class TUserPiNetwork : public TFormPanel {
    Q_OBJECT
public:
    explicit TUserPiNetwork(QWidget* owner);
};
