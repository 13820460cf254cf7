#include "usr_TunedCircuit.h"

#include "NumberText.h"
#include "Picture.h"
#include "RadioGroup.h"
#include "Units.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

using tuned::Function;

TUserTunedCircuit::TUserTunedCircuit(QWidget* owner)
    : TUserPanel(owner)
{
    RadioGroup1 = new RadioGroup(QStringLiteral("RadioGroup1"), QStringLiteral("Function"),
                                 {QStringLiteral("Resonant frequency given L and C"),
                                  QStringLiteral("Inductance required for F given C"),
                                  QStringLiteral("Capacitance required for F given L"),
                                  QStringLiteral("Inductive Reactance"), QStringLiteral("Capicative Reactance"),
                                  QStringLiteral("L and C given F and Z")},
                                 this);
    RadioGroup1->setItemIndex(-1);

    auto* gbUserInput = new QGroupBox(QStringLiteral("User Input"), this);
    gbUserInput->setObjectName(QStringLiteral("gbUserInput"));
    const auto entry = [&](const char* name, const char* caption, const char* captionName, const char* message,
                           double scale) {
        auto* edit = new QLineEdit(gbUserInput);
        edit->setObjectName(QString::fromLatin1(name));
        edit->setMaximumWidth(160);
        auto* label = new QLabel(QString::fromLatin1(caption), gbUserInput);
        label->setObjectName(QString::fromLatin1(captionName));
        label->setBuddy(edit);
        return Entry{edit, label, QString::fromLatin1(message), scale};
    };
    entries_ = {
        entry("ed_f", "Frequency in Mhz", "lbl_f", "Frequency value is not a numerical value, try again", units::kMHz),
        entry("ed_c", "Capicatance in pf", "lbl_c", "Capicatance value is not a numerical value, try again",
              units::kPicofarad),
        entry("ed_l", "Inductance in uH", "lbl_l", "Inductance value is not a numerical value, try again",
              units::kMicrohenry),
        entry("ed_z", "Impedance", "lbl_z", "Impedance value is not a numerical value, try again", 1),
    };
    btnCompute = new QPushButton(QStringLiteral("Compute"), gbUserInput);
    btnCompute->setObjectName(QStringLiteral("btnCompute"));

    QGridLayout* inputs = formGrid(gbUserInput);
    int row = 0;
    for (const Entry& e : entries_) {
        inputs->addWidget(e.caption, row, 0, Qt::AlignRight);
        inputs->addWidget(e.edit, row++, 1);
    }
    inputs->addWidget(btnCompute, row, 1);
    inputs->setColumnStretch(2, 1);
    int captionWidth = 0;
    for (const Entry& e : entries_)
        captionWidth = std::max(captionWidth, e.caption->sizeHint().width());
    inputs->setColumnMinimumWidth(0, captionWidth);
    // Every function shows two entries; the group keeps their room from the
    // start so that choosing a function does not move the rest of the panel.
    for (int f = 2; f < int(entries_.size()); ++f) {
        entries_[f].caption->hide();
        entries_[f].edit->hide();
    }
    gbUserInput->setMinimumHeight(gbUserInput->sizeHint().height());
    for (const Entry& e : {entries_[0], entries_[1]}) {
        e.caption->hide();
        e.edit->hide();
    }

    lblMsg = resultLabel(QStringLiteral("lblMsg"), QStringLiteral("  "));
    QFont bold = lblMsg->font();
    bold.setBold(true);
    lblMsg->setFont(bold);
    lblMsg->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Extreme entries make numbers of hundreds of digits; they wrap or are
    // cut off instead of widening the panel.
    lblMsg->setWordWrap(true);
    lblMsg->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    // The answer spans the panel, so each of its lines, with values of
    // twelve integer digits, stays one line.
    lblMsg->setMaximumWidth(QWIDGETSIZE_MAX);

    auto* left = new QVBoxLayout;
    left->setSpacing(12);
    left->addWidget(RadioGroup1);
    left->addWidget(gbUserInput);
    left->addStretch(1);
    RadioGroup1->setFixedWidth(320);
    gbUserInput->setFixedWidth(320);

    auto* top = new QHBoxLayout;
    top->addLayout(left);
    top->addSpacing(24);
    top->addWidget(new Picture(QStringLiteral("imgSchematic"), QStringLiteral(":/pictures/tunedcircuit.svg"), this), 1);

    QVBoxLayout* v = panelLayout();
    v->addLayout(top, 1);
    v->addSpacing(12);
    v->addWidget(lblMsg);
    v->addStretch(1);

    onPick(RadioGroup1, [this] { RadioGroup1Click(); });
    onClick(btnCompute, [this] { btnComputeClick(); });
}

TUserTunedCircuit::Entry& TUserTunedCircuit::entry(tuned::Field field)
{
    switch (field) {
    case tuned::Field::Frequency:
        return entries_[0];
    case tuned::Field::Capacitance:
        return entries_[1];
    case tuned::Field::Inductance:
        return entries_[2];
    case tuned::Field::Impedance:
        return entries_[3];
    }
    return entries_[0];
}

void TUserTunedCircuit::RadioGroup1Click()
{
    const tuned::Reads reads = tuned::readsOf(Function(RadioGroup1->itemIndex()));
    for (tuned::Field f : {tuned::Field::Frequency, tuned::Field::Capacitance, tuned::Field::Inductance,
                           tuned::Field::Impedance}) {
        const bool shown = f == reads.first || f == reads.second;
        entry(f).edit->setVisible(shown);
        entry(f).caption->setVisible(shown);
    }
    lblMsg->clear();
    for (const Entry& e : entries_)
        e.edit->clear();
}

void TUserTunedCircuit::btnComputeClick()
{
    const int index = RadioGroup1->itemIndex();
    if (index < 0) {
        lblMsg->clear();
        return;
    }
    const auto function = Function(index);
    const tuned::Reads reads = tuned::readsOf(function);
    tuned::Input in;
    for (tuned::Field f : {reads.first, reads.second}) {
        double typed = 0;
        if (!readNumber(entry(f).edit, entry(f).notNumber, typed))
            return;
        in.*tuned::member(f) = typed * entry(f).scale;
    }

    const auto result = calculate([&] { return tuned::compute(function, in); },
                                  [this](tuned::Field f) { return entry(f).edit; }, [this] { lblMsg->clear(); });
    if (result)
        lblMsg->setText(answer(function, *result));
}

QString TUserTunedCircuit::answer(Function function, const tuned::Values& v) const
{
    const double mhz = v.frequency / units::kMHz;
    const double pf = v.capacitance / units::kPicofarad;
    const double uh = v.inductance / units::kMicrohenry;
    const auto F4 = [](double x) { return numtext::fixed(x, 4); };
    const auto F5 = [](double x) { return numtext::fixed(x, 5); };
    const auto F6 = [](double x) { return numtext::fixed(x, 6); };
    const QString nl = QStringLiteral("\n");
    switch (function) {
    case Function::ResonantFrequency:
        return "The resonant frequency of this circuit is " + F6(mhz) + " Mhz" + nl
            + "with an impedeance of: " + F5(v.impedance) + " ohms" + nl + "Given a capacitance of: "
            + F5(pf) + " pf" + nl + "  and an inductance of: " + F5(uh) + " uH";
    case Function::InductanceForFrequency:
        return "The inductance required to resonate a circuit at " + F6(mhz) + " Mhz with" + nl
            + F5(pf) + " pf of capacitance is " + F5(uh) + " uh" + nl
            + "resulting in a circuit impedeance of " + F5(v.impedance) + " ohms";
    case Function::CapacitanceForFrequency:
        return "The capacitance required to resonate a circuit at " + F6(mhz) + " Mhz with" + nl
            + F5(uh) + " uh of inductance is " + F5(pf) + " pf" + nl
            + "resulting in a circuit impedeance of " + F5(v.impedance) + " ohms";
    case Function::InductiveReactance:
        return "The inductive reactance of this circuit is " + F5(v.reactance) + " ohms";
    case Function::CapacitiveReactance:
        return "The capacitive reactance of this circuit is " + F5(v.reactance) + " ohms";
    case Function::LAndCForImpedance:
        return "To resonate a circuit at " + F4(mhz) + " Mhz with " + numtext::general(v.impedance)
            + " Ohms impedance will require: " + nl + "Inductance = " + F5(uh) + " uh" + nl
            + "Capicatance = " + F5(pf) + " pf";
    }
    return {};
}
