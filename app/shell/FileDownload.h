#pragma once
// The file downloader: a small modal dialog that streams one file from the
// maker's server to disk and shows how far it got.
#include <QDialog>

class QLabel;
class QProgressBar;
class QPushButton;

class TfrmFileDownload : public QDialog {
    Q_OBJECT
public:
    TfrmFileDownload(QWidget* owner, const QString& aURL, const QString& aFileName);
    ~TfrmFileDownload() override;

    qint64 TotalBytes = 0;    // content length the server reported, -1 when it gave none
    qint64 LastWorkCount = 0; // bytes received so far
    bool Finished = false;    // the transfer has ended; only then may the dialog close

    // Only secure sources: an installer or an archive that anyone on the way
    // could swap is never fetched.
    static bool sourceAllowed(const QString& url);

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    void Download();
    void ReceiveData(qint64 readCount, qint64 contentLength);
    void RequestCompleted();
    void RequestError(const QString& message);
    void ShowDownloadError();
    void btnCancelClick();
    void end(int result);

    QString req_url;
    QString req_filename;
    QLabel* reqFile = nullptr;
    QLabel* lclFile = nullptr;
    QLabel* lblTotalBytes = nullptr;
    QLabel* lblTransfered = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
    QPushButton* btnCancel = nullptr;
    int transfer_ = 0;
    bool started_ = false;
};

// Shows the downloader modally over owner; true when the file arrived
// completely and lies under fileName.
bool downloadFile(QWidget* owner, const QString& url, const QString& fileName);
