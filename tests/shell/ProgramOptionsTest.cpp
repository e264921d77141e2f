// The window program's command line, read before any window: files, --help and --version,
// Qt's own options, and usage errors.
#include <gtest/gtest.h>

#include "shell/ProgramOptions.h"

namespace {

// "-odd name.mp4" exists; nothing else that starts with "-" does.
bool exists(const QString &name)
{
    // Only this exact name counts as an existing file, so "-odd name.mp4" is read as a file while
    // "-x" and "--frobnicate" are read as options.
    return name == QLatin1String("-odd name.mp4");
}

// One row of the table below: the arguments given, then every field Parse is expected to fill. In
// every row badOption is empty unless the action is UsageError.
struct Case
{
    QStringList arguments;
    ProgramOptions::Action action;
    QStringList files;
    QStringList qtOptions;
    QString badOption;
};

TEST(ProgramOptions, ReadsFilesOptionsAndQtsOwn)
{
    using A = ProgramOptions::Action;
    // The rows pin the order rules. Files before --help are still collected. --help wins over
    // --version whichever comes first. After a bad option nothing more is read, so "b.mp4" is
    // dropped and qtOptions stays empty. A Qt option without its value, like a trailing "-style",
    // is itself the bad option.
    const Case cases[] = {
        {{}, A::OpenWindow, {}, {}, {}},
        {{"a.mp4", "clips/"}, A::OpenWindow, {"a.mp4", "clips/"}, {}, {}},
        {{"a.mp4", "--help"}, A::Help, {"a.mp4"}, {}, {}},
        {{"-h"}, A::Help, {}, {}, {}},
        {{"--version"}, A::Version, {}, {}, {}},
        {{"--version", "--help"}, A::Help, {}, {}, {}},
        // An existing file whose name starts with "-", "-" itself, anything after "--".
        {{"-odd name.mp4", "-"}, A::OpenWindow, {"-odd name.mp4", "-"}, {}, {}},
        {{"--", "--help", "-x.mp4"}, A::OpenWindow, {"--help", "-x.mp4"}, {}, {}},
        // Qt's options reach Qt with their values, with one dash or two.
        {{"-platform", "offscreen", "a.mp4", "--reverse", "--style", "Fusion", "-style=Windows"},
         A::OpenWindow, {"a.mp4"},
         {"-platform", "offscreen", "--reverse", "--style", "Fusion", "-style=Windows"}, {}},
        {{"a.mp4", "--frobnicate", "b.mp4"}, A::UsageError, {"a.mp4"}, {}, "--frobnicate"},
        {{"-x"}, A::UsageError, {}, {}, "-x"},
        {{"--frobnicate=1"}, A::UsageError, {}, {}, "--frobnicate=1"},
        {{"a.mp4", "-style"}, A::UsageError, {"a.mp4"}, {}, "-style"},
    };
    for (const Case &c : cases) {
        const ProgramOptions options = ProgramOptions::Parse(c.arguments, exists);
        // The joined arguments are streamed after each expectation, so a failure names the row it
        // came from.
        const std::string what = c.arguments.join(' ').toStdString();
        EXPECT_EQ(options.action, c.action) << what;
        EXPECT_EQ(options.files, c.files) << what;
        EXPECT_EQ(options.qtOptions, c.qtOptions) << what;
        EXPECT_EQ(options.badOption, c.badOption) << what;
    }
}

TEST(ProgramOptions, NamesTheWrongOptionAndTheHelp)
{
    ProgramOptions unknown = ProgramOptions::Parse({"--frobnicate"}, exists);
    // The text is two lines: the reason naming the option as typed, then the pointer to --help.
    EXPECT_EQ(unknown.UsageErrorText(),
              "clipwright: unknown option --frobnicate\nTry 'clipwright --help'.\n");
    // "-platform" is known, so it is not reported as unknown; it only lacks the value that must
    // follow it.
    ProgramOptions noValue = ProgramOptions::Parse({"-platform"}, exists);
    EXPECT_EQ(noValue.UsageErrorText(),
              "clipwright: option -platform needs a value\nTry 'clipwright --help'.\n");
}

TEST(ProgramOptions, AWindowWithoutADisplayIsAnswered)
{
    using A = ProgramOptions::Action;
    // RequireDisplay turns OpenWindow into NoDisplay when no display is named. An empty DISPLAY
    // counts as none, while WAYLAND_DISPLAY, QT_QPA_PLATFORM or a -platform option, with a space
    // or with "=", each count as one.
    struct DisplayCase {
        QStringList arguments;
        QStringList environment; // NAME=value
        A action;
    };
    const DisplayCase cases[] = {
        {{"a.mp4"}, {}, A::NoDisplay},
        {{"a.mp4"}, {"DISPLAY="}, A::NoDisplay},
        {{"a.mp4"}, {"DISPLAY=:0"}, A::OpenWindow},
        {{}, {"WAYLAND_DISPLAY=wayland-0"}, A::OpenWindow},
        {{}, {"QT_QPA_PLATFORM=offscreen"}, A::OpenWindow},
        {{"-platform", "offscreen"}, {}, A::OpenWindow},
        {{"--platform=offscreen"}, {}, A::OpenWindow},
        // The answers that need no window stay as they are.
        {{"--help"}, {}, A::Help},
        {{"--frobnicate"}, {}, A::UsageError},
    };
    for (const DisplayCase &c : cases) {
        QProcessEnvironment environment;
        // section('=', 0, 0) is the name and section('=', 1) is everything after the first "=", so
        // "DISPLAY=" inserts DISPLAY with an empty value.
        for (const QString &pair : c.environment)
            environment.insert(pair.section('=', 0, 0), pair.section('=', 1));
        ProgramOptions options = ProgramOptions::Parse(c.arguments, exists);
        options.RequireDisplay(environment);
        EXPECT_EQ(options.action, c.action)
            << c.arguments.join(' ').toStdString() << " " << c.environment.join(' ').toStdString();
    }
    // The NoDisplay answer sends the user to the command-line program.
    EXPECT_TRUE(ProgramOptions::NoDisplayText().contains("clipwright-cli"));
}

} // namespace
