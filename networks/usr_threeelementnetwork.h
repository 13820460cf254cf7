#pragma once
#include "FormPanel.h"

class TUserThreeElement : public TFormPanel {
    Q_OBJECT
public:
    explicit TUserThreeElement(QWidget* owner);
};
