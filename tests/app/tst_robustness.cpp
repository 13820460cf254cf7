// Any text in any field of any calculator gives a result or a clear message:
// never a crash, an error the program did not expect, or inf / nan on screen.
#include "Catalogue.h"
#include "PanelHarness.h"

#include <QJsonArray>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

const char* const kTexts[] = {"",       "abc",    "1,5",    "1e400",  "-1e400",  "1e-400", "0",
                              "-1",     "1e300",  "-1e300", "1e-300", "4.9e-324", "1.7976931348623157e308",
                              " 12 ",   "0.5",    "50"};

QStringList namesOf(const QJsonObject& controls, const QString& cls)
{
    QStringList names;
    for (auto it = controls.begin(); it != controls.end(); ++it)
        if (it.value().toObject().value(QStringLiteral("class")).toString() == cls)
            names << it.key();
    return names;
}

void expectNothingNonFinite(const PanelHarness& h, const QString& where)
{
    const QJsonObject controls = h.document().value(QStringLiteral("controls")).toObject();
    for (auto it = controls.begin(); it != controls.end(); ++it) {
        const QString cls = it.value().toObject().value(QStringLiteral("class")).toString();
        if (cls != u"label" && cls != u"memo")
            continue;
        // "inf", "nan" and "-nan" as words, not inside "information" or "financial".
        static const QRegularExpression nonFinite(QStringLiteral("(^|[^a-z])(inf|nan)([^a-z]|$)"));
        const QString text = it.value().toObject().value(QStringLiteral("text")).toString().toLower();
        EXPECT_FALSE(nonFinite.match(text).hasMatch())
            << where.toStdString() << ": " << it.key().toStdString() << " shows " << text.toStdString();
    }
}

TEST(Robustness, EveryFieldOfEveryCalculatorTakesAnyText)
{
    for (const auto& entry : catalogue()) {
        PanelHarness h(entry.text);
        const QJsonObject start = h.document().value(QStringLiteral("controls")).toObject();
        const QStringList groups = namesOf(start, QStringLiteral("radiogroup"));
        // Every choice of the first radio group (line types, functions, ...) shows other fields.
        const int choices = groups.isEmpty()
            ? 1
            : int(start.value(groups.front()).toObject().value(QStringLiteral("items")).toArray().size());
        for (int choice = 0; choice < choices; ++choice) {
            if (!groups.isEmpty())
                h.step(QStringLiteral("pick:%1=#%2").arg(groups.front()).arg(choice));
            for (const QString& other : groups.mid(1))
                h.step(QStringLiteral("pick:%1=#0").arg(other));
            const QJsonObject controls = h.document().value(QStringLiteral("controls")).toObject();
            for (const char* text : kTexts) {
                for (const QString& edit : namesOf(controls, QStringLiteral("edit")))
                    h.step(QStringLiteral("set:%1=%2").arg(edit, QString::fromUtf8(text)));
                for (const QString& button : namesOf(controls, QStringLiteral("button")))
                    h.step(QStringLiteral("click:%1").arg(button));
                h.step(QStringLiteral("leave"));
                expectNothingNonFinite(h, entry.text + QStringLiteral(" with '") + QString::fromUtf8(text) + u'\'');
            }
        }
        // Errors the program did not foresee would reach the standard error box;
        // the floating-point ones are its last line of defence and stay allowed,
        // as do the complex arithmetic's division by zero and the component
        // fields' conversion error, which the calculators report there by design.
        for (const QString& e : h.errors())
            EXPECT_TRUE(e.startsWith(QStringLiteral("Floating point")) || e == u"Invalid floating point operation"
                        || e == u"Division by zero" || e.endsWith(QStringLiteral("is not a valid floating point value")))
                << entry.text.toStdString() << ": " << e.toStdString();
    }
}

} // namespace
