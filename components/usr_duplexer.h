#pragma once
// "Duplexer": the low-pass and high-pass ladders of a duplexer of 3 to 9
// poles, one inductor and one capacitor per position.
#include "UserPanel.h"

#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;

class TUserDuplexer : public TUserPanel {
    Q_OBJECT
public:
    explicit TUserDuplexer(QWidget* owner);

private:
    void rgPolesClick();
    void btnComputeClick();

    static constexpr int kRows = 9;

    QStackedWidget* Image1;
    RadioGroup* rgPoles;
    QLineEdit* edFreq;
    QLineEdit* edRo;
    QPushButton* btnCompute;
    // Row k - 1: its captions and value labels.
    QLabel* inductorCaption[kRows];
    QLabel* inductor[kRows];
    QLabel* capacitorCaption[kRows];
    QLabel* capacitor[kRows];
    std::vector<double> coefficients; // g1 ... gn of the chosen pole count
};
