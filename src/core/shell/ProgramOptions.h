#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

// The window program's command line, read before any window or display is opened:
// `clipwright [OPTIONS] [FILE...]`. Files (and folders) go to the source list; --help and
// --version are answered on standard output; Qt's own options (-platform, -style, ...) are
// left for Qt. Anything else that starts with "-" and is no existing file is a usage error.
struct ProgramOptions
{
    enum class Action { OpenWindow, Help, Version, UsageError, NoDisplay };

    Action action = Action::OpenWindow;
    QStringList files;     // the files to add, without "--"
    QStringList qtOptions; // Qt's own options with their values, for the application object
    // For UsageError: the option that is wrong, and whether only its value is missing.
    // Parse runs before the user's language is installed, so the text is made later.
    QString badOption;
    bool valueMissing = false;

    // arguments: the command line without the program name. exists tells whether a
    // name is an existing file or folder ("-clip.mp4" is a file when it exists).
    static ProgramOptions Parse(const QStringList &arguments,
                                bool (*exists)(const QString &name));

    // A window needs a display: DISPLAY or WAYLAND_DISPLAY, or a platform named for Qt
    // (QT_QPA_PLATFORM or -platform). Without one, OpenWindow becomes NoDisplay, which is
    // answered with a message instead of Qt's abort.
    void RequireDisplay(const QProcessEnvironment &environment);

    // The answers, translated when the language is installed.
    static QString HelpText();
    static QString VersionText();
    // The usage error's message: the option, and where to find the usage.
    QString UsageErrorText() const;
    static QString NoDisplayText();
};
