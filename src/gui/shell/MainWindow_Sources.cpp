// The main window's source list, its commands, the Options button and file drops.
#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLabel>
#include <QMessageBox>
#include <QMimeData>

#include "platform/MediaProbe.h"
#include "settings/OptionsDialog.h"
#include "shell/ProgramParts.h"
#include "shell/MainWindow.h"
#include "sources/OutputSizeColumn.h"
#include "sources/SourceCommands.h"
#include "sources/SourceOpenDialog.h"
#include "sources/CodecErrorDialog.h"
#include "sources/AddingFilesWindow.h"
#include "sources/SourceListView.h"

namespace {

// The probe and the open dialog of the window's source commands, living as long as it.
class SourceServices : public QObject
{
public:
    // Parented to the window, so Qt deletes the probe and the open dialog together with it; the
    // open dialog is given the same window as its owner.
    explicit SourceServices(QWidget *owner) : QObject(owner), openDialog(owner) {}

    MediaProbe probe;
    SourceOpenDialog openDialog;
};

// The application's general error box.
void showError(MessageBoxes &messages, const QString &message)
{
    // Show returning true means MessageBoxes showed the message itself; only when it returns false
    // does a critical box over the active window take its place.
    if (messages.Show(message, 0))
        return;
    QMessageBox::critical(QApplication::activeWindow(), QApplication::applicationName(), message);
}

} // namespace

QWidget *MainWindow::CreateSourceList()
{
    return new SourceListView;
}

void MainWindow::BindSources()
{
    ProgramParts *parts = &m_parts;
    auto *view = qobject_cast<SourceListView *>(m_sourceList);
    // A second call does nothing once SourceCommander exists, and nothing is bound when the list
    // widget is not a SourceListView.
    if (!view || SourceCommander)
        return;
    SourceListModel &list = parts->sources;
    view->setSourceModel(&list);
    OutputSizes = new OutputSizeColumn(list, parts->optionLists, this);
    m_outputTotal->setText(OutputSizes->totalText());
    connect(OutputSizes, &OutputSizeColumn::totalTextChanged, m_outputTotal, &QLabel::setText);
    OutputSizes->setSizeLimitMB(parts->settings.SizeLimitMB());
    // Each change of the limit's text sets the column's limit again from the settings, so the
    // estimated sizes follow the limit as soon as it is accepted.
    connect(&parts->settings.sizeLimit(), &TextFieldModel::textChanged, OutputSizes,
            [this, parts] { OutputSizes->setSizeLimitMB(parts->settings.SizeLimitMB()); });
    // Read once here; afterwards it changes only through the Options dialog's applied signal
    // connected below.
    OutputSizes->setCopyFittingStreams(parts->settings.CopyFittingStreams());

    // The services are handed to SourceCommands as the probe and open dialog it works with.
    auto *services = new SourceServices(this);
    SourceCommander = new SourceCommands(list, services->probe, services->openDialog, this, this);
    SourceCommander->SetListView(view);
    addingFilesWindow = new AddingFilesWindow(this);
    SourceCommander->SetBusyWindow(addingFilesWindow);

    // The trim strip's LoadSelectedRow and ResetTrimStrip are set by BindPreview.
    SourceCommands::Hooks &hooks = SourceCommander->hooks();
    hooks.StopPreview = [this] { StopPreview(); };
    hooks.LoadInitDir = [parts] { return parts->settings.LoadInitDir(); };
    hooks.SaveInitDir = [parts](const QString &fileName) { parts->settings.SaveInitDir(fileName); };
    hooks.ShowError = [parts](const QString &message) { showError(parts->messages, message); };
    // Like showError, but falls back to a warning box when MessageBoxes does not show the message.
    hooks.ShowWarning = [parts](const QString &message) {
        if (!parts->messages.Show(message, 1))
            QMessageBox::warning(QApplication::activeWindow(), QApplication::applicationName(),
                                 message);
    };
    hooks.ShowCodecErrorDialog = [this](const QList<SourceAdding::Unreadable> &files) {
        ShowCodecErrorDialog(this, files, [this] { openCoderDownload(); });
    };

    optionsDialog = new OptionsDialog(parts->optionLists, this);
    OptionsDialog::Operations &operations = optionsDialog->operations();
    // This replaces the whole Operations value, so ShowError must be set after it, as it is below;
    // set before, it would be overwritten.
    operations = OptionsDialog::OperationsOn(*parts);
    connect(optionsDialog, &OptionsDialog::applied, this, &MainWindow::KeepOutputChoice);
    // Runs after KeepOutputChoice, in connection order, so the column picks up the stream-copy
    // choice that was just applied.
    connect(optionsDialog, &OptionsDialog::applied, this, [this, parts] {
        if (OutputSizes)
            OutputSizes->setCopyFittingStreams(parts->settings.CopyFittingStreams());
    });
    operations.ShowError = [parts](const QString &message) { showError(parts->messages, message); };
}

void MainWindow::onAddFilesRequested()
{
    if (SourceCommander)
        SourceCommander->onAddFilesRequested();
}

void MainWindow::onRemoveFilesRequested()
{
    if (SourceCommander)
        SourceCommander->onRemoveFilesRequested();
}

void MainWindow::onClearListRequested()
{
    if (SourceCommander)
        SourceCommander->onClearListRequested();
}

void MainWindow::onOptionsRequested()
{
    if (optionsDialog)
        optionsDialog->Open();
}

void MainWindow::dragEnterEvent(QDragEnterEvent *event)
{
    // Only files from outside: rows dragged out of the list are not added back.
    if (!event->source() && !SourceListView::DroppedPaths(event->mimeData()).isEmpty())
        event->acceptProposedAction();
    else
        QWidget::dragEnterEvent(event);
}

void MainWindow::dragMoveEvent(QDragMoveEvent *event)
{
    // Same test as on entering, repeated for each move so that a drag from inside the window is
    // never offered a drop.
    if (!event->source() && !SourceListView::DroppedPaths(event->mimeData()).isEmpty())
        event->acceptProposedAction();
    else
        QWidget::dragMoveEvent(event);
}

void MainWindow::dropEvent(QDropEvent *event)
{
    // Files dropped from the desktop's file manager, full paths in the order given.
    const QStringList paths = SourceListView::DroppedPaths(event->mimeData());
    // Rows dragged from the list, drops with no file paths, and drops before BindSources has run
    // all go to the base handler.
    if (event->source() || paths.isEmpty() || !SourceCommander) {
        QWidget::dropEvent(event);
        return;
    }
    event->acceptProposedAction();
    SourceCommander->addDroppedFiles(paths);
}
