#include "conversion/ProgramRunFolder.h"
#include "platform/DesktopOpener.h"
#include "platform/QtUserDialogs.h"
#include "platform/AppPaths.h"
#include "shell/DesktopSession.h"
#include "shell/EndSignals.h"
#include "shell/ProgramOptions.h"
#include "shell/ProgramParts.h"
#include "shell/SingleInstance.h"
#include "shell/UserLanguage.h"
#include "shell/ClipwrightApplication.h"
#include "shell/MainWindow.h"

#include <QFileInfo>
#include <QFont>
#include <QIcon>

#include <cstdio>
#include <unistd.h>
#include <QCoreApplication>

namespace {

// --help, --version, usage errors and a missing display: answered in the user's language without a display,
// before any window could be opened.
int answerWithoutWindow(int argc, char *argv[], const ProgramOptions &options)
{
    QCoreApplication app(argc, argv);
    UserLanguage language;
    language.Install(QLocale::system(), UserLanguage::OwnFolders(AppPaths::ExecutableDir()));
    switch (options.action) {
    case ProgramOptions::Action::Help:
        std::fputs(ProgramOptions::HelpText().toLocal8Bit().constData(), stdout);
        return 0;
    case ProgramOptions::Action::Version:
        std::fputs(ProgramOptions::VersionText().toLocal8Bit().constData(), stdout);
        return 0;
    case ProgramOptions::Action::NoDisplay:
        std::fputs(ProgramOptions::NoDisplayText().toLocal8Bit().constData(), stderr);
        return 1;
    default:
        std::fputs(options.UsageErrorText().toLocal8Bit().constData(), stderr);
        return 2;
    }
}

} // namespace

// The program entry: the user's language, where settings and log go, the hand-over to a Clipwright that already
// runs in this session, the application's title, the windows, then the message loop, which
// shows the main window. The arguments are files to add, as if dropped, and the options
// that ProgramOptions reads.
int main(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    ProgramOptions options = ProgramOptions::Parse(
        arguments, [](const QString &name) { return QFileInfo::exists(name); });
    options.RequireDisplay(QProcessEnvironment::systemEnvironment());
    if (options.action != ProgramOptions::Action::OpenWindow)
        return answerWithoutWindow(argc, argv, options);

    ClipwrightApplication app(argc, argv);
    UserLanguage language;
    language.Install(QLocale::system(), UserLanguage::OwnFolders(AppPaths::ExecutableDir()));
    AppPaths::SetCurrent(
        AppPaths::Decide(AppPaths::ExecutableDir(), QProcessEnvironment::systemEnvironment()));
    DesktopSession session(options.files);
    if (session.HandOverToRunningProgram(SingleInstance::SocketPathFor(
            QProcessEnvironment::systemEnvironment(), ::getuid())))
        return 0;
    // What a Clipwright that was killed or crashed left behind: its run folder, and the
    // empty output names its jobs held, so the next batch writes "name", not "name_1".
    ProgramRunFolder::RemoveLeftovers();
    QApplication::setApplicationName(QStringLiteral("Clipwright"));
    QApplication::setDesktopFileName(QStringLiteral("org.example.clipwright"));
    QApplication::setStyle(QStringLiteral("Fusion"));
    // The windows are laid out for Arial at 8 points; Liberation Sans has its metrics.
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(11);
    QApplication::setFont(font);
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/skin/main/logo.png")));

    QtUserDialogs dialogs;
    app.SetDialogs(&dialogs);
    // Help, the home page, mail and the output folder go to the user's programs; where none
    // can take them (no browser or file manager installed), the user is told what could not
    // be opened.
    DesktopOpener opener([&dialogs](const QString &target) {
        dialogs.MessageBox(QStringLiteral("Clipwright"), DesktopOpener::FailureText(target),
                           IUserDialogs::Icon::Error, IUserDialogs::Buttons::Ok);
    });

    ProgramParts parts(&dialogs, &opener);
    MainWindow mainForm(parts);
    // A logout, `kill` or Ctrl+C ends the program as closing its window does.
    EndSignals endSignals;
    QObject::connect(&endSignals, &EndSignals::endRequested, &mainForm,
                     [&mainForm](int) { mainForm.EndSession(); });
    mainForm.show();
    session.Serve(mainForm);
    const int code = app.exec();
    app.SetDialogs(nullptr);
    return code;
}
