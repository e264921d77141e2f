#pragma once

#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;
class OutputSizeColumn;
class ProgramParts;
class IUserDialogs;
class SessionKeeper;
class SourceCommands;
class AddingFilesWindow;
class PictureButton;
class OptionsDialog;
class LogindPowerOff;
class FreedesktopNotifier;

// The main window: a borderless window in the shape of its background picture, with its
// own title, minimize and close buttons, the preview, the output settings, the source list
// and the command buttons. It binds the program's parts to its controls, which are its
// own.
//
// The controls and handlers of other subsystems live in files of their own:
// MainWindow_Sources.cpp (source list, Open, Remove, Clear, Options, file drops),
// MainWindow_Preview.cpp (video window, trim strip, play, pause, stop) and
// MainWindow_Conversion.cpp (Convert, output folder). Each creates its control in a
// Create... operation and fills in its click handlers there.
class MainWindow : public QWidget
{
    Q_OBJECT

public:
    explicit MainWindow(ProgramParts &parts, QWidget *parent = nullptr);

    // The program's parts this window binds to.
    ProgramParts &Parts() { return m_parts; }
    ~MainWindow() override;

    // The client size at design, which the background picture has.
    static constexpr int kDesignWidth = 692;
    static constexpr int kDesignHeight = 456;

    OutputSizeColumn *OutputSizes = nullptr; // made by BindSources
    // The source list's commands, the busy window of the Open command and the Options
    // dialog, made by BindSources. BindPreview sets the commands' LoadSelectedRow and
    // ResetTrimStrip hooks and answers the list's timesEdited signal.
    SourceCommands *SourceCommander = nullptr;
    SessionKeeper *Session = nullptr;
    AddingFilesWindow *addingFilesWindow = nullptr;
    OptionsDialog *optionsDialog = nullptr;

    QTimer *memoryTrimTimer = nullptr;

    // The keyboard shortcuts: clicks the button that key with modifiers stands for, or
    // opens the help for F1. Returns the button clicked (nullptr for F1 or no shortcut).
    // A key press of the window runs it once, after the key has reached the focused
    // control: the key is not consumed.
    PictureButton *handleShortcutKey(int key, Qt::KeyboardModifiers modifiers);

    // Disables or enables the window for a batch: its own controls only, not the windows it
    // owns (the progress dialog must stay usable). While disabled it cannot be closed.
    // Enabled again, it gives the keyboard back to the control that had it, or to the list.
    void SetFormEnabled(bool enabled);
    bool IsFormEnabled() const { return m_formEnabled; }

    // What closing does last: ends the program. Tests replace it.
    void SetEndProgram(std::function<void()> endProgram) { m_endProgram = std::move(endProgram); }
    // The session ends the program (a signal): a running batch is stopped without asking,
    // then the program ends as closing the window does.
    void EndSession();

    // Shows the program's name and version in the title.
    void SetTitle(const QString &title);

    // The About box's text: the product name and version, the home page and support address.
    QString AboutText() const;

    // Whether the first showing has finished: lists filled, settings loaded, profile applied.
    bool IsReady() const { return m_ready; }

Q_SIGNALS:
    // The first showing has finished and the program is ready.
    void ready();

public Q_SLOTS:
    // ---- frame and output settings (this file) ----
    void minimizeWindow();
    void closeWindow();
    void showAbout();
    void openHomePage();
    void writeToSupport();
    void openHelp();
    void openCoderDownload();
    void trimMemory();
    void onOutputTypeChosen();
    void onProfileChosen();

    // ---- sources (MainWindow_Sources.cpp) ----
    void onAddFilesRequested();
    void onRemoveFilesRequested();
    void onClearListRequested();
    void onOptionsRequested();

    // ---- preview (MainWindow_Preview.cpp) ----
    void onPlayRequested();
    void onPauseRequested();
    void onStopRequested();

    // ---- conversion (MainWindow_Conversion.cpp) ----
    void onConvertRequested();
    void onChooseOutputFolderRequested();
    // The user chose or typed a size limit: a limit that is none is refused with a message.
    void onSizeLimitEntered();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    // File drops (MainWindow_Sources.cpp).
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    // The window's controls. Each has an object name, by which the skin finds its pictures
    // and the window's tests find the control.
    // ---- controls of the window frame, title and web buttons ----
    QLabel *m_background = nullptr; // the background picture
    QLabel *m_title = nullptr;
    PictureButton *m_minimizeButton = nullptr;
    PictureButton *m_closeButton = nullptr;
    PictureButton *m_homePageButton = nullptr;
    PictureButton *m_mailButton = nullptr;
    PictureButton *m_helpButton = nullptr;
    PictureButton *m_aboutButton = nullptr;
    QLabel *m_separatorLine = nullptr; // separator line
    QPushButton *m_coderLink = nullptr; // "Click here to download the coder"

    // ---- output settings ----
    QLabel *m_outputTypeCaption = nullptr;
    QComboBox *m_outputTypeBox = nullptr;
    QLabel *m_profileCaption = nullptr;
    QComboBox *m_profileBox = nullptr;
    PictureButton *m_optionsButton = nullptr;
    QLabel *m_outputFolderCaption = nullptr;
    QLineEdit *m_outputFolderField = nullptr;
    PictureButton *m_chooseFolderButton = nullptr;         // chooses the output folder
    QCheckBox *m_powerOffBox = nullptr;
    QLabel *m_powerOffCaption = nullptr;
    QCheckBox *m_showFolderBox = nullptr;
    QLabel *m_showFolderCaption = nullptr;
    QLabel *m_sizeLimitCaption = nullptr;
    QComboBox *m_sizeLimitBox = nullptr;

    // ---- preview ----
    QWidget *m_videoWindow = nullptr; // made by CreateVideoWindow
    QWidget *m_trimStrip = nullptr;           // the trim strip, made by CreateTrimStrip
    PictureButton *m_playButton = nullptr;
    PictureButton *m_pauseButton = nullptr;
    PictureButton *m_stopButton = nullptr;
    QLabel *m_playerPanel = nullptr;
    QLabel *m_positionText = nullptr;

    // ---- sources and commands ----
    QWidget *m_sourceList = nullptr; // made by CreateSourceList
    PictureButton *m_addFilesButton = nullptr;
    PictureButton *m_removeButton = nullptr;
    PictureButton *m_clearButton = nullptr;
    PictureButton *m_convertButton = nullptr;
    // The status line under the list: the ticked files and their estimated output size.
    QLabel *m_outputTotal = nullptr;

    // Controls of other subsystems (their files).
    QWidget *CreateVideoWindow();
    QWidget *CreateTrimStrip();
    QWidget *CreateSourceList();
    // Binds the source list, the preview and the conversion controls to the controllers
    // once start-up has made them (their files).
    void BindSources();
    void BindPreview();
    void BindConversion();
    // The session's list kept in the state folder; the last one offered back after a
    // crash, a kill or a power cut.
    void BindSession();
    // Stops and clears the preview before the window closes (MainWindow_Preview.cpp).
    void StopPreview();

    void createControls();
    // Accessible names and descriptions of the controls.
    void nameControls();
    // The output type and profile lists, the output folder field and the two check boxes
    // follow the controllers' models from start-up on.
    void bindOutputSettings();
    void FillOptionBoxesAndSettings();
    void ApplySelectedProfile();
    void SaveSettingsAtClose();
    // Runs one step of a handler; an error it raises is shown by the general error box
    // and the handler goes on.
    void RunGuarded(const std::function<void()> &step);
    void onFirstShown();
    void onClosing();
    void SaveSettingsOnChange();
    // Keeps the output type and level in effect in the user settings, saved at once.
    void KeepOutputChoice();
    void onResized();

    ProgramParts &m_parts;
    std::function<void()> m_endProgram;
    bool m_shownOnce = false;
    bool m_ready = false;
    bool m_closing = false;
    bool m_endingBySignal = false;
    bool m_savesOnChange = false;
    bool m_settingsSaveFailed = false;
    class ProgressDialog *m_converting = nullptr;
    // The desktop's services the batch's end uses: they live as long as the window.
    std::unique_ptr<LogindPowerOff> m_powerOff;
    std::unique_ptr<FreedesktopNotifier> m_notifier;
    bool m_outputSettingsBound = false;
    bool m_formEnabled = true;
    // The control that had the keyboard when a batch disabled the window.
    QPointer<QWidget> m_focusBeforeBatch;
    bool m_sizeLimitRefused = false;
};

// The one main window, for the controllers and the other windows; null before it exists.
