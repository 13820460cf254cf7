#include "WarmUp.h"

#include "Chart.h"
#include "Picture.h"
#include "RadioGroup.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace warmup {

namespace {

// Never shown: laid out and painted into a pixmap, then gone.
void paintSampleControls()
{
    QFrame sample;
    auto* grid = new QGridLayout(&sample);
    auto* heading = new QLabel(QStringLiteral("Frequency (MHz) 0123456789.,-+ µΩ"), &sample);
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    auto* wrapped = new QLabel(QStringLiteral("A description of the calculator, wrapped over lines."), &sample);
    wrapped->setWordWrap(true);
    auto* group = new QGroupBox(QStringLiteral("Selection Parameters"), &sample);
    auto* inGroup = new QGridLayout(group);
    inGroup->addWidget(new QLineEdit(QStringLiteral("14.2"), group), 0, 0);
    inGroup->addWidget(new QPushButton(QStringLiteral("Compute"), group), 0, 1);
    inGroup->addWidget(new QCheckBox(QStringLiteral("Check"), group), 1, 0);
    auto* combo = new QComboBox(group);
    combo->addItem(QStringLiteral("RG-58"));
    inGroup->addWidget(combo, 1, 1);
    grid->addWidget(heading, 0, 0);
    grid->addWidget(wrapped, 1, 0);
    grid->addWidget(group, 2, 0);
    grid->addWidget(new RadioGroup(QStringLiteral("warmUp"), QStringLiteral("Filter Family"),
                                   {QStringLiteral("Butterworth"), QStringLiteral("Chebyshev")}, &sample),
                    3, 0);
    grid->addWidget(new QPlainTextEdit(QStringLiteral("Notes on the design, in the panel's own words."), &sample), 4, 0);
    sample.resize(sample.sizeHint());
    sample.grab();
}

} // namespace

std::vector<std::function<void()>> steps()
{
    std::vector<std::function<void()>> list;
    for (const QString& name : QDir(QStringLiteral(":/pictures")).entryList(QDir::Files))
        list.push_back([path = QStringLiteral(":/pictures/") + name] { Picture::preload(path); });
    list.push_back([] { Chart chart(QStringLiteral("warmUp"), QString()); chart.grab(); });
    list.push_back(paintSampleControls);
    return list;
}

} // namespace warmup
