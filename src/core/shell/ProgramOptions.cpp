/*
 * Turns the window program's argument list into a ProgramOptions value and supplies the texts that
 * answer it. Parse sorts each argument into files, Qt's options or an action, and stops at the
 * first option it cannot place. RequireDisplay then turns OpenWindow into NoDisplay when no
 * display or platform is known. The text functions translate only when they are called, so they
 * are called after the language is installed, while Parse needs no language at all.
 */
#include "shell/ProgramOptions.h"

#include "platform/BuildInfo.h"

#include <QCoreApplication>

namespace {

// Qt's generic options that take a value, and those that take none (QGuiApplication and
// QApplication read them; one or two leading dashes).
bool isQtOptionWithValue(const QString &name)
{
    // Compared with the name after its leading dashes are cut off, so "-style" and "--style" both
    // match "style"; the value is the next argument or follows "=".
    static const QStringList names = {
        QStringLiteral("platform"),  QStringLiteral("platformpluginpath"),
        QStringLiteral("platformtheme"), QStringLiteral("plugin"),
        QStringLiteral("qwindowgeometry"), QStringLiteral("qwindowicon"),
        QStringLiteral("qwindowtitle"), QStringLiteral("session"),
        QStringLiteral("display"),   QStringLiteral("geometry"),
        QStringLiteral("style"),     QStringLiteral("stylesheet")};
    return names.contains(name);
}

// These take no value, so only the argument itself goes to Qt.
bool isQtFlag(const QString &name)
{
    static const QStringList names = {QStringLiteral("reverse"), QStringLiteral("widgetcount"),
                                      QStringLiteral("nograb"), QStringLiteral("dograb")};
    return names.contains(name);
}

} // namespace

ProgramOptions ProgramOptions::Parse(const QStringList &arguments,
                                     bool (*exists)(const QString &name))
{
    ProgramOptions options;
    // Set by "--": from then on every argument is a file, even "--help" or "-style".
    bool filesOnly = false;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &arg = arguments.at(i);
        // A plain "-" or any argument that names an existing file or folder is taken as a file, so
        // "-clip.mp4" is added when it exists and is judged as an option only when it does not.
        if (filesOnly || !arg.startsWith(QLatin1Char('-')) || arg == QLatin1String("-") ||
            exists(arg)) {
            options.files << arg;
            continue;
        }
        if (arg == QLatin1String("--")) {
            filesOnly = true;
        } else if (arg == QLatin1String("-h") || arg == QLatin1String("--help")) {
            // Help wins over version in either order: "--version --help" and "--help --version"
            // both end as Help.
            options.action = Action::Help;
        } else if (arg == QLatin1String("--version")) {
            if (options.action != Action::Help)
                options.action = Action::Version;
        } else {
            // For "--style=Fusion" name is "style=Fusion"; the piece before "=" is "style", which
            // takes a value, so the whole argument goes to Qt as one.
            const QString name = arg.mid(arg.startsWith(QLatin1String("--")) ? 2 : 1);
            // "-style=Fusion": an option and its value in one argument.
            const bool withItsValue = name.contains(QLatin1Char('=')) &&
                                      isQtOptionWithValue(name.section(QLatin1Char('='), 0, 0));
            if (isQtFlag(name) || withItsValue) {
                options.qtOptions << arg;
            } else if (isQtOptionWithValue(name) && i + 1 < arguments.size()) {
                options.qtOptions << arg << arguments.at(i + 1);
                ++i;
            } else {
                // Parsing stops at the first bad option; files gathered before it stay in the
                // result, but the action is UsageError.
                options.action = Action::UsageError;
                options.badOption = arg;
                options.valueMissing = isQtOptionWithValue(name);
                return options;
            }
        }
    }
    return options;
}

void ProgramOptions::RequireDisplay(const QProcessEnvironment &environment)
{
    // Help, version and usage errors are answered without a window, so only OpenWindow needs a
    // display.
    if (action != Action::OpenWindow)
        return;
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        if (!environment.value(QLatin1String(name)).isEmpty())
            return;
    }
    // A platform given on the command line, as "-platform offscreen" or "-platform=offscreen",
    // also counts as a display.
    for (const QString &option : qtOptions) {
        const QString name = option.mid(option.startsWith(QLatin1String("--")) ? 2 : 1);
        if (name == QLatin1String("platform") || name.startsWith(QLatin1String("platform=")))
            return;
    }
    action = Action::NoDisplay;
}

QString ProgramOptions::NoDisplayText()
{
    return QCoreApplication::translate("ProgramOptions",
        "clipwright: no display to show the window on (DISPLAY and WAYLAND_DISPLAY are not set).\n"
        "clipwright-cli converts files without a display.\n");
}

QString ProgramOptions::HelpText()
{
    return QCoreApplication::translate("ProgramOptions",
        "Usage: clipwright [OPTIONS] [FILE...]\n"
        "Opens the Clipwright window, which converts video and audio files for phones and\n"
        "portable players. Each FILE is added to the list of files to convert as if it had\n"
        "been dropped on the window (a folder adds the supported files inside it). When\n"
        "Clipwright already runs in this session, it takes the files and this start ends.\n"
        "\n"
        "  -h, --help     show this help\n"
        "      --version  show the version\n"
        "      --         every argument after it is a file, even one starting with \"-\"\n"
        "Qt's own options (-platform, -style, -reverse and others) go to Qt.\n"
        "\n"
        "Environment:\n"
        "  XDG_CONFIG_HOME  settings and profiles in XDG_CONFIG_HOME/Clipwright\n"
        "                   (default ~/.config/Clipwright)\n"
        "  XDG_STATE_HOME   the log in XDG_STATE_HOME/Clipwright (default\n"
        "                   ~/.local/state/Clipwright)\n"
        "  HOME             the home folder these defaults are in\n"
        "  XDG_RUNTIME_DIR  the private folder for running conversions and the hand-over\n"
        "                   to a running Clipwright (else TMPDIR, else /tmp)\n"
        "  DISPLAY, WAYLAND_DISPLAY  the display; each display runs its own Clipwright\n"
        "  LANGUAGE, LC_ALL, LC_MESSAGES, LANG  the language of the windows\n"
        "A program folder with a Config folder the user can write keeps the settings\n"
        "and the log in itself instead.\n"
        "\n"
        "Exit status: 0 the window was closed or the files were handed over, 1 the\n"
        "program could not start, 2 usage error.\n");
}

QString ProgramOptions::VersionText()
{
    return QStringLiteral("clipwright %1\n").arg(platform::BuildVersion());
}

QString ProgramOptions::UsageErrorText() const
{
    const QString error =
        valueMissing
            ? QCoreApplication::translate("ProgramOptions", "option %1 needs a value").arg(badOption)
            : QCoreApplication::translate("ProgramOptions", "unknown option %1").arg(badOption);
    return QCoreApplication::translate("ProgramOptions", "clipwright: %1\nTry 'clipwright --help'.\n")
        .arg(error);
}
