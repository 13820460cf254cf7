#include "FileDownload.h"

#include "MyFunc.h"
#include "NetworkService.h"
#include "UpdateCheck.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

namespace {

QLabel* namedLabel(QWidget* parent, const char* name, const QString& text)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(QString::fromLatin1(name));
    return l;
}

} // namespace

const QString TfrmFileDownload::kDefaultAdvice = QStringLiteral("Check the network connection and try again.");

TfrmFileDownload::TfrmFileDownload(QWidget* owner, const QString& aURL, const QString& aFileName, const QString& advice)
    : QDialog(owner)
    , req_url(aURL)
    , req_filename(aFileName)
    , advice_(advice.isEmpty() ? kDefaultAdvice : advice)
{
    setObjectName(QStringLiteral("frmFileDownload"));
    setWindowTitle(QStringLiteral("File Downloader"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setModal(true);

    auto* v = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    grid->setColumnStretch(1, 1);
    reqFile = namedLabel(this, "reqFile", QStringLiteral("RemoteFileName"));
    lclFile = namedLabel(this, "lclFile", QStringLiteral("Localfilename"));
    lblTotalBytes = namedLabel(this, "lblTotalBytes", QStringLiteral("0"));
    lblTransfered = namedLabel(this, "lblTransfered", QStringLiteral("0"));
    // Addresses and paths are shown as they are, never as markup.
    reqFile->setTextFormat(Qt::PlainText);
    lclFile->setTextFormat(Qt::PlainText);
    grid->addWidget(new QLabel(QStringLiteral("Requested File: "), this), 0, 0);
    grid->addWidget(reqFile, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Local Filename:"), this), 1, 0);
    grid->addWidget(lclFile, 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("Total Bytes:"), this), 2, 0);
    grid->addWidget(lblTotalBytes, 2, 1);
    grid->addWidget(new QLabel(QStringLiteral("Bytes Transfered:"), this), 3, 0);
    grid->addWidget(lblTransfered, 3, 1);
    v->addLayout(grid);

    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setValue(0);
    v->addWidget(ProgressBar1);

    btnCancel = new QPushButton(QStringLiteral("Cancel"), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    btnCancel->setAutoDefault(false);
    connect(btnCancel, &QPushButton::clicked, this, [this] { guarded([this] { btnCancelClick(); }); });
    v->addWidget(btnCancel, 0, Qt::AlignRight);

    setMinimumWidth(520);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

TfrmFileDownload::~TfrmFileDownload()
{
    if (!Finished)
        net().cancel(transfer_);
}

bool TfrmFileDownload::sourceAllowed(const QString& url)
{
    return updatecheck::secureSource(url);
}

QString TfrmFileDownload::failureText(const QString& reason) const
{
    const QString name = QUrl(req_url).fileName();
    return reason + QStringLiteral("\n\n") + (name.isEmpty() ? req_url : name)
        + QStringLiteral(" did not arrive in %1. ").arg(req_filename) + advice_;
}

void TfrmFileDownload::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (started_)
        return;
    started_ = true;
    // Started from the dialog's own event loop, so that an answer that comes
    // at once still finds the dialog waiting for it.
    QTimer::singleShot(0, this, [this] { guarded([this] { Download(); }); });
}

void TfrmFileDownload::Download()
{
    Finished = false;
    lclFile->setText(req_filename);
    reqFile->setText(req_url);
    if (!sourceAllowed(req_url)) {
        RequestError(updatecheck::insecureSourceMessage(req_url));
        return;
    }
    transfer_ = net().download(
        req_url, req_filename, this, [this](qint64 read, qint64 length) { ReceiveData(read, length); },
        [this](const DownloadResult& r) {
            if (r.ok)
                RequestCompleted();
            else if (r.localFailure)
                ShowDownloadError();
            else
                RequestError(r.error);
        });
}

void TfrmFileDownload::ReceiveData(qint64 readCount, qint64 contentLength)
{
    TotalBytes = contentLength;
    LastWorkCount = readCount;
    lblTransfered->setText(QString::number(readCount));
    if (contentLength > 0) {
        ProgressBar1->setRange(0, 100);
        ProgressBar1->setValue(int(100.0 * double(readCount) / double(contentLength)));
        lblTotalBytes->setText(QString::number(contentLength));
    } else {
        // No length from the server: the bar only shows that bytes arrive.
        ProgressBar1->setRange(0, 0);
        lblTotalBytes->setText(QStringLiteral("unknown"));
    }
}

void TfrmFileDownload::RequestCompleted()
{
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setValue(100);
    end(QDialog::Accepted);
}

void TfrmFileDownload::RequestError(const QString& message)
{
    Finished = true;
    MessageDlgCentered(this, failureText(message), DlgKind::Error, mbOK);
    end(QDialog::Rejected);
}

void TfrmFileDownload::ShowDownloadError()
{
    Finished = true;
    MessageDlgCentered(this, failureText(QStringLiteral("Downoad Error")), DlgKind::Error, mbOK);
    end(QDialog::Rejected);
}

void TfrmFileDownload::btnCancelClick()
{
    if (Finished)
        return;
    net().cancel(transfer_);
    end(QDialog::Rejected);
}

void TfrmFileDownload::end(int result)
{
    Finished = true;
    done(result);
}

void TfrmFileDownload::closeEvent(QCloseEvent* event)
{
    // The close box does nothing while bytes still arrive; Cancel stops them.
    if (Finished)
        event->accept();
    else
        event->ignore();
}

void TfrmFileDownload::reject()
{
    if (Finished)
        QDialog::reject();
}

bool downloadFile(QWidget* owner, const QString& url, const QString& fileName, const QString& advice)
{
    TfrmFileDownload dialog(owner, url, fileName, advice);
    return dialog.exec() == QDialog::Accepted;
}
