#pragma once
// "Transmission Line Impedance": impedance, velocity factor and dielectric
// constant of coax, open-wire, shielded-pair and microstrip lines.
#include "UserPanel.h"
#include "LineImpedanceMath.h"

class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class TUserTLImp : public TUserPanel {
    Q_OBJECT
public:
    explicit TUserTLImp(QWidget* owner);

private:
    void gblt_linetypeClick();
    // The dielectric of the coax type and the board the panel shows.
    double coaxVelocityFactor() const;
    double boardEr() const;
    void btnTL_coax_computeClick();
    void btntl_parallel_computeClick();
    void btnTL_Shield_ComputeClick();
    void btntl_micro_computeClick();

    QGroupBox* inputGroup(const char* name, const char* caption);
    QPushButton* computeButton(const char* name);
    // A group's caption and entry rows, the units note when asked for, and its button.
    QGridLayout* entryGrid(std::initializer_list<std::pair<const char*, QWidget*>> rows, bool unitsNote,
                           QPushButton* button);
    void showLine(const lineimp::Values& v);
    void clearLine();

    RadioGroup* gblt_linetype;
    QLabel* lbltl_zo;
    QLabel* lbltl_vf;
    QLabel* lbltl_e;

    QGroupBox* gbcoax;
    RadioGroup* RadioGroup3;
    QLineEdit* edTL_coax_id;
    QLineEdit* edTL_coax_od;
    QPushButton* btnTL_coax_compute;

    QGroupBox* gbparallel;
    QLineEdit* edTL_par_dia;
    QLineEdit* edTL_par_space;
    QPushButton* btntl_parallel_compute;

    QGroupBox* gbSheild;
    QLineEdit* edTL_sh_id;
    QLineEdit* edTL_sh_od;
    QLineEdit* edTL_sh_sp;
    QPushButton* btnTL_Shield_Compute;

    QGroupBox* gbmicro;
    QRadioButton* RadioButton1;
    QRadioButton* RadioButton2;
    QLineEdit* edTL_pc_th;
    QLineEdit* edTL_PC_w;
    QPushButton* btntl_micro_compute;
};
