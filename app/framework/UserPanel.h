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
#include <vector>

class QAbstractButton;
class QComboBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QVBoxLayout;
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
    // True while the field still holds the text readNumber last refused in
    // it: its message has been shown, and a button clicked without taking
    // the focus should not show it again.
    bool stillRefused(const QLineEdit* field) const;

    // Shows a calculation's complaint and focuses the control of the field it
    // names; control maps each of the calculator's field enumerators to its
    // control (a switch over the enum class, so a missing one does not compile).
    template <class Field, class FieldControl>
    void complain(const InputProblem<Field>& problem, FieldControl control)
    {
        showComplaint(problem.message, problem.field ? static_cast<QWidget*>(control(*problem.field)) : nullptr);
    }

    // Runs a calculation under the floating-point check: its values, or
    // nothing once its complaint is shown. A floating-point error raises
    // before any result can be written. A complaint that the results on
    // screen no longer answer (InputProblem::clearsResults) first runs
    // clearResults, where the panel gives one.
    template <class Calculation, class FieldControl>
    auto calculate(Calculation calculation, FieldControl control, const std::function<void()>& clearResults = {})
        -> std::optional<std::decay_t<decltype(calculation().value())>>
    {
        const FloatingPointCheck fp;
        const auto result = calculation();
        if (!result.ok()) {
            if (result.problem().clearsResults && clearResults)
                clearResults();
            complain(result.problem(), control);
            return std::nullopt;
        }
        fp.raiseIfAny(result);
        return result.value();
    }

    // Writes results that are all made before the first is written (the
    // arguments are built first), so a failure making any changes no label.
    static void showResults(const std::vector<std::pair<QLabel*, QString>>& results);

    // Layout helpers. The panel's own layout, with the standard margins.
    QVBoxLayout* panelLayout();
    // A caption-and-control grid with the standard spacing.
    static QGridLayout* formGrid(QWidget* parent = nullptr);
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
    // A label in bold, as results and headings show.
    static QLabel* bold(QLabel* label);
    // A captioned group holding one drop-down list, for a panel that shows
    // the row chosen from a table; the list is empty and nothing is chosen.
    QGroupBox* listGroup(const QString& caption, const QString& groupName, QComboBox*& list, const QString& listName);

private:
    void run(const std::function<void()>& handler);
    void showComplaint(const std::string& message, QWidget* field);
    bool rememberRefusal(const QLineEdit* field, bool accepted);

    std::shared_ptr<bool> alive_;
    const QLineEdit* refused_ = nullptr;
    QString refusedText_;
};
