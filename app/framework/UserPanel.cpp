#include "UserPanel.h"

#include "NumberText.h"
#include "RadioGroup.h"
#include "UiServices.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

// Watches a field for the focus leaving it inside the window. A focus lost
// to a dialog or another window is not leaving the field, and neither is the
// focus that a field gives up because it is being hidden.
class ExitWatcher : public QObject {
public:
    ExitWatcher(QObject* parent, std::function<void()> handler)
        : QObject(parent)
        , handler_(std::move(handler))
    {
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::FocusOut) {
            const auto reason = static_cast<QFocusEvent*>(event)->reason();
            const auto* field = static_cast<QWidget*>(watched);
            // A handler that puts the focus back into its field makes the field
            // that had just taken it lose it again: that is not the user leaving
            // it, and answering would bounce the focus between two bad fields.
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason && field->isVisible()
                && !running_) {
                running_ = true;
                handler_();
                running_ = false;
            }
        }
        return false;
    }

private:
    std::function<void()> handler_;
    static inline bool running_ = false; // one exit handler at a time, across all fields
};

} // namespace

TUserPanel::TUserPanel(QWidget* owner)
    : QFrame(owner)
    , alive_(std::make_shared<bool>(true))
{
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
}

TUserPanel::~TUserPanel()
{
    *alive_ = false;
}

void TUserPanel::detachHandlers()
{
    *alive_ = false;
}

void TUserPanel::run(const std::function<void()>& handler)
{
    if (*alive_)
        guarded(handler);
}

void TUserPanel::onClick(QAbstractButton* button, std::function<void()> handler)
{
    on(button, &QAbstractButton::clicked, std::move(handler));
}

void TUserPanel::onPick(RadioGroup* group, std::function<void()> handler)
{
    on(group, &RadioGroup::clicked, std::move(handler));
}

void TUserPanel::onChange(QLineEdit* edit, std::function<void()> handler)
{
    on(edit, &QLineEdit::textChanged, std::move(handler));
}

void TUserPanel::onExit(QWidget* field, std::function<void()> handler)
{
    auto alive = alive_;
    field->installEventFilter(new ExitWatcher(field, [alive, handler = std::move(handler)] {
        if (*alive)
            guarded(handler);
    }));
}

namespace {

template <class Number, class Convert>
bool readField(QLineEdit* field, const QString& message, Number& value, Convert convert)
{
    if (convert(field->text(), value))
        return true;
    ui().message(message);
    field->setFocus(Qt::OtherFocusReason);
    return false;
}

} // namespace

bool TUserPanel::readNumber(QLineEdit* field, const QString& message, double& value)
{
    return rememberRefusal(field, readField(field, message, value, numtext::tryToDouble));
}

bool TUserPanel::readNumber(QLineEdit* field, const QString& message, long double& value)
{
    return rememberRefusal(field, readField(field, message, value, numtext::tryToExtended));
}

bool TUserPanel::stillRefused(const QLineEdit* field) const
{
    return field == refused_ && field->text() == refusedText_;
}

bool TUserPanel::rememberRefusal(const QLineEdit* field, bool accepted)
{
    refused_ = accepted ? nullptr : field;
    refusedText_ = accepted ? QString() : field->text();
    return accepted;
}

void TUserPanel::showComplaint(const std::string& message, QWidget* field)
{
    ui().message(QString::fromStdString(message));
    if (field)
        field->setFocus(Qt::OtherFocusReason);
}

void TUserPanel::showResults(const std::vector<std::pair<QLabel*, QString>>& results)
{
    for (const auto& [label, text] : results)
        label->setText(text);
}

QVBoxLayout* TUserPanel::panelLayout()
{
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(20, 16, 20, 16);
    return v;
}

QGridLayout* TUserPanel::formGrid(QWidget* parent)
{
    auto* grid = new QGridLayout(parent);
    grid->setHorizontalSpacing(12);
    grid->setVerticalSpacing(8);
    return grid;
}

QLabel* TUserPanel::addDescription(const QString& text, const QString& name)
{
    auto* l = new QLabel(text, this);
    l->setObjectName(name);
    l->setWordWrap(true);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
}

QLabel* TUserPanel::captionLabel(const QString& text, const QString& name)
{
    auto* l = new QLabel(text, this);
    l->setObjectName(name);
    return l;
}

int TUserPanel::addCaptionedRows(QGridLayout* grid, int row,
                                 std::initializer_list<std::pair<const char*, QWidget*>> rows,
                                 Qt::Alignment captionAlignment)
{
    for (const auto& [caption, control] : rows) {
        grid->addWidget(captionLabel(QString::fromLatin1(caption)), row, 0, captionAlignment);
        grid->addWidget(control, row++, 1);
    }
    return row;
}

QLineEdit* TUserPanel::makeEdit(const QString& name)
{
    auto* e = new QLineEdit(this);
    e->setObjectName(name);
    e->setMaximumWidth(160);
    return e;
}

QLabel* TUserPanel::resultLabel(const QString& name, const QString& initial)
{
    auto* l = new QLabel(initial, this);
    l->setObjectName(name);
    l->setTextFormat(Qt::PlainText);
    l->setTextInteractionFlags(Qt::TextSelectableByMouse);
    l->setMinimumWidth(120);
    l->setMaximumWidth(320);
    return l;
}

QLabel* TUserPanel::bold(QLabel* label)
{
    QFont f = label->font();
    f.setBold(true);
    label->setFont(f);
    return label;
}

QGroupBox* TUserPanel::listGroup(const QString& caption, const QString& groupName, QComboBox*& list,
                                 const QString& listName)
{
    auto* group = new QGroupBox(caption, this);
    group->setObjectName(groupName);
    list = new QComboBox(group);
    list->setObjectName(listName);
    list->setMaxVisibleItems(20);
    (new QVBoxLayout(group))->addWidget(list);
    return group;
}
