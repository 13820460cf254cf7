#pragma once
#include "FormPanel.h"

class TUserLNetwork : public TFormPanel {
    Q_OBJECT
public:
    explicit TUserLNetwork(QWidget* owner);
};
