// clipwright-cli from outside, as a script uses it: the real program in a program folder of
// its own, the real encoder on generated clips, ffprobe on what it writes.
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <unistd.h>
#include <ostream>

// Texts in failure messages as text.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}
// PrintTo sits in Qt's namespace so that googletest's argument-dependent lookup finds it for
// QString values and prints them in quotes instead of as raw bytes.
QT_END_NAMESPACE

namespace {

// One finished run of the CLI: its exit code and both output streams, each read whole after the
// process ended.
struct CliRun
{
    // Stays -1 when the process did not exit normally, so a crash never matches an expected status
    // such as 0, 1, 2 or 130.
    int exitCode = -1;
    QString out;
    QString err;
};

// Every test shares one temporary folder, one copied program folder and one log.txt that keeps
// growing. Each test therefore writes into its own subfolder and reads only the part of the log
// added after the size it recorded.
class CliTest : public ::testing::Test
{
protected:
    // Made in SetUpTestSuite and deleted in TearDownTestSuite. Deleting the QTemporaryDir removes
    // the whole tree, generated clips included.
    static inline QTemporaryDir *s_dir = nullptr;

    static QString dir() { return s_dir->path(); }
    // Ends in a slash so that program and file names are appended directly. Like the clip's name,
    // it holds a blank that the CLI must carry through.
    static QString appDir() { return dir() + "/Program Folder/"; }
    static QString cli() { return appDir() + "clipwright-cli"; }
    static QString clip() { return dir() + "/clips/Clip one.mp4"; }
    static QString longClip() { return dir() + "/clips/long.mp4"; }

    // Builds a test clip with ffmpeg: a lavfi test picture and a 440 Hz sine, both lasting
    // seconds, encoded as mpeg4 video with aac audio. It returns true only when ffmpeg exits with
    // 0; a missing ffmpeg gives a negative result from QProcess::execute.
    static bool makeClip(const QString &path, int seconds, const QString &size)
    {
        QDir().mkpath(QFileInfo(path).absolutePath());
        return QProcess::execute(
                   "ffmpeg", {"-v", "error", "-y", "-f", "lavfi", "-i",
                              "testsrc=size=" + size + ":rate=25:duration=" +
                                  QString::number(seconds),
                              "-f", "lavfi", "-i",
                              "sine=frequency=440:duration=" + QString::number(seconds),
                              "-c:v", "mpeg4", "-c:a", "aac", "-shortest", path}) == 0;
    }

    // Opening WriteOnly truncates any existing file. The QFile closes when it leaves scope, so the
    // bytes are on disk before the caller runs the CLI.
    static void writeFile(const QString &path, const QByteArray &text)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }

    // Runs once before the first test. The program folder is filled first, then the clips are
    // made, so that every test finds both.
    static void SetUpTestSuite()
    {
        s_dir = new QTemporaryDir;
        // CLIPWRIGHT_APP_DIR names the folder holding the built clipwright-cli, tcore and mcore.
        const QString built = qEnvironmentVariable("CLIPWRIGHT_APP_DIR") + "/";
        // A portable program folder: the CLI reads its Config/ and writes its log.txt.
        ASSERT_TRUE(QDir().mkpath(appDir() + "Config"));
        // Copies rather than runs in place, so the log.txt and Config/ the program uses are this
        // suite's own. Later tests find running encoders by the path appDir() + "tcore".
        for (const char *name : {"clipwright-cli", "tcore", "mcore"})
            ASSERT_TRUE(QFile::copy(built + name, appDir() + name)) << name;
        // OutDir is the folder SettingsAreReadNeverWritten expects when no -o is given.
        // ConversionsAtOnce=1 is the setting that -j 2 overrides in the side-by-side test.
        writeFile(appDir() + "Config/UserSettings.ini",
                  ("[USRInfo]\nSHWDDir=1\nSHUTDOWN=1\nOutDir=" + dir() +
                   "/saved out\nConversionsAtOnce=1\n")
                      .toUtf8());
        // The custom profile "Tiny Phone" that -q can name. Its six 0s are the choices the level
        // test reads back from the encoder command line.
        writeFile(appDir() + "Config/UserProfileInfo.ini",
                  "[Tiny Phone]\nTiny Phone=0|0|0|0|0|0\n");
        // A 3-second clip for most checks, and a 120-second one for runs that must still be going
        // when progress is read or a signal is sent.
        ASSERT_TRUE(makeClip(clip(), 3, "320x240"));
        ASSERT_TRUE(makeClip(longClip(), 120, "640x480"));
    }

    static void TearDownTestSuite()
    {
        delete s_dir;
        s_dir = nullptr;
    }

    // The returned process is owned by the caller and must go to finish(), which deletes it.
    // Arguments go as a list without a shell, so blanks and line breaks in names reach the program
    // unchanged.
    static QProcess *start(const QStringList &args)
    {
        auto *process = new QProcess;
        process->start(cli(), args);
        process->waitForStarted();
        return process;
    }

    // Waits at most 120000 ms, which is 2 minutes, and only then reads both streams. Because the
    // program's own exit code is kept, a handled SIGINT reported as 130 stays 130.
    static CliRun finish(QProcess *process)
    {
        process->waitForFinished(120000);
        CliRun run;
        run.exitCode = process->exitStatus() == QProcess::NormalExit ? process->exitCode() : -1;
        run.out = QString::fromUtf8(process->readAllStandardOutput());
        run.err = QString::fromUtf8(process->readAllStandardError());
        delete process;
        return run;
    }

    // Blocks until the run ends; tests that must act during a run call start() and finish()
    // themselves.
    static CliRun cliRun(const QStringList &args) { return finish(start(args)); }

    // The encoder command lines the log got since it held logSize bytes.
    static QStringList commandLinesSince(qint64 logSize)
    {
        // A missing log gives no lines, so a test that expects some fails on the count instead of
        // crashing.
        QFile log(appDir() + "log.txt");
        if (!log.open(QIODevice::ReadOnly))
            return {};
        // Skips what earlier runs logged. For example, with 5000 bytes recorded before a run, only
        // the bytes after offset 5000 are scanned.
        log.seek(logSize);
        QStringList lines;
        for (const QString &line : QString::fromUtf8(log.readAll()).split('\n')) {
            // Only lines holding "|parameter: " count as command lines. The 12 characters of that
            // marker are cut off and the rest is trimmed.
            const qsizetype at = line.indexOf("|parameter: ");
            if (at >= 0)
                lines << line.mid(at + 12).trimmed();
        }
        return lines;
    }

    // QFileInfo reports 0 for a log that does not exist yet, so the first run's lines are read
    // from the start.
    static qint64 logSize() { return QFileInfo(appDir() + "log.txt").size(); }

    // "codec_type:codec_name" of each stream and the duration, as ffprobe reads them.
    static QString probe(const QString &path)
    {
        // ffprobe prints the values without keys, one per line. simplified() joins them with
        // single blanks, the codec name before its type and the duration last, for example "mpeg4
        // video aac audio 3.000000".
        QProcess ffprobe;
        ffprobe.start("ffprobe", {"-v", "error", "-show_entries",
                                  "stream=codec_type,codec_name:format=duration", "-of",
                                  "default=noprint_wrappers=1:nokey=1", path});
        ffprobe.waitForFinished(60000);
        return QString::fromUtf8(ffprobe.readAllStandardOutput()).simplified();
    }

    // Takes the last field as the duration. Text that is not a number converts to 0, which fails
    // the tests' EXPECT_NEAR checks.
    static double durationOf(const QString &path)
    {
        const QStringList fields = probe(path).split(' ');
        return fields.isEmpty() ? -1 : fields.last().toDouble();
    }
};

// The output named on an "ok" line.
QString outputOf(const QString &out)
{
    // Matches a line "ok  <source> -> <output> (<text without parentheses>)". The greedy capture
    // stops only at the last bracketed group, so an output name holding " (" stays whole.
    // MultilineOption lets ^ and $ match at every line, and the first matching line wins.
    const QRegularExpressionMatch match =
        QRegularExpression("^ok  .* -> (.*) \\([^()]*\\)$", QRegularExpression::MultilineOption)
            .match(out);
    return match.hasMatch() ? match.captured(1) : QString();
}

TEST_F(CliTest, EveryTypeByShortNameAndByNumberGivesItsOutput)
{
    // Runs each type twice, once under its name and once under its position in this table, and
    // checks that the output holds the expected streams.
    struct Case
    {
        const char *name;
        const char *extension;
        const char *streams; // ffprobe's streams, in order
    };
    const Case cases[] = {
        {"3gp", ".3gp", "mpeg4 video aac audio"},     {"3gp-amr", ".3gp", "video amr_nb audio"},
        {"3g2", ".3g2", "mpeg4 video aac audio"},     {"3g2-amr", ".3g2", "video amr_nb audio"},
        {"mp4", ".mp4", "mpeg4 video aac audio"},     {"amr", ".amr", "amr_nb audio"},
        {"aac", ".aac", "aac audio"},                 {"mp3", ".mp3", "mp3 audio"},
    };
    // Counts from 1 in table order: "3gp" is 1 and "mp3" is 8, so the table has to follow the
    // CLI's numbering.
    int number = 0;
    for (const Case &c : cases) {
        ++number;
        SCOPED_TRACE(c.name);
        // Separate folders keep both outputs under the same file name. Within one folder the
        // second run would get a "_1" suffix and its command line would differ.
        const QString byName = dir() + "/types/" + c.name + "/name/";
        const QString byNumber = dir() + "/types/" + c.name + "/number/";
        const qint64 before = logSize();
        const CliRun named = cliRun({"-t", c.name, "-o", byName, clip()});
        ASSERT_EQ(named.exitCode, 0) << named.err.toStdString();
        const CliRun numbered = cliRun({"--type", QString::number(number), "--output", byNumber, clip()});
        ASSERT_EQ(numbered.exitCode, 0) << numbered.err.toStdString();

        const QString output = outputOf(named.out);
        EXPECT_EQ(output, byName + "Clip one" + c.extension) << named.out.toStdString();
        EXPECT_TRUE(probe(output).contains(c.streams)) << probe(output).toStdString();
        EXPECT_NEAR(durationOf(output), 3.0, 0.3);
        EXPECT_EQ(outputOf(numbered.out), byNumber + "Clip one" + c.extension);

        // The number chooses the same job as the name.
        QStringList lines = commandLinesSince(before);
        // One encoder command line per run. A third line would mean a run started more than one
        // job.
        ASSERT_EQ(lines.size(), 2);
        // replace() edits both strings in place. Each folder ends in "/", so ".../name/Clip
        // one.3gp" and ".../number/Clip one.3gp" both become "OUT/Clip one.3gp".
        EXPECT_EQ(lines[0].replace(byName, "OUT/"), lines[1].replace(byNumber, "OUT/"));
    }
}

TEST_F(CliTest, LevelsAndACustomProfileChooseTheJob)
{
    const qint64 before = logSize();
    const QStringList levels = {"low", "acceptable", "normal", "excellent", "superb"};
    for (const QString &level : levels) {
        // All seven runs write into one folder, so their output names differ by suffix. That is
        // why the last quoted argument is stripped before the lines are compared.
        const CliRun run = cliRun({"-t", "mp4", "-q", level, "-o", dir() + "/levels", clip()});
        ASSERT_EQ(run.exitCode, 0) << level.toStdString() << run.err.toStdString();
    }
    const CliRun custom = cliRun({"-t", "mp4", "-q", "Tiny Phone", "-o", dir() + "/levels", clip()});
    ASSERT_EQ(custom.exitCode, 0) << custom.err.toStdString();
    // Without -q: Normal Quality.
    const CliRun plain = cliRun({"-t", "mp4", "-o", dir() + "/levels", clip()});
    ASSERT_EQ(plain.exitCode, 0);

    QStringList lines = commandLinesSince(before);
    // Seven lines: five levels at indices 0 to 4, the custom profile at 5 and the run without -q
    // at 6.
    ASSERT_EQ(lines.size(), 7);
    for (QString &line : lines)
        line.remove(QRegularExpression(" \"[^\"]*\"$"));
    EXPECT_EQ(QSet<QString>(lines.begin(), lines.begin() + 5).size(), 5) << "five levels, five jobs";
    // Index 2 is "normal" in the levels list, the level a run without -q must pick.
    EXPECT_EQ(lines[6], lines[2]);
    // The profile's six choices: the first entry of each list.
    EXPECT_TRUE(lines[5].contains("-b 40 -s 128x96 -r 11")) << lines[5].toStdString();
    EXPECT_TRUE(lines[5].contains("-ab 16")) << lines[5].toStdString();
    EXPECT_TRUE(lines[5].contains("-ac 1 -ar 22050")) << lines[5].toStdString();
    EXPECT_TRUE(probe(outputOf(custom.out)).contains("mpeg4 video aac audio"));

    // The listing names the levels and the custom profile.
    const CliRun list = cliRun({"--list-profiles"});
    EXPECT_EQ(list.exitCode, 0);
    for (const QString &name : levels + QStringList{"Tiny Phone"})
        EXPECT_TRUE(list.out.contains(name)) << name.toStdString();
}

TEST_F(CliTest, TrimsCutTheOutput)
{
    // args are the trim options, cut is a fragment the encoder command line must contain, and
    // seconds is the expected output length.
    struct Case
    {
        QStringList args;
        const char *cut;
        double seconds;
    };
    // The length is end minus start: --start 1 --end 00:00:02 gives -ss 00:00:01 -t 1. A quote
    // right after the -ss value means no -t follows. Times are accepted as plain seconds, m:ss or
    // hh:mm:ss.
    const Case cases[] = {
        {{"--start", "1", "--end", "00:00:02"}, " -ss 00:00:01 -t 1 ", 1.0},
        // A cut to the file's end gives no length: the encoder goes to the last sample.
        {{"--start", "0:01"}, " -ss 00:00:01 \"", 2.0},
        {{"--end", "2"}, " -ss 00:00:00 -t 2 ", 2.0},
        {{}, " -ss 00:00:00 \"", 3.0},
        // An end past the file's end is its end, as the window corrects it.
        {{"--end", "1:00"}, " -ss 00:00:00 \"", 3.0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        const qint64 before = logSize();
        // The first -t here is the CLI's output type. The encoder's -t shows up only in the logged
        // command line.
        const CliRun run = cliRun(QStringList{"-t", "aac", "-o", dir() + "/trims"} + c.args +
                               QStringList{clip()});
        ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
        const QStringList lines = commandLinesSince(before);
        ASSERT_EQ(lines.size(), 1);
        EXPECT_TRUE(lines[0].contains(c.cut)) << lines[0].toStdString();
        EXPECT_NEAR(durationOf(outputOf(run.out)), c.seconds, 0.2);
    }
}

// Each usage error must exit with 2, print its message to standard error, print nothing to
// standard output, start no encoder and leave the -o folder uncreated.
TEST_F(CliTest, UsageErrorsExitTwoAndConvertNothing)
{
    struct Case
    {
        QStringList args;
        const char *message;
    };
    // "--type= " shows that a blank value counts as a missing one. "1:75" is refused because a
    // seconds field of 75 is no time.
    const Case cases[] = {
        {{"-t", "avi", clip()}, "unknown output type \"avi\""},
        {{"-t", "13", clip()}, "unknown output type \"13\""},
        {{"-q", "Nobody's", clip()}, "unknown quality or profile"},
        {{"--start", "1:75", clip()}, "--start: \"1:75\" is no time"},
        {{"--end", "soon", clip()}, "--end: \"soon\" is no time"},
        {{"--start", "5", "--end", "2", clip()}, "--start must come before --end"},
        {{"--frobnicate", clip()}, "unknown option --frobnicate"},
        {{"-t"}, "option -t needs a value"},
        {{"-q", "", clip()}, "option -q needs a value"},
        {{"--type= ", clip()}, "option --type needs a value"},
        {{"-j", "0", clip()}, "-j: \"0\" is no number of conversions"},
        {{"--jobs=many", clip()}, "--jobs: \"many\" is no number of conversions"},
        {{}, "no file given"},
        {{dir() + "/no such.mp4"}, "no such file"},
        {{appDir() + "Config/UserSettings.ini"}, "not a supported file type"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        const qint64 before = logSize();
        const CliRun run = cliRun(QStringList{"-o", dir() + "/usage"} + c.args);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_TRUE(run.err.contains(c.message)) << run.err.toStdString();
        EXPECT_TRUE(run.out.isEmpty()) << run.out.toStdString();
        EXPECT_TRUE(commandLinesSince(before).isEmpty());
    }
    // The CLI must not make the -o folder before all checks pass; otherwise this folder would
    // exist after any of the cases above.
    EXPECT_FALSE(QFileInfo::exists(dir() + "/usage"));
}

TEST_F(CliTest, AFailedOrRefusedFileIsNamedAndTheExitIsOne)
{
    // A folder is added with its sub-folders; what is refused is named on standard error.
    const QString folder = dir() + "/mixed";
    // The clip sits one level down, so it is found only if sub-folders are searched.
    ASSERT_TRUE(QDir().mkpath(folder + "/deeper"));
    ASSERT_TRUE(QFile::copy(clip(), folder + "/deeper/inner.mp4"));
    writeFile(folder + "/notes.txt", "not media");
    writeFile(folder + "/broken.mp4", "not media either");
    // Byte 0xE9 on its own is not valid UTF-8, so the file name has no exact QString form.
    const QByteArray latin1Name = QFile::encodeName(folder) + "/deeper/b\xe9d.mp4";
    // Created with open() and close() on the raw bytes. close(open(...)) returns 0 only when both
    // calls succeed.
    ASSERT_EQ(::close(::open(latin1Name.constData(), O_WRONLY | O_CREAT, 0600)), 0);
    const CliRun run = cliRun({"-t", "mp3", "-o", dir() + "/mixed out", folder, dir() + "/gone.mkv"});
    // Exit code 1 means at least one file failed or was refused while the run itself was valid.
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.contains(dir() + "/gone.mkv: no such file")) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(folder + "/broken.mp4: ")) << run.err.toStdString();
    // Only the program's own lines: the media libraries' messages are not reasons.
    for (const QString &line : run.err.split('\n', Qt::SkipEmptyParts))
        EXPECT_TRUE(line.startsWith("clipwright-cli: ")) << line.toStdString();
    EXPECT_FALSE(run.err.contains("notes.txt")) << "inside a folder, other files are skipped";
    // A name whose bytes are not UTF-8 cannot be reached through its name: it is named.
    EXPECT_TRUE(run.err.contains(QFile::decodeName(QFile::encodeName(folder) + "/deeper/b\xe9d.mp4") +
                                 ": the name is not valid UTF-8"))
        << run.err.toStdString();
    // The output lands directly in the output folder, not in a "deeper" subfolder, so the source
    // tree is not reproduced.
    EXPECT_EQ(outputOf(run.out), dir() + "/mixed out/inner.mp3");

    // An output folder that cannot be made: the encoder cannot write, the file failed.
    writeFile(dir() + "/a file", "x");
    const CliRun blocked = cliRun({"-t", "aac", "-o", dir() + "/a file/out", clip()});
    EXPECT_EQ(blocked.exitCode, 1);
    EXPECT_TRUE(blocked.out.startsWith("failed  " + clip() + ": ")) << blocked.out.toStdString();
}

// What no output can be made of fails with the file and the reason and leaves no file behind.
TEST_F(CliTest, BadInputFailsWithItsReasonAndLeavesNothing)
{
    // An audio-only source made on the spot, with no video stream.
    const QString sound = dir() + "/clips/tone.m4a";
    ASSERT_EQ(QProcess::execute("ffmpeg", {"-v", "error", "-y", "-f", "lavfi", "-i",
                                           "sine=frequency=440:duration=2", "-c:a", "aac", sound}),
              0);
    const struct
    {
        QStringList args;
        QString file;
        const char *reason;
    } cases[] = {
        {{"-t", "h264", sound}, sound, "has no pictures for this video output type"},
        {{"-t", "h265", sound}, sound, "has no pictures for this video output type"},
        // A start at the clip's end leaves a cut of 0 seconds.
        {{"-t", "h265", "--start", "3", clip()}, clip(), "holds nothing to convert"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        const QString out = dir() + "/bad input";
        const CliRun run = cliRun(QStringList{"-o", out} + c.args);
        EXPECT_EQ(run.exitCode, 1);
        // Paths are escaped because blanks and dots would otherwise act as regex syntax. The
        // failed line must name the file, quote it again, and then give the reason.
        EXPECT_TRUE(run.out.contains(QRegularExpression(
            "^failed  " + QRegularExpression::escape(c.file) + ": .*\"" +
                QRegularExpression::escape(c.file) + "\".*" + c.reason,
            QRegularExpression::MultilineOption)))
            << run.out.toStdString();
        // Hidden entries are listed too, so no temporary or partial file may be left behind
        // either.
        EXPECT_EQ(QDir(out).entryList(QDir::Files | QDir::Hidden), QStringList());
    }
}

TEST_F(CliTest, JsonLinesTellProgressResultsAndSummary)
{
    const QString out = dir() + "/json";
    const CliRun run = cliRun({"--json", "-t", "3gp", "-q", "low", "-o", out, longClip(),
                            dir() + "/missing.mp4"});
    EXPECT_EQ(run.exitCode, 1);
    QList<QJsonObject> events;
    for (const QString &line : run.out.split('\n', Qt::SkipEmptyParts)) {
        QJsonParseError error;
        const QJsonDocument doc = QJsonDocument::fromJson(line.toUtf8(), &error);
        ASSERT_EQ(error.error, QJsonParseError::NoError) << line.toStdString();
        // Each line has to begin with the "event" key, a key order the test demands beyond valid
        // JSON.
        EXPECT_TRUE(line.startsWith("{\"event\":\"")) << line.toStdString();
        events << doc.object();
    }
    // At least the refusal, the done event and the summary.
    ASSERT_GE(events.size(), 3);
    // The refusal first, then the job's progress, its end and the summary.
    EXPECT_EQ(events.first(), (QJsonObject{{"event", "failed"},
                                           {"file", dir() + "/missing.mp4"},
                                           {"reason", "no such file"}}));
    int lastPercent = -1;
    // Every event between the first and the last two must be progress. Percentages never go down
    // and never pass 100.
    for (qsizetype i = 1; i + 2 < events.size(); ++i) {
        const QJsonObject &e = events[i];
        EXPECT_EQ(e["event"], "progress");
        EXPECT_EQ(e["file"], longClip());
        EXPECT_GE(e["percent"].toInt(), lastPercent);
        EXPECT_LE(e["percent"].toInt(), 100);
        lastPercent = e["percent"].toInt();
        // Speed and time left appear once three seconds of the job are behind: a loaded
        // machine may get there, and then they are figures, never zero or negative.
        EXPECT_TRUE(e["speed"].isNull() || e["speed"].toDouble() > 0) << e["speed"].toDouble();
        EXPECT_TRUE(e["eta_seconds"].isNull() || e["eta_seconds"].toInteger() >= 0);
    }
    const QJsonObject done = events[events.size() - 2];
    EXPECT_EQ(done["event"], "done");
    EXPECT_EQ(done["file"], longClip());
    EXPECT_EQ(done["output"], out + "/long.3gp");
    // bytes must equal the output's size on disk.
    EXPECT_EQ(done["bytes"].toInteger(), QFileInfo(out + "/long.3gp").size());
    // QJsonObject equality also fails on extra keys, so the summary holds exactly these counts.
    EXPECT_EQ(events.last(),
              (QJsonObject{{"event", "summary"}, {"converted", 1}, {"failed", 1}}));
    EXPECT_NEAR(durationOf(out + "/long.3gp"), 120.0, 0.5);
}

TEST_F(CliTest, AStopSignalEndsTheJobAndLeavesNoPartialOutput)
{
    // Each expected status is 128 plus the signal number: SIGTERM 15 gives 143, SIGINT 2 gives 130
    // and SIGHUP 1 gives 129.
    const std::pair<int, int> cases[] = {{SIGTERM, 143}, {SIGINT, 130}, {SIGHUP, 129}};
    for (const auto &[signal, status] : cases) {
        SCOPED_TRACE(signal);
        const QString out = dir() + "/stopped" + QString::number(signal);
        // The long clip comes first and the short one second; any "done" would mean a file
        // finished or was started after the signal.
        QProcess *process = start({"--json", "-t", "mp4", "-q", "superb", "-o", out, longClip(),
                                   clip()});
        // Stopped once the encoder reports progress.
        QString seen;
        // Polls in 100 ms steps until a progress event appears or the process ends. Output read
        // here is kept in seen and checked later with the rest.
        while (!seen.contains("\"progress\"") && process->state() == QProcess::Running) {
            process->waitForReadyRead(100);
            seen += QString::fromUtf8(process->readAllStandardOutput());
        }
        // processId() is 0 once the process has ended, which the assertion reports.
        const qint64 pid = process->processId();
        ASSERT_GT(pid, 0) << "the job ended before the signal";
        ::kill(pid_t(pid), signal);
        const CliRun run = finish(process);
        EXPECT_EQ(run.exitCode, status);
        EXPECT_FALSE((seen + run.out).contains("\"done\"")) << "the second file is not started";
        // Neither the claimed name nor the encoder's partial file is left.
        EXPECT_EQ(QDir(out).entryList(QDir::Files | QDir::Hidden), QStringList());
        QProcess pgrep;
        // pgrep -f matches against whole command lines and prints nothing when no process matches.
        pgrep.start("pgrep", {"-f", appDir() + "tcore"});
        pgrep.waitForFinished();
        EXPECT_EQ(pgrep.readAllStandardOutput(), QByteArray()) << "the encoder is stopped";
    }
}

// Names with line breaks: a text line per file with the names quoted as the shell reads
// them, and the real output in JSON when another program took the claimed name meanwhile.
TEST_F(CliTest, NamesWithLineBreaksAreQuotedAndTheRealOutputIsNamed)
{
    const QString clips = dir() + "/line\nbreaks";
    ASSERT_TRUE(QDir().mkpath(clips));
    const QString shortClip = clips + "/two\nlines.mp4";
    ASSERT_TRUE(QFile::copy(clip(), shortClip));
    const QString out = dir() + "/line out";
    const CliRun text = cliRun({"-t", "aac", "-o", out, shortClip});
    ASSERT_EQ(text.exitCode, 0) << text.err.toStdString();
    // Only one newline: the line breaks inside the names must be escaped, not printed.
    EXPECT_EQ(text.out.count('\n'), 1) << text.out.toStdString();
    // In $'...' quoting a line break appears as backslash-n. The QString "\\n" spells those two
    // characters.
    EXPECT_TRUE(text.out.startsWith("ok  $'" + dir() + "/line\\nbreaks/two\\nlines.mp4' -> $'" +
                                    out + "/two\\nlines.aac' ("))
        << text.out.toStdString();

    const QString longOne = clips + "/long\none.mp4";
    ASSERT_TRUE(QFile::copy(longClip(), longOne));
    // The name the running job would deliver to if nothing else took it.
    const QString claimed = out + "/long\none.mp4";
    QProcess *process = start({"--json", "-t", "mp4", "-o", out, longOne});
    QString seen;
    while (!seen.contains("\"progress\"") && process->state() == QProcess::Running) {
        process->waitForReadyRead(100);
        seen += QString::fromUtf8(process->readAllStandardOutput());
    }
    // Another program puts its own file under the claimed name.
    writeFile(out + "/theirs.tmp", "another program's file");
    // rename() puts the other program's file at the claimed name in a single step while the job is
    // still encoding.
    ASSERT_EQ(::rename(QFile::encodeName(out + "/theirs.tmp").constData(),
                       QFile::encodeName(claimed).constData()),
              0);
    const CliRun run = finish(process);
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    QJsonObject done;
    // Part of standard output was already read into seen, so both parts together hold every event.
    for (const QString &line : (seen + run.out).split('\n', Qt::SkipEmptyParts)) {
        const QJsonObject event = QJsonDocument::fromJson(line.toUtf8()).object();
        if (event["event"] == "done")
            done = event;
    }
    // The job must step to "_1" rather than replace the other program's file, whose bytes are
    // checked next.
    EXPECT_EQ(done["output"].toString(), out + "/long\none_1.mp4");
    QFile theirs(claimed);
    ASSERT_TRUE(theirs.open(QIODevice::ReadOnly));
    EXPECT_EQ(theirs.readAll(), QByteArray("another program's file"));
    EXPECT_NEAR(durationOf(out + "/long\none_1.mp4"), 120.0, 1.0);
}

// A stop that arrives just as the encoder finishes: whatever the moment, an output left on
// the disk is one the run reported as done, and nothing else is left.
TEST_F(CliTest, AStopAtTheEndNeverLeavesAnUnreportedOutput)
{
    // Delays run from 150 ms to 150 + 15 × 23 = 495 ms, spreading the SIGINT across the end of a
    // short job.
    for (int trial = 0; trial < 24; ++trial) {
        SCOPED_TRACE(trial);
        const QString out = dir() + QStringLiteral("/late stop %1").arg(trial);
        QProcess *process = start({"--json", "-t", "aac", "-o", out, clip()});
        QThread::msleep(150 + 15 * trial);
        ::kill(pid_t(process->processId()), SIGINT);
        const CliRun run = finish(process);
        const QStringList files = QDir(out).entryList(QDir::Files | QDir::Hidden);
        // An empty folder means the stop came early enough. Otherwise the one file left must have
        // been reported as done.
        if (files.isEmpty())
            continue;
        EXPECT_EQ(files, QStringList{"Clip one.aac"});
        EXPECT_TRUE(run.out.contains("\"event\":\"done\"")) << run.out.toStdString();
        EXPECT_TRUE(run.out.contains("\"converted\":1")) << run.out.toStdString();
    }
}

TEST_F(CliTest, TwoProgramsIntoOneFolderNeverOverwriteEachOther)
{
    const QString out = dir() + "/shared";
    // Both start before either finishes, so they compete for "Clip one.aac" in the same folder.
    QProcess *first = start({"-t", "aac", "-o", out, clip()});
    QProcess *second = start({"-t", "aac", "-o", out, clip()});
    const CliRun a = finish(first);
    const CliRun b = finish(second);
    ASSERT_EQ(a.exitCode, 0) << a.err.toStdString();
    ASSERT_EQ(b.exitCode, 0) << b.err.toStdString();
    const QStringList outputs = {outputOf(a.out), outputOf(b.out)};
    // Compared as a set because either program may win the plain name.
    EXPECT_EQ(QSet<QString>(outputs.begin(), outputs.end()),
              (QSet<QString>{out + "/Clip one.aac", out + "/Clip one_1.aac"}));
    for (const QString &output : outputs)
        EXPECT_NEAR(durationOf(output), 3.0, 0.3) << output.toStdString();
    EXPECT_EQ(QDir(out).entryList(QDir::Files | QDir::Hidden).size(), 2);
}

// -j 2 runs two encoders at once over the window's setting of one: the same source twice
// gets two outputs, and a broken file among them is named while the others finish.
TEST_F(CliTest, JobsRunSideBySideAndNeverShareAnOutput)
{
    const QString out = dir() + "/side by side";
    const QString broken = dir() + "/clips/broken.mp4";
    writeFile(broken, "not media");
    const QString copy = dir() + "/clips/again/long.mp4";
    QDir().mkpath(QFileInfo(copy).path());
    // QFile::copy does not overwrite, so any copy left from an earlier run is removed first.
    QFile::remove(copy);
    ASSERT_TRUE(QFile::copy(longClip(), copy));
    // The copy has the same base name as the long clip, so two outputs must become long.m4a and
    // long_1.m4a.
    QProcess *process = start({"--json", "-j", "2", "-t", "m4a", "-o", out, longClip(), copy,
                               broken, clip()});
    int most = 0;
    // Counts the matching encoder processes every 50 ms. The peak must be exactly 2, never more
    // than -j and never only one.
    while (!process->waitForFinished(50)) {
        QProcess pgrep;
        pgrep.start("pgrep", {"-f", appDir() + "tcore"});
        pgrep.waitForFinished();
        most = std::max(most, int(pgrep.readAllStandardOutput().count('\n')));
    }
    const CliRun run = finish(process);
    EXPECT_EQ(run.exitCode, 1) << run.err.toStdString();
    EXPECT_EQ(most, 2);
    EXPECT_TRUE(run.out.contains(R"("event":"failed","file":")" + broken)) << run.out.toStdString();
    // Three sources converted (both long clips and the short clip) and the broken one failed.
    EXPECT_TRUE(run.out.endsWith(R"({"event":"summary","converted":3,"failed":1})" "\n"))
        << run.out.toStdString();
    EXPECT_EQ(QDir(out).entryList(QDir::Files | QDir::Hidden, QDir::Name),
              QStringList({"Clip one.m4a", "long.m4a", "long_1.m4a"}));
    for (const char *name : {"long.m4a", "long_1.m4a"})
        EXPECT_NEAR(durationOf(out + "/" + name), 120.0, 0.5) << name;
}

TEST_F(CliTest, NeedsNoDisplayAndNoWindowLibraries)
{
    QProcess ldd;
    ldd.start("ldd", {cli()});
    ldd.waitForFinished();
    const QString libraries = QString::fromUtf8(ldd.readAllStandardOutput());
    // ldd lists the shared libraries the CLI is linked against.
    EXPECT_TRUE(libraries.contains("libQt6Core")) << libraries.toStdString();
    for (const char *window : {"libQt6Gui", "libQt6Widgets", "libQt6DBus", "libmpv", "libX11"})
        EXPECT_FALSE(libraries.contains(window)) << window;

    // No display of any kind in the environment.
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // These variables are removed so that no windowing platform can be found through the
    // environment.
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_RUNTIME_DIR"})
        env.remove(name);
    process.setProcessEnvironment(env);
    process.start(cli(), {"-t", "3gp-amr", "-o", dir() + "/headless", clip()});
    ASSERT_TRUE(process.waitForFinished(60000));
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    // 3gp-amr writes a .3gp file whose audio is amr_nb.
    EXPECT_TRUE(probe(dir() + "/headless/Clip one.3gp").contains("amr_nb audio"));
}

TEST_F(CliTest, AProgressLineOnATerminalOnly)
{
    // script gives the CLI a pseudo-terminal. Without it the test is skipped rather than failed.
    if (QStandardPaths::findExecutable("script").isEmpty())
        GTEST_SKIP() << "script is missing";
    // On a terminal (script gives it one): the percentage rewritten in place, then the line
    // of the file.
    QProcess terminal;
    // -q keeps script quiet, -e returns the child's status, -c runs the command and /dev/null
    // receives the transcript. The paths are single-quoted because the shell parses the command,
    // and they hold blanks.
    terminal.start("script", {"-qec",
                              "'" + cli() + "' -t mp4 -q superb -o '" + dir() + "/tty' '" +
                                  longClip() + "'",
                              "/dev/null"});
    ASSERT_TRUE(terminal.waitForFinished(120000));
    const QString shown = QString::fromUtf8(terminal.readAllStandardOutput());
    // Each update starts with a carriage return and ESC[K, which clears the line, then the padded
    // percentage, two blanks and the file's path.
    EXPECT_TRUE(QRegularExpression("\r\\x1b\\[K +\\d+%  " + QRegularExpression::escape(longClip()))
                    .match(shown)
                    .hasMatch())
        << shown.toStdString();
    // The result line clears the last percentage the same way before "ok".
    EXPECT_TRUE(shown.contains("\r\x1b[Kok  " + longClip() + " -> ")) << shown.toStdString();

    // Into a pipe: the lines of the files only.
    const CliRun piped = cliRun({"-t", "mp4", "-q", "superb", "-o", dir() + "/tty", longClip()});
    EXPECT_EQ(piped.exitCode, 0);
    EXPECT_TRUE(piped.out.startsWith("ok  ")) << piped.out.toStdString();
    // Through a pipe no carriage return may appear at all.
    EXPECT_FALSE(piped.out.contains('\r'));
}

TEST_F(CliTest, SettingsAreReadNeverWritten)
{
    // Without -o, the window's saved output folder; settings that cannot be written do not
    // matter.
    const QString settings = appDir() + "Config/UserSettings.ini";
    QFile file(settings);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray before = file.readAll();
    file.close();
    // Both the content and the modification time must stay unchanged; an identical rewrite would
    // still change the time.
    const QDateTime modified = QFileInfo(settings).lastModified();
    const CliRun run = cliRun({"-t", "amr", clip()});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(outputOf(run.out), dir() + "/saved out/Clip one.amr");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), before);
    EXPECT_EQ(QFileInfo(settings).lastModified(), modified);
    // Still exactly the two files the suite wrote, so no new settings or other files appeared in
    // Config.
    EXPECT_EQ(QDir(appDir() + "Config").entryList(QDir::Files).size(), 2);

    const CliRun version = cliRun({"--version"});
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_TRUE(version.out.startsWith("clipwright-cli ")) << version.out.toStdString();
    const CliRun types = cliRun({"--list-types"});
    // amr is number 6, its position in the type table of the first test.
    EXPECT_TRUE(types.out.contains(" 6  amr ")) << types.out.toStdString();
}

} // namespace
