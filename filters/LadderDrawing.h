#pragma once
// A ladder of any order drawn from its circuit: the source with its
// resistance, each branch in turn (series parts on the rail, shunt parts to
// the ground rail below, resonators as their two parts in series or side
// by side), the load; under each part its name, its designed value and, in
// the built curve's colour, the value it is built with. Wider than the
// space it is given, it is shown in a scroll area.
#include "Circuit.h"

#include <QColor>
#include <QWidget>

class LadderDrawing : public QWidget {
    Q_OBJECT
    // Each part as "C1 281.0 pF, built 270.0 pF", from the source: what the
    // automation mode lists of the drawing.
    Q_PROPERTY(QStringList parts READ parts)
public:
    LadderDrawing(const QString& name, const QColor& builtColour, QWidget* parent = nullptr);

    // The circuit as built (its parts' designed values alongside); an empty
    // circuit draws nothing.
    void setCircuit(const rf::Circuit& built);

    QSize sizeHint() const override;
    QStringList parts() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    rf::Circuit circuit_;
    QColor builtColour_;
};
