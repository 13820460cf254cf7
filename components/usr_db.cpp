/*
 * Builds the decibel calculator panel and keeps its results in step with the entries. The
 * constructor lays out an input group, a read-only output group and a column of formulas, then
 * connects the controls. An edit of either entry or a pick in either unit box ends in recompute(),
 * which reads both texts afresh, hands them to decibel::apply and writes the answer or, through
 * blankResults(), empties the result fields. No computed value is kept between runs: the widgets
 * hold the whole state.
 */
#include "usr_db.h"

#include "DecibelMath.h"
#include "NumberText.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

// The order is that of the cboPower items, and kDbm and kWatts index into it, so a unit inserted
// before "W" means changing the constants too. The prefixes need no scaling, because the answer is
// shown in the unit of the input.
const char* const kPowerUnits[] = {"dBm", "nW", "uW", "mW", "W", "kW", "pJ", "nJ", "uJ", "mJ", "J"};
constexpr int kDbm = 0;
constexpr int kWatts = 4;
constexpr int kDecibels = 0; // item of the alpha unit box

QComboBox* list(const char* name, QStringList items, int current, QWidget* parent)
{
    auto* box = new QComboBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->addItems(items);
    box->setCurrentIndex(current);
    box->setMinimumWidth(80);
    return box;
}

QLineEdit* output(const char* name, QWidget* parent)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    e->setReadOnly(true);
    // The longest value shown: twelve digits, six decimals and a sign.
    e->setMinimumWidth(e->fontMetrics().horizontalAdvance(QStringLiteral("-999999999999.999999")) + 12);
    return e;
}

} // namespace

TUserDB::TUserDB(QWidget* owner)
    : TUserPanel(owner)
{
    QStringList powerItems;
    for (const char* item : kPowerUnits)
        powerItems << QString::fromLatin1(item);

    auto* GroupBox1 = new QGroupBox(QStringLiteral("Input"), this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    edInput = makeEdit(QStringLiteral("edInput"));
    cboPower = list("cboPower", powerItems, kWatts, GroupBox1);
    edGain = makeEdit(QStringLiteral("edGain"));
    cboType = list("cboType", {QStringLiteral("dB"), QStringLiteral("%")}, kDecibels, GroupBox1);
    QGridLayout* in = formGrid(GroupBox1);
    addCaptionedRows(in, 0, {{"Input power/energy", edInput}, {"Gain(+) or Loss(-)", edGain}});
    in->addWidget(cboPower, 0, 2);
    in->addWidget(cboType, 1, 2);
    in->setColumnStretch(3, 1);

    auto* GroupBox2 = new QGroupBox(QStringLiteral("Output"), this);
    GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
    edOutput = output("edOutput", GroupBox2);
    // The unit captions start as "W" and "%" to match the items preselected above. The handlers
    // that rewrite them run on a pick by the user, since setCurrentIndex does not emit activated.
    lblOutput = captionLabel(QStringLiteral("W"), QStringLiteral("lblOutput"));
    edLoss = output("edLoss", GroupBox2);
    lblLoss = captionLabel(QStringLiteral("%"), QStringLiteral("lblLoss"));
    lblK = captionLabel(QStringLiteral("   "), QStringLiteral("lblK"));
    // Why there is no result, for an entry that is a number but has none;
    // the box does not interrupt the typing with a dialog.
    lblProblem = captionLabel(QString(), QStringLiteral("lblProblem"));
    lblProblem->setWordWrap(true);
    lblProblem->setStyleSheet(QStringLiteral("color: #a01010;"));
    QGridLayout* out = formGrid(GroupBox2);
    addCaptionedRows(out, 0, {{"Output power/energy", edOutput}, {"Loss", edLoss}});
    out->addWidget(lblOutput, 0, 2);
    out->addWidget(lblLoss, 1, 2);
    out->addWidget(lblK, 2, 1, 1, 2);
    out->addWidget(lblProblem, 3, 0, 1, 4);
    out->setColumnStretch(3, 1);

    auto* notes = new QVBoxLayout;
    notes->setSpacing(10);
    for (const QString& text : {QStringLiteral("Pout = k * Pin"),
                                QStringLiteral("If gain/loss α  is given in %, k is simply k = α/100"),
                                QStringLiteral("If gain/loss α is given in dB, then k=10^(α/10)"),
                                QStringLiteral("A level in dBm takes the change in dB: Pout = Pin + α dB")}) {
        auto* l = new QLabel(text, this);
        l->setWordWrap(true);
        notes->addWidget(l);
    }
    notes->addStretch(1);

    auto* groups = new QVBoxLayout;
    groups->setSpacing(12);
    groups->addWidget(GroupBox1);
    groups->addWidget(GroupBox2);
    groups->addStretch(1);

    auto* body = new QHBoxLayout;
    body->setSpacing(24);
    body->addLayout(notes, 2);
    body->addLayout(groups, 3);

    QVBoxLayout* v = panelLayout();
    v->setSpacing(14);
    v->addWidget(addDescription(QStringLiteral("Signal gain and loss calculator")));
    v->addLayout(body, 1);

    // Connected last, when the widgets the handlers touch exist. edOutput and edLoss get no
    // handler, so recompute() writing to them does not start another run.
    onChange(edInput, [this] { edInputChange(); });
    onChange(edGain, [this] { edGainExit(); });
    on(cboType, &QComboBox::activated, [this] { cboTypeSelect(); });
    on(cboPower, &QComboBox::activated, [this] { cboPowerSelect(); });
}

void TUserDB::edInputChange()
{
    recompute();
}

void TUserDB::edGainExit()
{
    recompute();
}

void TUserDB::cboTypeSelect()
{
    lblLoss->setText(cboType->currentIndex() == kDecibels ? QStringLiteral("%") : QStringLiteral("db"));
    recompute();
}

void TUserDB::cboPowerSelect()
{
    lblOutput->setText(cboPower->currentText());
    // Choosing dBm or leaving it changes what the input is (a level or a
    // power), and with it the arithmetic.
    recompute();
}

// Empties the results together, so that no figure from earlier entries stands beside new ones. An
// empty why also removes an earlier message.
void TUserDB::blankResults(const QString& why)
{
    edOutput->clear();
    edLoss->clear();
    lblK->setText(QStringLiteral("   "));
    lblProblem->setText(why);
}

void TUserDB::recompute()
{
    // An entry on its way to a number ("", "-", "1e") is no number yet: the
    // results wait silently instead of greeting each keystroke with a message.
    long double input = 0;
    long double alpha = 0;
    if (!numtext::tryToExtended(edInput->text(), input) || !numtext::tryToExtended(edGain->text(), alpha)) {
        blankResults({});
        return;
    }
    const auto change = cboType->currentIndex() == kDecibels ? decibel::Change::Decibels : decibel::Change::Percent;
    // The power unit enters the arithmetic as a single flag, dBm or not.
    const auto r = decibel::apply(input, alpha, change, cboPower->currentIndex() == kDbm);
    if (!r.ok()) {
        blankResults(QString::fromStdString(r.problem().message));
        return;
    }
    const decibel::Values& v = r.value();
    const QString out = numtext::significant(double(v.output), 6);
    const QString loss = numtext::significant(double(v.change), 6);
    const QString k = QStringLiteral(" k factor = ") + numtext::significant(double(v.k), 6);
    edOutput->setText(out);
    edLoss->setText(loss);
    lblK->setText(k);
    // Drops the reason left by an earlier refused entry, which would otherwise stay under a valid
    // result.
    lblProblem->clear();
}
