/*
 * Turns clipwright-cli's argument list into a CliOptions value and writes the --help text. Parse
 * walks the arguments once, left to right. Plain words, a lone dash and everything after a double
 * dash become files. Each option is split into a name and an optional inline value, then checked
 * and stored, with times read by ParseTime. The first bad argument ends the walk with its message
 * in error; the checks that need the whole list, cut order and a file to convert, run only after
 * the walk.
 */
#include "CliOptions.h"

#include "text/TimeText.h"

#include <QCoreApplication>

namespace {

// Translated on its own, then put ahead of the option list by HelpText.
QString usage()
{
    return QCoreApplication::translate("CliOptions", "Usage: clipwright-cli [OPTIONS] FILE...\n");
}

} // namespace

std::optional<qint64> CliOptions::ParseTime(const QString &text)
{
    // Whole seconds read as 0:0:N, mm:ss as 0:mm:ss; minutes and seconds written as fields
    // must be below 60.
    const QString trimmed = text.trimmed();
    const QStringList fields = trimmed.split(QLatin1Char(':'));
    // hh:mm:ss is the longest form, so a fourth field such as 1:2:3:4 is no time.
    if (fields.size() > 3)
        return std::nullopt;
    // Fields after the first are minutes and seconds: at most two characters and at most 59, so
    // 1:75 is refused. The first field has no such bound here.
    for (int i = 1; i < fields.size(); ++i) {
        if (fields[i].size() > 2 || fields[i].toInt() > 59)
            return std::nullopt;
    }
    // Leading 0: fields bring the text to three fields for TimeText::ToSeconds: 5:30 becomes
    // 0:5:30, 90 becomes 0:0:90, and 1:2:3 stays as it is.
    const QString padded = QStringLiteral("0:").repeated(3 - int(fields.size())) + trimmed;
    const std::optional<qint64> seconds = TimeText::ToSeconds(padded);
    // Beyond a million hours a time is a mistake, not a position in a file.
    if (!seconds || *seconds > 3600LL * 1000000)
        return std::nullopt;
    return seconds;
}

// One index i serves the whole walk, and the value lambda may advance it past a separate value, so
// an option and its value are used up together. A later option of the same name overwrites an
// earlier one, and the last of -h, --version, --list-types and --list-profiles decides the action.
std::optional<CliOptions> CliOptions::Parse(const QStringList &arguments, QString *error)
{
    CliOptions options;
    // Stores the message and yields an empty optional, so each check can return fail(...) straight
    // from Parse.
    auto fail = [error](const QString &message) {
        *error = message;
        return std::nullopt;
    };
    bool onlyFiles = false;
    for (int i = 0; i < arguments.size(); ++i) {
        QString arg = arguments.at(i);
        // A lone dash is a file name, not an option; after -- every argument is a file, even one
        // that starts with a dash.
        if (onlyFiles || arg == QLatin1String("-") || !arg.startsWith(QLatin1Char('-'))) {
            options.files << arg;
            continue;
        }
        if (arg == QLatin1String("--")) {
            onlyFiles = true;
            continue;
        }
        // --name=value and -tVALUE as well as separate values.
        QString name = arg;
        std::optional<QString> inlineValue;
        // Only the first = splits a long option, so --output=a=b gives the folder a=b. A long
        // option without = takes its value from the next argument.
        if (arg.startsWith(QLatin1String("--"))) {
            const qsizetype equals = arg.indexOf(QLatin1Char('='));
            if (equals > 0) {
                name = arg.left(equals);
                inlineValue = arg.mid(equals + 1);
            }
        } else if (arg.size() > 2) {
            name = arg.left(2);
            inlineValue = arg.mid(2);
        }
        // An inline value wins. Otherwise the next argument is taken whatever it looks like, so in
        // -o -x the -x is the folder. At the end of the list there is no value, and the option
        // fails.
        auto value = [&]() -> std::optional<QString> {
            if (inlineValue)
                return inlineValue;
            if (i + 1 >= arguments.size())
                return std::nullopt;
            return arguments.at(++i);
        };
        // Flags take no value: --json=yes is refused rather than read as true.
        auto flag = [&](bool *target) {
            if (inlineValue)
                return false;
            *target = true;
            return true;
        };
        if (name == QLatin1String("-t") || name == QLatin1String("--type") ||
            name == QLatin1String("-q") || name == QLatin1String("--quality") ||
            name == QLatin1String("-o") || name == QLatin1String("--output") ||
            name == QLatin1String("--start") || name == QLatin1String("--end") ||
            name == QLatin1String("--size-limit") || name == QLatin1String("-j") ||
            name == QLatin1String("--jobs")) {
            const std::optional<QString> v = value();
            if (!v)
                return fail(QCoreApplication::translate("CliOptions", "option %1 needs a value").arg(name));
            // An empty type or level is no choice: it must not quietly mean the default.
            const bool choice = name == QLatin1String("-t") || name == QLatin1String("--type") ||
                                name == QLatin1String("-q") || name == QLatin1String("--quality");
            if (choice && v->trimmed().isEmpty())
                return fail(QCoreApplication::translate("CliOptions", "option %1 needs a value").arg(name));
            if (name == QLatin1String("-t") || name == QLatin1String("--type")) {
                options.type = *v;
            } else if (name == QLatin1String("-q") || name == QLatin1String("--quality")) {
                options.quality = *v;
            } else if (name == QLatin1String("--size-limit")) {
                bool ok = false;
                const double mb = v->trimmed().toDouble(&ok);
                if (!ok || !(mb > 0) || mb > 1e6)
                    return fail(QCoreApplication::translate("CliOptions", "--size-limit: \"%1\" is no size in MB above 0")
                                    .arg(*v));
                options.sizeLimitMB = mb;
            } else if (name == QLatin1String("-j") || name == QLatin1String("--jobs")) {
                bool ok = false;
                const int jobs = v->trimmed().toInt(&ok);
                // auto is matched on the trimmed text, since toInt fails on it. Any other text
                // must be a whole number from 1 to 256, so a typed 0 is refused even though 0
                // stands for auto in options.jobs.
                if (v->trimmed() == QLatin1String("auto"))
                    options.jobs = 0;
                else if (ok && jobs >= 1 && jobs <= 256)
                    options.jobs = jobs;
                else
                    return fail(QStringLiteral("%1: \"%2\" is no number of conversions from 1 to "
                                               "256, nor auto")
                                    .arg(name, *v));
            } else if (name == QLatin1String("-o") || name == QLatin1String("--output")) {
                // Unlike type and level, the folder is not trimmed: only a wholly empty value is
                // refused.
                if (v->isEmpty())
                    return fail(QCoreApplication::translate("CliOptions", "option %1 needs a folder").arg(name));
                options.outputFolder = *v;
            } else {
                // --start and --end share ParseTime; the conditional below picks which optional
                // gets the seconds.
                const std::optional<qint64> seconds = ParseTime(*v);
                if (!seconds) {
                    return fail(QCoreApplication::translate("CliOptions", "%1: \"%2\" is no time (hh:mm:ss or seconds)")
                                    .arg(name, *v));
                }
                (name == QLatin1String("--start") ? options.startSeconds : options.endSeconds) =
                    seconds;
            }
        } else if (name == QLatin1String("--json")) {
            if (!flag(&options.json))
                return fail(QCoreApplication::translate("CliOptions", "option --json takes no value"));
        } else if (name == QLatin1String("--always-convert")) {
            if (!flag(&options.alwaysConvert))
                return fail(QCoreApplication::translate("CliOptions",
                                                        "option --always-convert takes no value"));
        } else if (name == QLatin1String("-h") || name == QLatin1String("--help")) {
            options.action = Action::Help;
        } else if (name == QLatin1String("--version")) {
            options.action = Action::Version;
        } else if (name == QLatin1String("--list-types")) {
            options.action = Action::ListTypes;
        } else if (name == QLatin1String("--list-profiles")) {
            options.action = Action::ListProfiles;
        } else {
            return fail(QCoreApplication::translate("CliOptions", "unknown option %1").arg(arg));
        }
    }
    // Checked after the walk, so the order of --start and --end on the line does not matter. Equal
    // times are refused too, e.g. --start 10 --end 10.
    if (options.startSeconds && options.endSeconds &&
        *options.startSeconds >= *options.endSeconds)
        return fail(QCoreApplication::translate("CliOptions", "--start must come before --end"));
    // Only a conversion needs files, so --help or --list-types alone pass.
    if (options.action == Action::Convert && options.files.isEmpty())
        return fail(QCoreApplication::translate("CliOptions", "no file given"));
    return options;
}

// The usage line and the option text are both translated in the CliOptions context, so a
// translation covers the whole help.
QString CliOptions::HelpText()
{
    return usage() + QCoreApplication::translate("CliOptions",
        "Converts video and audio files as the Clipwright window does, without a window.\n"
        "\n"
        "  -t, --type TYPE        output type: its number in --list-types, or its short name;\n"
        "                         default: the type the window starts with\n"
        "  -q, --quality LEVEL    low, acceptable, normal, excellent, superb, or a custom\n"
        "                         profile's name; default normal\n"
        "  -o, --output DIR       output folder; default: the window's saved output folder\n"
        "      --start TIME       cut start, hh:mm:ss or seconds (default: the beginning)\n"
        "      --end TIME         cut end, hh:mm:ss or seconds (default: the end)\n"
        "      --size-limit MB    each output at most MB megabytes (1048576 bytes): lower\n"
        "                         bitrates, H.264 and H.265 in two passes; a file that\n"
        "                         cannot fit fails before converting\n"
        "      --always-convert   convert even the streams that already are what the type\n"
        "                         and level write (they are copied otherwise)\n"
        "  -j, --jobs N           convert N files at the same time, or auto: as many as keep\n"
        "                         the cores busy for the output type; default: the window's\n"
        "                         \"Conversions at the same time\" (auto unless chosen)\n"
        "      --json             progress and results as JSON lines on standard output\n"
        "      --list-types       list the output types\n"
        "      --list-profiles    list the quality levels and custom profiles\n"
        "      --version          show the version\n"
        "  -h, --help             show this help\n"
        "\n"
        "A folder stands for the supported files inside it and its sub-folders.\n"
        "Exit status: 0 all converted, 1 some failed, 2 usage error or nothing to start,\n"
        "130 or 143 stopped by SIGINT or SIGTERM.\n");
}
