#pragma once
// "Antenna 2": the length of one of eight wire antennas at each frequency of
// a band the user gives, to read, save or print.
#include "UserPanel.h"
#include "WireAntennaMath.h"

#include <optional>
#include <vector>

class AntennaAnalysis;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QTextEdit;

class TUserAntenna2 : public TUserPanel {
    Q_OBJECT
public:
    explicit TUserAntenna2(QWidget* owner);

private:
    void rgAnt2TypeClick();
    void gbAnt2UOMClick();
    void enableUserInput();
    void btnAnt2ComputeClick();
    void btnAnt2SaveClick();
    void btnAnt2PrintClick();
    // "Analyse" and "Export .nec" for the antenna type of the table shown:
    // the analysis's own, or a message for a type with no model yet.

    RadioGroup* rgAnt2Type;
    RadioGroup* gbAnt2UOM;
    QGroupBox* gbAnt2UserInput;
    QLineEdit* edAnt2Lower;
    QLineEdit* edAnt2Upper;
    QLineEdit* edAnt2Increment;
    QPushButton* btnAnt2Compute;
    QPushButton* btnAnt2Save;
    QPushButton* btnAnt2Print;
    QTextEdit* edAnt2Results;
    AntennaAnalysis* analysis_;

    // The table on screen, for the NEC-2 analysis of its type at the row
    // nearest the middle of its band; none while none is. A tuned length
    // scales every row of the table by the same factor.
    struct Shown {
        int type = 0;     // in kAntennas
        double hertz = 0; // the row analysed
        double scale = 1; // of the table's lengths, 1 until tuned
        int unit = 0;     // in kUnits
        long double lower = 0, upper = 0;
        std::vector<wireantenna::SweepRow> rows;
    };
    // The table of the design shown, its lengths scaled.
    void showTable();
    std::optional<Shown> design_;
};
