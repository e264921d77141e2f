/*
 * Carries out the main window's source-list commands through SourceAdding and SourceListCommands,
 * running each slot inside guarded so that an error becomes an error box and the program goes on.
 * Adding flows from addOrThrow to addFiles to SourceAdding::AddSourceFiles, and warnings and
 * unreadable files go to the hooks or, when those are empty, to Qt message boxes and the codec
 * error dialog. The Open command runs its adding inside the busy window's exec. The hooks, the
 * view and the busy window are read at each call, so they can change between commands.
 */
#include "sources/SourceCommands.h"

#include <exception>

#include <QApplication>
#include <QDir>
#include <QMessageBox>

#include "sources/ISourceFileDialog.h"
#include "sources/SourceAdder.h"
#include "sources/SourceFileError.h"
#include "sources/SourceListCommands.h"
#include "sources/SourceListModel.h"
#include "sources/CodecErrorDialog.h"
#include "sources/AddingFilesWindow.h"
#include "sources/SourceListView.h"

SourceCommands::SourceCommands(SourceListModel &list, IMediaProbe &probe, ISourceFileDialog &dialog,
                               QWidget *owner, QObject *parent)
    : QObject(parent), m_list(list), m_probe(probe), m_dialog(&dialog), m_owner(owner)
{
}

void SourceCommands::SetOpenDialog(ISourceFileDialog *dialog)
{
    // A null dialog is ignored, so m_dialog keeps pointing at a dialog.
    if (dialog)
        m_dialog = dialog;
}

void SourceCommands::SetListView(SourceListView *view)
{
    // Drops every connection from the old view to this object, so a replaced view no longer drives
    // commands and setting the same view again does not connect it twice.
    if (m_view)
        disconnect(m_view, nullptr, this, nullptr);
    m_view = view;
    if (!view)
        return;
    connect(view, &SourceListView::handleListKey, this,
            &SourceCommands::handleListKey);
    connect(view, &SourceListView::handleListKeyRelease, this,
            &SourceCommands::handleListKeyRelease);
    connect(view, &SourceListView::onListClicked, this,
            &SourceCommands::handleListClick);
    connect(view, &SourceListView::removeDraggedRows, this,
            &SourceCommands::removeDraggedRows);
    connect(view, &SourceListView::filesDropped, this, &SourceCommands::addDroppedFiles);
}

void SourceCommands::SetBusyWindow(AddingFilesWindow *busy)
{
    m_busy = busy;
}

AddingFilesWindow *SourceCommands::BusyWindow()
{
    // Made on first use, with owner as its parent; because m_busy is a QPointer, a window that was
    // deleted is made anew.
    if (!m_busy)
        m_busy = new AddingFilesWindow(m_owner);
    return m_busy;
}

void SourceCommands::call(const std::function<void()> &hook)
{
    if (hook)
        hook();
}

void SourceCommands::addOrThrow(const QStringList &paths)
{
    QList<SourceAdding::NotAdded> notAdded;
    // Folders are opened into their files here; paths that are left out are collected in notAdded
    // for the report.
    const QStringList files = SourceAdding::CollectSourceFiles(paths, &notAdded);
    // Named once the adding is over, also when it ended early.
    const auto report = [&] {
        const QString message = SourceAdding::NotAddedMessage(notAdded);
        if (message.isEmpty())
            return;
        if (m_hooks.ShowWarning)
            m_hooks.ShowWarning(message);
        else
            QMessageBox::warning(m_owner, QApplication::applicationName(), message);
    };
    try {
        addFiles(files);
    } catch (...) {
        report();
        // Rethrown after the warning, so skipped paths are still named and the caller's guarded
        // shows the error after them.
        throw;
    }
    report();
}

void SourceCommands::addFiles(const QStringList &files)
{
    SourceAdding::Services services;
    services.probe = &m_probe;
    services.loadSelectedRow = m_hooks.LoadSelectedRow;
    // Unreadable files go to the hook when one is set, else to the dialog over the owner.
    services.showUnreadable = [this](const QList<SourceAdding::Unreadable> &unreadable) {
        if (m_hooks.ShowCodecErrorDialog)
            m_hooks.ShowCodecErrorDialog(unreadable);
        else
            ShowCodecErrorDialog(m_owner, unreadable);
    };
    SourceAdding::AddSourceFiles(m_list, files, services);
}

void SourceCommands::AddSourceFiles(const QStringList &paths)
{
    guarded([&] { addOrThrow(paths); });
}

void SourceCommands::showError(const QString &message)
{
    if (m_hooks.ShowError) {
        m_hooks.ShowError(message);
        return;
    }
    QMessageBox::critical(m_owner, QApplication::applicationName(), message);
}

void SourceCommands::saveInitDir()
{
    if (m_hooks.SaveInitDir)
        m_hooks.SaveInitDir(m_dialog->FileName());
}

bool SourceCommands::guarded(const std::function<void()> &handler)
{
    // An error ends the handler and is shown in the general error box; the program goes on.
    try {
        handler();
        return true;
    } catch (const SourceFileError &error) {
        // SourceFileError gives its own message and other standard exceptions their what() text;
        // any other exception is not caught here.
        showError(error.message());
    } catch (const std::exception &error) {
        showError(QString::fromUtf8(error.what()));
    }
    return false;
}

void SourceCommands::onAddFilesRequested()
{
    guarded([this] {
        QString initialDir = m_hooks.LoadInitDir ? m_hooks.LoadInitDir() : QString();
        if (initialDir.isEmpty())
            initialDir = QDir::homePath();
        const QStringList files = SourceAdding::SelectSourceFiles(*m_dialog, true, initialDir);

        // The busy window does the adding, also for an empty list (a cancelled dialog): the
        // first row is then selected and loaded all the same.
        AddingFilesWindow *busy = BusyWindow();
        // files is a local, so the busy window holds its pointer only during exec and is cleared
        // right after.
        busy->SetFileList(&files);
        busy->SetAddFiles([this](const QStringList &paths) { addOrThrow(paths); });
        busy->SetSaveInitDir([this] { saveInitDir(); });
        busy->exec();
        busy->SetFileList(nullptr);
        // An error raised inside the busy window is stored there and shown only after the window
        // has closed.
        const QString error = busy->TakeError();
        if (!error.isEmpty())
            showError(error);
        // Runs after every Open, a cancelled one included.
        saveInitDir();
    });
}

void SourceCommands::addDroppedFiles(const QStringList &paths)
{
    AddSourceFiles(paths);
}

void SourceCommands::removeSelectedRows()
{
    // The list is painted once, when the removal is over (also when it failed).
    struct RepaintPause
    {
        QPointer<SourceListView> view;
        bool paused = false;
        explicit RepaintPause(SourceListView *v) : view(v)
        {
            // Only a view that had updates on is paused, so one that was paused already stays
            // paused afterwards.
            if (view && view->updatesEnabled()) {
                view->setUpdatesEnabled(false);
                paused = true;
            }
        }
        // As a destructor it also runs when the removal throws, and the QPointer skips a view that
        // was deleted meanwhile.
        ~RepaintPause()
        {
            if (view && paused)
                view->setUpdatesEnabled(true);
        }
    } pause(m_view);
    SourceListCommands::RemoveSelectedRows(m_list);
}

void SourceCommands::onRemoveFilesRequested()
{
    guarded([this] {
        removeSelectedRows();
        // An emptied list has its trim strip reset before the preview stops and the selected row
        // is loaded.
        if (m_list.count() == 0)
            call(m_hooks.ResetTrimStrip);
        call(m_hooks.StopPreview);
        call(m_hooks.LoadSelectedRow);
    });
}

void SourceCommands::onClearListRequested()
{
    guarded([this] {
        SourceListCommands::ClearSourceList(m_list);
        call(m_hooks.StopPreview);
        call(m_hooks.ResetTrimStrip);
    });
}

void SourceCommands::handleListKey(int key, Qt::KeyboardModifiers)
{
    guarded([&] {
        // Every key press loads the selected row first; only Delete then removes the selected
        // rows.
        call(m_hooks.LoadSelectedRow);
        if (key != Qt::Key_Delete)
            return;
        removeSelectedRows();
        call(m_hooks.StopPreview);
        if (m_list.count() == 0)
            call(m_hooks.ResetTrimStrip);
    });
}

void SourceCommands::handleListKeyRelease(int, Qt::KeyboardModifiers)
{
    guarded([this] { call(m_hooks.LoadSelectedRow); });
}

void SourceCommands::handleListClick()
{
    guarded([this] { call(m_hooks.LoadSelectedRow); });
}

void SourceCommands::removeDraggedRows()
{
    // Rows dragged out of the list go through the same steps as the Remove command.
    onRemoveFilesRequested();
}
