#pragma once
#include "FormPanel.h"

class TUserInvertedL : public TFormPanel {
    Q_OBJECT
public:
    explicit TUserInvertedL(QWidget* owner);
};
