#pragma once
// The main window: catalogue on the left, one calculator panel on the right,
// the status bar with the clocks and the solar line at the bottom.
#include "AppContext.h"
#include "CatalogueList.h"

#include <QMainWindow>

class QAction;
class QLabel;
class QListWidget;
class QTimer;
class TUserPanel;

class TMainForm : public QMainWindow {
    Q_OBJECT
public:
    explicit TMainForm(bool networkAllowed = true, QWidget* parent = nullptr);
    ~TMainForm() override;

    // Replaces the calculator panel as a selection in the catalogue does.
    // Returns false when no catalogue entry has this text.
    bool selectEntry(const QString& text);
    TUserPanel* currentPanel() const { return CurrentPanel; }
    QListWidget* catalogueList() const { return ListBox1; }

    // Where calculator panels are placed.
    QWidget* panelArea() const { return Panel2; }

    // The automation mode makes the start-up requests at once and waits for
    // them; the work after the first frame runs first if it has not yet.
    void startupRequests();
    // Whether the work after the first frame has run.
    bool firstShowDone() const { return firstShowDone_; }
    // The automation mode leaves the stored window position alone.
    void setStoreOnClose(bool store) { storeOnClose_ = store; }
    void UpdateSolarData();
    void Timer1Timer();

protected:
    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void FormCreate();
    void FormClose();
    // After the first frame: the panel library, the menu icons, each
    // subsystem's first-show work, the update check, then warming up.
    void FormShow();
    void warmUp();
    void buildWindow();
    void buildMenu();
    void buildStatusBar(QWidget* bar);
    void ListBox1Click();
    void About1Click();
    void SolarTimerTimer();
    void LinkLabel1Click();
    void StaticText1Click();
    void DownloadAndInstallUpdate();
    void checkForUpdate();
    void destroyPanel();

    QLabel* StaticText1 = nullptr;
    CatalogueList* ListBox1 = nullptr;
    QWidget* Panel2 = nullptr;
    QWidget* Panel1 = nullptr;
    QLabel* lblDate = nullptr;
    QLabel* lblTimeUTC = nullptr;
    QLabel* lblTimeLCL = nullptr;
    QLabel* lblMSG = nullptr;
    QLabel* LinkLabel1 = nullptr;
    QTimer* Timer1 = nullptr;
    QTimer* SolarTimer = nullptr;
    TUserPanel* CurrentPanel = nullptr;
    bool networkAllowed_; // off in the automation mode unless asked for
    bool closed_ = false;
    bool storeOnClose_ = true;
    bool firstFrameReported_ = false;
    bool firstShowDone_ = false;

    // The application-wide values, current while this window lives.
    AppContext context_;
    CurrentAppContext currentContext_{context_};
};
