#pragma once
// What a panel shows on its Smith chart after a computation: the reference
// the traces are normalised to, the traces, and a line of text read from
// them (a bandwidth).
#include "SmithChart.h"

#include <QString>

#include <vector>

struct SmithView {
    double reference = 50; // ohms
    std::vector<SmithChart::Trace> traces;
    QString note;
};

// The view's traces replace the chart's.
inline void showSmithView(SmithChart* chart, const SmithView& view)
{
    chart->clearTraces();
    chart->setReference(view.reference);
    for (const SmithChart::Trace& t : view.traces)
        chart->setTrace(t);
}
