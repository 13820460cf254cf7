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
    // advice: what the user can do when the file does not arrive; the
    // failure message names the file and adds it.
    TfrmFileDownload(QWidget* owner, const QString& aURL, const QString& aFileName, const QString& advice = {});
    ~TfrmFileDownload() override;

    qint64 TotalBytes = 0;    // content length the server reported, -1 when it gave none
    qint64 LastWorkCount = 0; // bytes received so far
    bool Finished = false;    // the transfer has ended; only then may the dialog close

    // Only secure sources (updatecheck::secureSource): an installer or an
    // archive that anyone on the way could swap is never fetched.
    static bool sourceAllowed(const QString& url);

    static const QString kDefaultAdvice;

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
    // The reason, then which file did not arrive and what to do.
    QString failureText(const QString& reason) const;

    QString req_url;
    QString req_filename;
    QString advice_;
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
// completely and lies under fileName. advice goes into the failure message.
bool downloadFile(QWidget* owner, const QString& url, const QString& fileName, const QString& advice = {});
