#pragma once
// The designers' ladder is the shared RF ladder; these names keep the filter
// code reading as it always has.
#include "Circuit.h"

namespace filters {

using rf::Branch;
using rf::Component;
using rf::Joint;
using rf::Part;
using rf::Placement;
using rf::Circuit;

} // namespace filters
