#pragma once
// The "Tuned Circuit" calculator: six questions about a parallel LC circuit,
// answered in a sentence of several lines.
#include "app/UserPanel.h"
#include "networks/TunedCircuitMath.h"

#include <array>

class QLabel;
class QLineEdit;
class QPushButton;
class RadioGroup;

class TUserTunedCircuit : public TUserPanel {
    Q_OBJECT
public:
    explicit TUserTunedCircuit(QWidget* owner);

private:
    void RadioGroup1Click();
    void btnComputeClick();
    QString answer(tuned::Function function, const tuned::Values& v) const;

    struct Entry {
        QLineEdit* edit;
        QLabel* caption;
        QString notNumber; // the message for text that is no number
    };

    RadioGroup* RadioGroup1;
    std::array<Entry, 4> entries_; // indexed by tuned::Field
    QPushButton* btnCompute;
    QLabel* lblMsg;
};
