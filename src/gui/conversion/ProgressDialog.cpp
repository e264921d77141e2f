/*
 * A frameless skinned window that shows a conversion batch's progress: two bars, a counter, the
 * current file name and pace lines for speed, elapsed time and time left. Encoder reports come
 * from the runner's thread through OnEncoderOutput, which only emits a signal; the queued
 * connection brings the work to the dialog's thread, where the batch's counters are copied into
 * m_state, RefreshProgress works out the bars, and the position goes on to BatchPace. A
 * half-second timer turns the busy text and refreshes the pace when no report comes. Until Bind is
 * called the counts read as zero and every question counts as No; Stop, Escape and closing all ask
 * before ending the batch.
 */
#include "conversion/ProgressDialog.h"

#include "conversion/ProgressDialogLook.h"
#include "platform/IUserDialogs.h"
#include "platform/WindowDrag.h"
#include "platform/WindowFocus.h"
#include "platform/WindowOutline.h"
#include "shell/ProgramParts.h"
#include "shell/SkinPicture.h"
#include "shell/PictureButton.h"

#include <QApplication>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QProgressBar>
#include <QTimer>

using namespace ProgressDialogLook;

ProgressDialog::ProgressDialog(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("progressDialog"));
    setWindowTitle(tr("Converting"));
    setFixedSize(435, 222);

    // The window's shape: the picture's pixels that are not its key colour, the colour of
    // its bottom-left corner. The status bar below the picture is outside it.
    const QImage background(QStringLiteral(":/skin/converting/background.png"));
    const QPixmap picture = SkinPixmap(QStringLiteral(":/skin/converting/background.png"));
    imgBackground = new QLabel(this);
    imgBackground->setPixmap(picture);
    imgBackground->setGeometry(0, 0, background.width(), background.height());
    WindowOutline::Keep(this, picture.toImage());

    const QColor white(Qt::white);
    const QColor lightGrey(0xc8, 0xd2, 0xe0);
    lblInfo = makeLabel(this, tr("Please wait . . ."), 16, 13, white, true);
    lblInfo->setFixedWidth(300);
    lblCurConvertFileL = makeLabel(this, tr("Current Convert File:"), 16, 44, white);
    lblCurFileName = makeLabel(this, QString(), 120, 44, white);
    lblCurFileName->setFixedSize(281, 13);
    lblTotalFilr = makeLabel(this, tr("Total File:"), 16, 72, lightGrey);
    lblCurprog = makeLabel(this, tr("Current File:"), 16, 97, lightGrey);
    lblPersent = makeLabel(this, tr("Current: 1, Total: ..."), 16, 129,
                           palette().color(QPalette::Window));
    lblPersent->setFixedWidth(260);
    lblFilePace = makeLabel(this, QString(), 16, 160, lightGrey);
    lblFilePace->setFixedWidth(400);
    lblFilePace->setAccessibleDescription(tr("Current file pace"));
    lblBatchPace = makeLabel(this, QString(), 16, 177, lightGrey);
    lblBatchPace->setFixedWidth(400);
    lblBatchPace->setAccessibleDescription(tr("Batch pace"));

    pbTotal = new QProgressBar(this);
    pbTotal->setGeometry(80, 71, 321, 17);
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setGeometry(80, 95, 321, 17);
    for (QProgressBar *bar : {pbTotal, ProgressBar1}) {
        bar->setTextVisible(false);
        bar->setStyleSheet(kBarStyle);
    }

    btnStop = new PictureButton(this);
    btnStop->setObjectName(QStringLiteral("btnStop"));
    btnStop->setSkin(QStringLiteral("converting/btnStop"));
    btnStop->setGeometry(294, 126, 100, btnStop->sizeHint().height());
    btnStop->setCaption(tr("Stop"), QString(QChar(0x25a0)));
    connect(btnStop, &QAbstractButton::clicked, this, &ProgressDialog::onStopRequested);

    pbTotal->setAccessibleName(tr("Total File"));
    ProgressBar1->setAccessibleName(tr("Current File"));
    // The labels are read by the texts they show; what each stands for is its description.
    lblCurFileName->setAccessibleDescription(tr("Current Convert File"));

    // Dragging the picture moves the window; presses on the texts reach it as well.
    (new WindowDrag(this))->AddHandle(this);

    // Deliveries from the runner's thread queue up here and run one at a time, in order.
    connect(this, &ProgressDialog::encoderOutputDelivered, this,
            &ProgressDialog::handleEncoderOutput, Qt::QueuedConnection);
    connect(this, &ProgressDialog::slotOutputDelivered, this, &ProgressDialog::handleSlotOutput,
            Qt::QueuedConnection);

    // The timer starts here and runs for the dialog's whole life, shown or hidden, so the busy
    // text and elapsed time move even while the encoder is silent.
    refreshTimer = new QTimer(this);
    refreshTimer->setInterval(500);
    connect(refreshTimer, &QTimer::timeout, this, &ProgressDialog::refreshProgress);
    refreshTimer->start();

    // The counter kept in m_state starts as the label's placeholder, so a showState before
    // FormShow puts back the same text.
    m_state.CounterText = lblPersent->text();
}

ProgressDialog::~ProgressDialog() = default;

ProgressDialog *ProgressDialog::CreateForMainWindow(QWidget *mainWindow)
{
    // Made without a parent so that it is a window of its own; its life is tied to the main window
    // through destroyed instead.
    auto *dialog = new ProgressDialog(nullptr);
    QObject::connect(mainWindow, &QObject::destroyed, [dialog] { delete dialog; });
    return dialog;
}

void ProgressDialog::Bind(ProgramParts &parts, QWidget *mainWindow)
{
    // Both pointers are only stored; until this call m_parts is null and each method skips the
    // batch's figures.
    m_parts = &parts;
    m_mainWindow = mainWindow;
}

bool ProgressDialog::JobRunning() const
{
    return m_parts && m_parts->batch.JobRunning();
}

void ProgressDialog::OnEncoderOutput(const EncoderReport &report)
{
    // ReportedSecondsOf turns the report's outTimeUs into seconds; the signal carries a plain
    // double, so a missing value travels as -1.
    Q_EMIT encoderOutputDelivered(ReportedSecondsOf(report.keys.outTimeUs).value_or(-1.0));
}

EncoderOutputCallback ProgressDialog::OutputCallback()
{
    // The callback holds the dialog's pointer, so it may run only while the dialog lives.
    return [this](const EncoderReport &report) { OnEncoderOutput(report); };
}

void ProgressDialog::ShowView()
{
    // Focus is taken only when the dialog first appears; one already shown is just raised and its
    // pace redrawn.
    if (!isVisible()) {
        show();
        WindowFocus::TakeWhenShown(this);
    }
    raise();
    showPace();
}

void ProgressDialog::HideView()
{
    // Focus goes back to the main window only when the dialog was actually showing.
    const bool wasVisible = isVisible();
    hide();
    if (wasVisible)
        WindowFocus::GiveBack(m_mainWindow);
    // The title saved at the batch's start replaces the percentage; clearing m_batchShown makes
    // the next job start a new batch's pace.
    if (m_batchShown && m_mainWindow)
        m_mainWindow->setWindowTitle(m_mainTitle);
    m_batchShown = false;
}

// One clock for all dialogs, started on the first call, so the times are milliseconds since then
// and only their differences mean anything.
qint64 ProgressDialog::nowMs()
{
    static QElapsedTimer clock;
    if (!clock.isValid())
        clock.start();
    return clock.elapsed();
}

void ProgressDialog::paceBatchStarts()
{
    m_work.clear();
    double work = 0;
    if (m_parts) {
        const SourceListModel &list = m_parts->sources;
        for (int row = 0; row < list.count(); ++row) {
            if (!list.row(row).isChecked())
                continue;
            // Each ticked row's cut is kept by row so that a job that never starts can take its
            // share back out: cuts of 60 and 30 seconds give 90 of work, and JobNotStarted on the
            // second drops 30. A negative cut counts as zero.
            const double cut =
                std::max(0.0, m_parts->jobs.CutSecondsOf(list.row(row).fileName(), row).toDouble());
            m_work[row] = cut;
            work += cut;
        }
    }
    m_pace.StartBatch(nowMs(), work);
    // Saved only at the first start, so a later call cannot save the percentage title as the one
    // to restore.
    if (!m_batchShown && m_mainWindow)
        m_mainTitle = m_mainWindow->windowTitle();
    m_batchShown = true;
}

void ProgressDialog::paceJobStarts()
{
    // A job that starts with no batch shown opens one first, so a job start alone is enough to
    // begin the pace.
    if (!m_batchShown)
        paceBatchStarts();
    if (!m_parts)
        return;
    // The row is kept so that later progress goes to this job's pace.
    m_paceRow = m_parts->batch.CurrentRow();
    m_pace.StartJob(nowMs(), m_paceRow, m_parts->jobs.CutSeconds.toDouble());
}

void ProgressDialog::JobFinished(int row, bool converted)
{
    m_pace.EndJob(nowMs(), row, converted);
    showPace();
}

void ProgressDialog::JobNotStarted(int row)
{
    const auto work = m_work.find(row);
    if (work != m_work.end())
        m_pace.DropJob(work->second);
    showPace();
}

void ProgressDialog::BatchEnded()
{
    m_pace.EndBatch(nowMs());
    // When more than one slot runs and the dialog shows, the slots are drawn one last time.
    if (m_slots > 1 && isVisible())
        showSlots();
    showPace();
}

void ProgressDialog::showPace()
{
    // Outside a batch both pace lines are empty.
    if (!m_batchShown) {
        lblFilePace->clear();
        lblBatchPace->clear();
        return;
    }
    const BatchPace::Figures f = m_pace.At(nowMs());
    // A lone job shows its own time left; jobs side by side show their speed together.
    QString file;
    // The file line needs a speed; without one it is empty, and the time left is added only when
    // both are known.
    if (f.speed && f.jobLeftMs)
        file = tr("Speed: %1    This file: %2 left")
                   .arg(BatchPace::SpeedText(*f.speed), BatchPace::DurationText(*f.jobLeftMs));
    else if (f.speed)
        file = tr("Speed: %1").arg(BatchPace::SpeedText(*f.speed));
    lblFilePace->setText(file);
    QString batch = tr("Elapsed: %1").arg(BatchPace::DurationText(f.elapsedMs));
    if (f.batchLeftMs)
        batch += QStringLiteral("    ") + BatchPace::TimeLeftText(*f.batchLeftMs);
    lblBatchPace->setText(batch);
    // The task bar shows the batch's share of work done while the dialog is open.
    if (m_mainWindow && f.batchPercent)
        m_mainWindow->setWindowTitle(QStringLiteral("%1% - Clipwright").arg(*f.batchPercent));
}

void ProgressDialog::FlushOutput()
{
    // Runs at once the queued deliveries already posted to this dialog, so every report sent so
    // far is handled before the caller goes on.
    QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
}

void ProgressDialog::handleEncoderOutput(double reportedSeconds)
{
    // Any negative value, the -1 of OnEncoderOutput among them, means no time was reported.
    m_state.ReportedSeconds =
        reportedSeconds >= 0 ? std::optional<double>(reportedSeconds) : std::nullopt;
    // The name is renewed on each report, so a new job's name shows from its first report.
    if (m_parts)
        lblCurFileName->setText(m_parts->jobs.Job.InputFile);
    showProgress();
}

void ProgressDialog::showProgress()
{
    if (m_parts) {
        // The batch's counters are copied in before RefreshProgress, and the refresh count it
        // leaves is written back to the batch.
        m_state.RefreshCount = m_parts->batch.RefreshCount;
        m_state.ConvertedCount = m_parts->batch.ConvertedCount;
        m_state.CheckedCount = m_parts->batch.CheckedCount;
        m_state.CutSeconds = m_parts->jobs.CutSeconds;
    }
    RefreshProgress(m_state);
    if (m_parts)
        m_parts->batch.RefreshCount = m_state.RefreshCount;
    // The new position goes to the pace under the row recorded at the job's start.
    m_pace.Progress(nowMs(), m_paceRow, m_state.CurrentPos);
    showState();
    showPace();
}

void ProgressDialog::ResetCurrentBar()
{
    // The current bar returns to zero and a new job's pace starts; only the bars and counter are
    // redrawn, not the pace lines.
    m_state.CurrentPos = 0;
    paceJobStarts();
    showState();
}

void ProgressDialog::showState()
{
    showBar(ProgressBar1, m_state.CurrentMin, m_state.CurrentMax, m_state.CurrentPos);
    showBar(pbTotal, 0, m_state.TotalMax, m_state.TotalPos);
    lblPersent->setText(m_state.CounterText);
}

void ProgressDialog::refreshProgress()
{
    if (m_slots > 1 && isVisible())
        showSlots();
    // The busy text gets the next spinner step together with the current position.
    m_spinnerStep = NextSpinnerStep(m_spinnerStep);
    lblInfo->setText(BusyIndicatorText(m_spinnerStep, m_state.CurrentPos));
    showPace();
}

void ProgressDialog::showEvent(QShowEvent *event)
{
    // FormShow runs on every show, so each appearance starts with empty bars and a counter built
    // from the checked count.
    QWidget::showEvent(event);
    FormShow();
}

void ProgressDialog::FormShow()
{
    m_spinnerStep = 0;
    if (m_parts)
        lblCurFileName->setText(m_parts->jobs.Job.InputFile);
    const int checked = m_parts ? m_parts->batch.CheckedCount : 0;
    m_state.CheckedCount = checked;
    m_state.CounterText = InitialCounterText(checked);
    // Both bars begin empty on a range of one.
    m_state.CurrentMin = 0;
    m_state.CurrentMax = 1;
    m_state.CurrentPos = 0;
    m_state.TotalMax = 1;
    m_state.TotalPos = 0;
    showState();
    // Opened centred on the main window.
    if (m_mainWindow && m_mainWindow->isVisible())
        move(m_mainWindow->geometry().center() - rect().center());
}

bool ProgressDialog::confirm(const QString &text)
{
    // Without the message boxes installed, a question counts as answered No.
    return m_parts && m_parts->messages.Confirm(text);
}

void ProgressDialog::endBatchFromDialog()
{
    // Hiding comes first; the main window is enabled again before the batch is asked to end after
    // the current job.
    hide();
    // Through the batch's own switch when there is one: the main window disables only its
    // controls during a batch, so that this dialog stays usable.
    if (m_parts && m_parts->batch.Environment.SetMainWindowEnabled)
        m_parts->batch.Environment.SetMainWindowEnabled(true);
    else if (m_mainWindow)
        m_mainWindow->setEnabled(true);
    // The batch ends after the current job.
    if (m_parts)
        m_parts->batch.RequestEnd();
}

void ProgressDialog::onStopRequested()
{
    // A No, or no message boxes at all, leaves the batch running.
    if (!confirm(tr("Are you sure you want to stop the work ? ")))
        return;
    StopBatch();
}

void ProgressDialog::StopBatch()
{
    // Beyond what closing does, Stop also sends RequestStop before stopping the encoders.
    endBatchFromDialog();
    if (m_parts) {
        m_parts->batch.RequestStop();
        m_parts->batch.StopEncoders();
    }
    // The bars empty and the counter returns to its placeholder text.
    m_state.CurrentPos = 0;
    m_state.TotalMax = 0;
    m_state.TotalPos = 0;
    m_state.CounterText = tr("Current: 1, Total: ...");
    showState();
}

bool ProgressDialog::confirmClose()
{
    // Closing a visible dialog stops the encoders once the question is answered Yes, but sends no
    // RequestStop; a hidden dialog closes without asking.
    if (!confirm(tr("Are you sure to stop processing ?")))
        return false;
    endBatchFromDialog();
    if (m_parts)
        m_parts->batch.StopEncoders();
    return true;
}

void ProgressDialog::closeEvent(QCloseEvent *event)
{
    // Closing only hides the dialog; it lives until the program ends.
    if (!isVisible() || confirmClose())
        event->accept();
    else
        event->ignore();
}

void ProgressDialog::keyPressEvent(QKeyEvent *event)
{
    // Escape asks what Stop asks.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        // Only Escape with no modifier is taken here; every other key, and Escape with modifiers,
        // goes on to QWidget.
        event->accept();
        onStopRequested();
        return;
    }
    QWidget::keyPressEvent(event);
}
