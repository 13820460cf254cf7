#pragma once
// The response chart under a passive filter designer: "db Loss" in red on
// the left axis, "SWR" in blue on the right, fixed axes.
#include "Chart.h"
#include "ResponseSweep.h"

#include <vector>

Chart* makeResponseChart(QWidget* parent, const Chart::Range& bottom, const Chart::Range& left,
                         const Chart::Range& right);

// Both series replaced by the samples' loss and SWR in one refill.
void showResponse(Chart* chart, const std::vector<filters::TFrec>& samples);
