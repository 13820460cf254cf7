#pragma once
// The "Tuned Circuit" calculator: six questions about a parallel LC circuit,
// answered in a sentence of several lines.
#include "UserPanel.h"
#include "TunedCircuitMath.h"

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
        double scale;      // SI value of one unit as typed
    };
    // The entry of each of the calculator's fields.
    Entry& entry(tuned::Field field);

    RadioGroup* RadioGroup1;
    std::array<Entry, 4> entries_; // in the order they are laid out
    QPushButton* btnCompute;
    QLabel* lblMsg;
};
