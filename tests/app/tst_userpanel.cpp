// The panel framework: exit handlers, guarded handlers, field reading.
#include "Errors.h"
#include "RecordingUi.h"
#include "UserPanel.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

// Drives a small panel with two edits and a button through real focus changes and clicks, and
// checks what reaches the user. The fixture swaps in a recording UI service, so messages and
// errors become events to compare. The panel counts exits from its first edit, and its button
// handler either stops at a bad number or throws, which covers both ways a guarded handler can
// end.
class ProbePanel : public TUserPanel {
public:
    explicit ProbePanel(QWidget* owner)
        : TUserPanel(owner)
    {
        first = makeEdit(QStringLiteral("edFirst"));
        second = makeEdit(QStringLiteral("edSecond"));
        button = new QPushButton(QStringLiteral("Go"), this);
        auto* v = new QVBoxLayout(this);
        v->addWidget(first);
        v->addWidget(second);
        v->addWidget(button);
        onExit(first, [this] { ++exits; });
        // readNumber returns true for a valid number, so the throw is reached only with a numeric
        // first field; an empty one ends in the message instead.
        onClick(button, [this] {
            double value = 0;
            if (readNumber(first, QStringLiteral("First is not a numerical value, try again"), value))
                throw RbError("Floating point division by zero");
        });
    }

    QLineEdit* first;
    QLineEdit* second;
    QPushButton* button;
    int exits = 0;
};

class UserPanelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto r = std::make_unique<RecordingUi>();
        // The plain pointer is taken before the move gives up ownership; the tests read the
        // recorded events through it.
        ui = r.get();
        previous = installUiServices(std::move(r));
        window.resize(300, 200);
        panel = new ProbePanel(&window);
        window.show();
        window.activateWindow();
        // Focus changes take effect only in the active window, so the window is shown and
        // activated and the pending events run before a test sets focus.
        QApplication::setActiveWindow(&window);
        QCoreApplication::processEvents();
    }
    void TearDown() override { installUiServices(std::move(previous)); }

    RecordingUi* ui = nullptr;
    std::unique_ptr<UiServices> previous;
    QWidget window;
    // Owned by window as its parent, so the fixture never deletes it.
    ProbePanel* panel = nullptr;
};

TEST_F(UserPanelTest, ExitRunsWhenTheFocusMovesOnButNotWhenTheFieldIsHidden)
{
    panel->first->setFocus(Qt::MouseFocusReason);
    panel->second->setFocus(Qt::MouseFocusReason);
    EXPECT_EQ(panel->exits, 1);

    panel->first->setFocus(Qt::MouseFocusReason);
    // Hiding a focused widget takes the focus away too, but the count must stay at 1.
    panel->first->hide();
    EXPECT_EQ(panel->exits, 1) << "a hidden field was not left by the user";
}

TEST_F(UserPanelTest, HandlerErrorsGoToTheErrorBoxAndBadFieldsGetTheFocus)
{
    panel->button->click();
    EXPECT_EQ(ui->texts(QStringLiteral("message")), std::vector<QString>{"First is not a numerical value, try again"});
    EXPECT_EQ(QApplication::focusWidget(), panel->first);

    panel->first->setText(QStringLiteral("2"));
    panel->button->click();
    EXPECT_EQ(ui->texts(QStringLiteral("error")), std::vector<QString>{"Floating point division by zero"});
}

TEST_F(UserPanelTest, NoHandlerRunsOnceThePanelIsBeingDestroyed)
{
    panel->first->setFocus(Qt::MouseFocusReason);
    // Without this call the focus move would count one exit, and the click on the empty field
    // would record a message.
    panel->detachHandlers();
    panel->second->setFocus(Qt::MouseFocusReason);
    panel->button->click();
    EXPECT_EQ(panel->exits, 0);
    EXPECT_TRUE(ui->events().empty());
}

} // namespace
