#include "CountriesFirstRun.h"
#include "DataModule.h"
#include "GeoSession.h"
#include "Subsystem.h"
#include "usr_country.h"

GeoSession::~GeoSession()
{
    datamodule::close(datamodule::kCountriesConnection);
}

namespace {

class GeoSubsystem final : public ListedSubsystem {
public:
    using ListedSubsystem::ListedSubsystem;

    // A countries database that did not arrive leaves the Countries
    // calculator without cities; everything else goes on.
    void firstShow(const FirstShow& context) const override
    {
        countries::ensureDatabase(context.window, context.networkAllowed);
    }
};

} // namespace

const Subsystem& geoSubsystem()
{
    static const GeoSubsystem subsystem({
#define RIGBENCH_CALCULATOR(text, Panel) calculator<Panel>(text),
#include "Calculators.def"
#undef RIGBENCH_CALCULATOR
    });
    return subsystem;
}
