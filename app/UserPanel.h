#pragma once
// The base of every calculator panel: guarded handlers, field reading with
// the calculator's own messages, and the layout helpers the panels share.
#include "FloatingPoint.h"
#include "Outcome.h"

#include <QFrame>
#include <QString>

#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

class QAbstractButton;
class QGridLayout;
class QLabel;
class QLineEdit;
class RadioGroup;

class TUserPanel : public QFrame {
    Q_OBJECT
public:
    explicit TUserPanel(QWidget* owner);
    ~TUserPanel() override;

    // Called by the main window before it destroys the panel: from then on no
    // handler runs, so none sees a half-destroyed panel.
    void detachHandlers();

protected:
    // Every handler runs inside the error guard and only while the panel lives.
    template <class Sender, class Signal>
    void on(Sender* sender, Signal signal, std::function<void()> handler)
    {
        connect(sender, signal, this, [this, handler = std::move(handler)] { run(handler); });
    }
    void onClick(QAbstractButton* button, std::function<void()> handler);
    void onPick(RadioGroup* group, std::function<void()> handler);
    void onChange(QLineEdit* edit, std::function<void()> handler);
    // The field lost the keyboard focus to another control of the window.
    void onExit(QWidget* field, std::function<void()> handler);

    // The checking locale conversion of a field's text; on failure shows
    // message, puts the focus into the field and returns false.
    bool readNumber(QLineEdit* field, const QString& message, double& value);
    // The same in 80-bit precision and range.
    bool readNumber(QLineEdit* field, const QString& message, long double& value);
    // Shows a calculation's complaint and focuses the field it names (its
    // index into fields).
    void complain(const InputProblem& problem, std::initializer_list<QWidget*> fields = {});

    // Runs a calculation under the floating-point check: its values, or
    // nothing once its complaint is shown. A floating-point error raises
    // before any result can be written.
    template <class Calculation>
    auto calculate(Calculation calculation, std::initializer_list<QWidget*> fields)
        -> std::optional<std::decay_t<decltype(calculation().value())>>
    {
        const FloatingPointCheck fp;
        const auto result = calculation();
        if (!result.ok()) {
            complain(result.problem(), fields);
            return std::nullopt;
        }
        fp.raiseIfAny();
        return result.value();
    }

    // Layout helpers.
    QLabel* addDescription(const QString& text, const QString& name = {});
    QLabel* captionLabel(const QString& text, const QString& name = {});
    // Caption-and-control rows of a grid from row `row` on: the caption in
    // column 0, the control in column 1. Returns the next free row.
    int addCaptionedRows(QGridLayout* grid, int row, std::initializer_list<std::pair<const char*, QWidget*>> rows,
                         Qt::Alignment captionAlignment = {});
    QLineEdit* makeEdit(const QString& name);
    // A one-line result; one too long to show (hundreds of digits) is cut at
    // the label's edge instead of pushing the rest of the panel aside.
    QLabel* resultLabel(const QString& name, const QString& initial = {});

private:
    void run(const std::function<void()>& handler);

    std::shared_ptr<bool> alive_;
};
