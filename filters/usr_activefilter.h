#pragma once
// The "Active Filters" designer: a fourth-order low, high or band pass of two
// op-amp stages for a corner (or centre) frequency, from a chosen polynomial
// and a starting capacitor of 10/fc µF or one the user types. Shows the ten
// component values under the schematic, charts the response of the designed
// parts, writes the curve to the chart data file and exports the circuit to
// the circuit simulator.
#include "ActiveFilterDesign.h"
#include "FiltersSession.h"
#include "UserPanel.h"

#include <array>
#include <optional>

class Chart;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class RadioGroup;

class TUserActiveFilter : public TUserPanel {
    Q_OBJECT
public:
    using Session = FiltersSession;
    TUserActiveFilter(QWidget* owner, FiltersSession& session);

private:
    FiltersSession& session_;
    QWidget* buildDiagram(); // the schematic with the value grid under it
    QWidget* buildValues();
    QWidget* buildInput();
    QWidget* buildNotes();
    Chart* buildChart();

    void cboTypeSelect();
    void rgftClick();
    void btnlp_calculateClick();
    void btnScaleCapClick();
    void btnExportClick();
    void seriesSelect();

    // Designs from the starting capacitor with the last corner frequency;
    // shows the values, plots the curve, rewrites the chart data file and
    // warns of parts that are hard to buy. entry: the input the values would
    // be blamed on if they cannot be shown.
    void design(double capacitor, activefilter::Field entry);
    // The design of in, snapped to the chosen series, shown as design() says.
    void showDesign(const activefilter::Input& in, activefilter::Field entry);
    // The values of the series chosen for capacitors and resistors.
    activefilter::Snapping snapping() const;
    bool standardCapacitors() const;
    void showValues();
    void PlotFilter();
    void warnHardToBuy();
    static QString shownPart(const activefilter::Part& part);
    QLabel* valueLabel(const char* name) const;

    // A value too large or small to work with: its message, and the old
    // results go, since they no longer answer what was entered. False
    // when there is no problem.
    bool refusedForRange(const std::optional<InputProblem<activefilter::Field>>& problem);
    // Back to the state before any design: the labels' first text, an
    // empty chart, nothing to export.
    void clearResults();
    QWidget* control(activefilter::Field field) const;

    activefilter::Type type() const;

    double FC = 0;          // hertz, from the last "Calculate"
    double designedFc_ = 0; // the corner of values_, 0 before the first design
    activefilter::Values values_;
    // What values_ was designed from: a new series redesigns it.
    activefilter::Input designedInput_;
    activefilter::Field designedEntry_ = activefilter::Field::Frequency;

    QStackedWidget* Image1;
    RadioGroup* rgft;
    QComboBox* cboType;
    QLineEdit* edfreq;
    QRadioButton* rbhz;
    QRadioButton* rblkhz;
    QLabel* lblBW;
    QLineEdit* edBW;
    QLabel* lblHZ;
    QPushButton* btnlp_calculate;
    QPushButton* btnScaleCap;
    QComboBox* cbCapSeries;
    QComboBox* cbResSeries;
    QPushButton* btnExport;
    QLabel* lbr13;
    QLabel* lbr23;
    // C11, C12, R11, R12, R13, C21, C22, R21, R22, R23: the grid's order.
    std::array<QLabel*, 10> values{};
    Chart* Chart1;
};
