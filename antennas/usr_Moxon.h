#pragma once
// "Moxon Antenna": the outline dimensions A to E of a Moxon rectangle.
#include "UserPanel.h"

#include <array>

class QLabel;
class QLineEdit;
class QPushButton;
class RadioGroup;

class TUserMoxon : public TUserPanel {
    Q_OBJECT
public:
    explicit TUserMoxon(QWidget* owner);

private:
    void Button1Click();

    QLineEdit* edFreq;
    RadioGroup* rgUnits;
    QLineEdit* edDiameter;
    QPushButton* Button1;
    // Rows A to E; columns millimetres, inches, feet, metres.
    std::array<std::array<QLabel*, 4>, 5> results_{};
};
