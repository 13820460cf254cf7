// The passive designers as a user sees them at the window's size: every
// value, caption and title whole (a 17167.50 pF capacitor showed as
// "7167.50 pF"), no two boxes or value labels over each other, and no box over a caption.
#include "PanelHarness.h"
#include "WholeText.h"

#include "UserPanel.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Case {
    const char* name;
    const char* entry;
    std::vector<const char*> steps;
};

// Designs whose values run to five and six integer digits.
const Case kCases[] = {
    {"band-pass 3.65 / 0.3 MHz", "Band Pass Filter",
     {"pick:rgFamily=Butterworth", "set:edFC=3.65", "set:edBW=0.3", "set:edZimp=50", "click:btnCompute"}},
    {"band-pass 0.365 / 0.03 MHz", "Band Pass Filter",
     {"pick:rgFamily=Butterworth", "set:edFC=0.365", "set:edBW=0.03", "set:edZimp=50", "click:btnCompute"}},
    {"band-pass standard values", "Band Pass Filter",
     {"pick:rgFamily=Chebyshev", "pick:rgRipple=0.2 dB", "set:edFC=1.9", "set:edBW=0.2", "set:edZimp=50",
      "click:btnCompute", "click:btnStdCaps"}},
    {"low-pass 0.475 MHz", "Low Pass Filter", {"pick:gbFilter=Chebyshev", "set:edFreq=0.475"}},
    {"low-pass 0.0475 MHz", "Low Pass Filter", {"pick:gbFilter=Bessel", "set:edFreq=0.0475"}},
    {"elliptic 0.475 MHz", "Elliptic Filter", {"set:edFreq=0.475", "set:edRF1=50", "click:btnCompute"}},
    {"elliptic 0.0475 MHz", "Elliptic Filter", {"set:edFreq=0.0475", "set:edRF1=50", "click:btnCompute"}},
    // Built values in nH, and the chart around a narrow band.
    {"low-pass 1296 MHz", "Low Pass Filter", {"pick:gbFilter=Butterworth", "set:edFreq=1296"}},
    {"band-pass 14.2 / 0.35 MHz", "Band Pass Filter",
     {"pick:rgFamily=Chebyshev", "pick:rgRipple=0.2 dB", "set:edFC=14.2", "set:edBW=0.35", "set:edZimp=50",
      "click:btnCompute"}},
    {"band-pass 435 / 2 MHz", "Band Pass Filter",
     {"pick:rgFamily=Butterworth", "set:edFC=435", "set:edBW=2", "set:edZimp=50", "click:btnCompute"}},
    {"elliptic optimal 7 MHz", "Elliptic Filter",
     {"set:edFreq=7", "set:edRF1=50", "check:CheckBox1", "click:btnCompute"}},
};

TEST(PassiveLayout, EveryValueShowsWholeAndNothingOverlaps)
{
    for (const Case& c : kCases) {
        PanelHarness h(QString::fromLatin1(c.entry));
        for (const char* s : c.steps)
            h.step(QString::fromLatin1(s));
        EXPECT_TRUE(h.messages().empty()) << c.name;
        EXPECT_TRUE(h.errors().empty()) << c.name;
        TUserPanel* panel = h.form().currentPanel();
        ASSERT_TRUE(panel) << c.name;
        QApplication::processEvents();

        std::vector<const QWidget*> values;
        std::vector<const QLabel*> captions;
        // What the panel's place in the window shows of it.
        const QWidget* frame = panel->parentWidget();
        ASSERT_TRUE(frame);
        for (const QWidget* w : panel->findChildren<QWidget*>()) {
            if (!w->isVisibleTo(panel))
                continue;
            // Shown whole, not cut off at the edge of the panel's place.
            const QRect shown(w->mapTo(frame, QPoint(0, 0)), w->size());
            EXPECT_TRUE(frame->rect().contains(shown))
                << c.name << ": " << w->objectName().toStdString() << " reaches " << shown.bottom() << ", "
                << shown.right() << " of " << frame->height() << ", " << frame->width();
            const std::string s = shortfall(w);
            EXPECT_TRUE(s.empty()) << c.name << ": " << w->objectName().toStdString() << " " << s;
            const auto* label = qobject_cast<const QLabel*>(w);
            if (qobject_cast<const QLineEdit*>(w) || (label && !label->text().isEmpty() && !w->objectName().isEmpty()))
                values.push_back(w);
            if (label && label->buddy() && !label->text().isEmpty())
                captions.push_back(label);
        }
        // Value boxes and named labels, in the panel's coordinates; a label
        // is measured by its text, not the room around it.
        const auto area = [panel](const QWidget* w) {
            QRect r = w->rect();
            if (const auto* label = qobject_cast<const QLabel*>(w)) {
                const QRect text = label->fontMetrics().boundingRect(label->text());
                r = QStyle::alignedRect(Qt::LeftToRight, label->alignment(), text.size(), label->contentsRect());
            }
            return QRect(w->mapTo(panel, r.topLeft()), r.size());
        };
        // A box grown for a long value (a shunt inductor's "0.0000520 uH")
        // covered the caption of the next part's box.
        for (const QWidget* box : values) {
            if (!qobject_cast<const QLineEdit*>(box))
                continue;
            for (const QLabel* caption : captions)
                EXPECT_FALSE(area(box).intersects(area(caption)))
                    << c.name << ": " << box->objectName().toStdString() << " over the caption \""
                    << caption->text().toStdString() << "\"";
        }
        for (size_t i = 0; i < values.size(); ++i) {
            for (size_t j = i + 1; j < values.size(); ++j) {
                EXPECT_FALSE(area(values[i]).intersects(area(values[j])))
                    << c.name << ": " << values[i]->objectName().toStdString() << " and "
                    << values[j]->objectName().toStdString();
            }
        }
    }
}

} // namespace
