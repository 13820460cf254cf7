#pragma once
// "LC Filter Designer": low, high, band pass and band stop LC filters of any
// order and family, the order typed or the least that meets a mask, drawn,
// charted beside the filter as it can be built, and exported.
#include "FiltersSession.h"
#include "LadderDesigner.h"
#include "LcDesignerMath.h"

#include <optional>

class LadderDrawing;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

class TUserLCFilter : public TLadderDesigner {
    Q_OBJECT
public:
    using Session = FiltersSession;
    TUserLCFilter(QWidget* owner, FiltersSession& session);

protected:
    void builtShown(const rf::Circuit& built) override;

private:
    QWidget* buildEntries();
    // The entries the response, family and band-pass form use are enabled.
    void choicesChanged();
    void btnDesignClick();
    void btnExportClick();
    QLineEdit* control(lcdesigner::Field field) const;
    QString title() const;
    // The entries of a design shown in their controls, and the design made.
    void restore(const lcdesigner::Input& in);
    void design(const lcdesigner::Input& in);

    QComboBox* cbResponse;
    QComboBox* cbFamily;
    QComboBox* cbForm;
    QComboBox* cbBandPassForm;
    QLineEdit* edRipple;
    QLineEdit* edStopAtten;
    QLineEdit* edPassEdge;
    QLineEdit* edStopEdge;
    QLineEdit* edOrder;
    QLineEdit* edSourceZ;
    QLineEdit* edLoadZ;
    QLineEdit* edCentre;
    QLineEdit* edBandwidth;
    QLineEdit* edResonatorL;
    QLineEdit* edLossAt;
    QCheckBox* chkGroupDelay;
    QPushButton* btnDesign;
    QPushButton* btnExport;
    QLabel* lblOrder;
    QLabel* lblNote;
    QLabel* lblLossAt;
    // The losses of both filters at the frequencies asked for.
    void showLossesAt(const rf::Circuit& built);
    LadderDrawing* drawing_;
    std::optional<lcdesigner::Input> designed_; // the entries of the design shown
    std::optional<lcdesigner::Design> design_;
};
