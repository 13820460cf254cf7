#pragma once
// What the filter designers share while a window lives: the standard
// capacitor values, the circuit simulator's folder, and each designer's last
// design, so that a designer opened again carries on with it.
#include "ActivePrototype.h"
#include "AppContext.h"
#include "BandPassMath.h"
#include "LcDesignerMath.h"
#include "LowPassMath.h"

#include <QString>

#include <optional>
#include <vector>

struct LowPassDesign {
    double frequency = 0; // Hz
    lowpass::Prototype g{};
    lowpass::Values values;
    QString prefix;
    QString name;
};

struct BandPassDesign {
    bandpass::Prototype coefficients{};
    QString filterName;
};

class FiltersSession : public SubsystemSession {
public:
    // Reads the standard values (a file that cannot be read is reported and
    // leaves the list empty) and looks for the simulator's folder.
    FiltersSession();

    std::vector<long double> standardCapacitorValues; // pF, in file order (ascending)
    QString simulatorFolder;                          // ends with a slash
    bool simulatorFolderExists = false;

    LowPassDesign lowPass;
    BandPassDesign bandPass;
    // The elliptic design's name, for the exported files: kept, as the
    // other designers' are, when the panel is opened again.
    QString ellipticName;
    // A designer opened again designs with the polynomial chosen last,
    // although its group shows no choice.
    std::optional<activefilter::Polynomial> activePolynomial;
    // The LC designer's last design, as its entries gave it.
    std::optional<lcdesigner::Input> lcDesign;
};
