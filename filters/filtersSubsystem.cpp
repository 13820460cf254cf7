#include "AppContext.h"
#include "Folders.h"
#include "FiltersSession.h"
#include "MyFunc.h"
#include "Subsystem.h"
#include "UiServices.h"
#include "usr_activefilter.h"
#include "usr_BandPass.h"
#include "usr_Elliptical.h"
#include "usr_LCFilter.h"
#include "usr_LowPass.h"

#include <QFileInfo>

FiltersSession::FiltersSession()
    : simulatorFolder(DocumentsFolder() + QStringLiteral("/LTspiceXVII/MyCircuits/"))
    , simulatorFolderExists(QFileInfo(simulatorFolder).isDir())
{
    guarded([this] {
        LoadStandardCapacitorValues(folders::locateDataFile(QStringLiteral("scv.csv")), standardCapacitorValues);
    });
}

const Subsystem& filtersSubsystem()
{
    static const ListedSubsystem subsystem({
#define RIGBENCH_CALCULATOR(text, Panel) calculator<Panel>(text),
#include "Calculators.def"
#undef RIGBENCH_CALCULATOR
    });
    return subsystem;
}
