#include "usr_antenna1.h"

#include "WireAntennaChoices.h"
#include "WireAntennaText.h"

#include "BuildSettings.h"
#include "RadioGroup.h"
#include "ReportBox.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

using namespace wireantenna;

TusrAntenna1::TusrAntenna1(QWidget* owner)
    : TUserPanel(owner)
{
    rgbWaveLenght = new RadioGroup(QStringLiteral("rgbWaveLenght"), QStringLiteral("Wavelength"), itemsOf(kVerticals),
                                   this, 3);
    rgbWaveLenght->setItemIndex(0);
    rgbMeasure = new RadioGroup(QStringLiteral("rgbMeasure"), QStringLiteral("Unit of Measurment"), itemsOf(kUnits),
                                this, 5);
    rgbMeasure->setItemIndex(-1);
    btnAnt1Save = new QPushButton(QStringLiteral("Save"), this);
    btnAnt1Save->setObjectName(QStringLiteral("btnAnt1Save"));
    btnAnt1Print = new QPushButton(QStringLiteral("Print"), this);
    btnAnt1Print->setObjectName(QStringLiteral("btnAnt1Print"));
    Ant1Memo1 = reportbox::make(QStringLiteral("Ant1Memo1"), this);

    auto* choices = new QHBoxLayout;
    choices->setSpacing(12);
    choices->addWidget(rgbWaveLenght, 3);
    choices->addWidget(rgbMeasure, 5);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(btnAnt1Save);
    buttons->addWidget(btnAnt1Print);
    buttons->addStretch(1);
    choices->addLayout(buttons);

    QVBoxLayout* v = panelLayout();
    v->setSpacing(12);
    v->addWidget(addDescription(QStringLiteral(
        "This routine will compute a series of tables of antenna lengths as a function of frequency.  The table can "
        "be saved as a standard text file or printed.  These computations are for a vertical antenna.")));
    v->addLayout(choices);
    v->addWidget(Ant1Memo1, 1);

    onPick(rgbWaveLenght, [this] { rgbWaveLenghtClick(); });
    onPick(rgbMeasure, [this] { rgbMeasureClick(); });
    onClick(btnAnt1Save, [this] { btnAnt1SaveClick(); });
    onClick(btnAnt1Print, [this] { btnAnt1PrintClick(); });
}

void TusrAntenna1::rgbWaveLenghtClick()
{
    if (rgbWaveLenght->itemIndex() < 0)
        return;
    antenna_ = rgbWaveLenght->itemIndex();
    buildTable();
}

void TusrAntenna1::rgbMeasureClick()
{
    if (rgbMeasure->itemIndex() < 0)
        return;
    unit_ = rgbMeasure->itemIndex();
    buildTable();
}

void TusrAntenna1::buildTable()
{
    reportbox::setLines(Ant1Memo1, verticalTable(kVerticals[antenna_], kUnits[unit_]));
}

void TusrAntenna1::btnAnt1SaveClick()
{
    reportbox::save(Ant1Memo1, QStringLiteral("myVerticalAntenna.rtf"), PrintOrientation::Landscape);
}

void TusrAntenna1::btnAnt1PrintClick()
{
    reportbox::print(Ant1Memo1, QStringLiteral("Vertical Antenna - ") + buildsettings::makerName(),
                     PrintOrientation::Landscape);
}
