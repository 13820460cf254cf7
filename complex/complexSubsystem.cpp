#include "Subsystem.h"
#include "usr_Complex.h"

namespace {

class ComplexSubsystem final : public Subsystem {
public:
    std::vector<Calculator> calculators() const override
    {
        return {
#define RIGBENCH_CALCULATOR(text, Panel) calculator<Panel>(text),
#include "Calculators.def"
#undef RIGBENCH_CALCULATOR
        };
    }
};

} // namespace

const Subsystem& complexSubsystem()
{
    static const ComplexSubsystem subsystem;
    return subsystem;
}
