// The progress refresh and the busy indicator, fed with the times the encoder reports.
#include "conversion/ProgressRefresh.h"

#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A job as the dialog holds it after opening, between its first and second delivery.
ProgressState job(int converted, int checked, const QString &cutSeconds)
{
    // RefreshCount keeps its default here, so the first RefreshProgress on this state counts as
    // the job's first delivery.
    ProgressState s;
    s.ConvertedCount = converted;
    s.CheckedCount = checked;
    s.CutSeconds = cutSeconds;
    s.CounterText = InitialCounterText(checked);
    return s;
}

TEST(RefreshProgress, FirstDeliveryOfAJobIsNotEvaluated)
{
    ProgressState s = job(0, 3, "120");
    s.ReportedSeconds = 60.04;
    const ProgressState before = s;
    RefreshProgress(s);
    // Only RefreshCount moves, from 0 to 1; the reported 60.04 seconds leave both bars and the
    // counter text untouched.
    ProgressState expected = before;
    expected.RefreshCount = 1;
    EXPECT_EQ(s, expected);
}

TEST(RefreshProgress, WorkedExample)
{
    ProgressState s = job(1, 3, "120");
    s.ReportedSeconds = 60.04;
    RefreshProgress(s); // first delivery: skipped
    // CutSeconds "120" becomes CurrentMax 120, and 60.04 is cut to CurrentPos 60. TotalPos is
    // still 0 * 100 div 121 + 100 = 100, taken from the current position before this refresh.
    RefreshProgress(s);
    EXPECT_EQ(s.CurrentMax, 120);
    EXPECT_EQ(s.CurrentPos, 60);
    // The batch bar lags one delivery behind: it moves at the next one.
    EXPECT_EQ(s.TotalPos, 100);
    RefreshProgress(s);
    // TotalMax is 3 jobs * 100, and the counter counts ConvertedCount + 1 as the current job.
    EXPECT_EQ(s.TotalMax, 300);
    EXPECT_EQ(s.TotalPos, 149); // 60 * 100 div 121 + 100
    EXPECT_EQ(s.CounterText, QStringLiteral("Current: 2 , Total: 3."));
}

TEST(RefreshProgress, FullCurrentBarAddsNinetyNine)
{
    ProgressState s = job(0, 1, "120");
    s.RefreshCount = 1;
    s.CurrentMax = 120;
    s.CurrentPos = 120;
    RefreshProgress(s);
    // A full bar gives 120 * 100 div 121 = 99 (from 99.17), so one job alone never brings the
    // batch bar to 100.
    EXPECT_EQ(s.TotalPos, 99);
}

// The reported time in whole seconds, held within the job's length; before any report the
// bar stays where it was.
TEST(RefreshProgress, ShowsTheReportedTimeWithinTheJobsLength)
{
    // 32.7 is cut to 32, 600 is held to the length 120, -0.5 is held to 0, and no report leaves
    // the earlier 7.
    const struct
    {
        const char *name;
        std::optional<double> seconds;
        int expected;
    } cases[] = {
        {"within", 32.7, 32},      {"past the length", 600.0, 120}, {"before the start", -0.5, 0},
        {"not yet reported", std::nullopt, 7},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        ProgressState s = job(0, 2, "120");
        s.RefreshCount = 1;
        s.CurrentMax = 120;
        s.CurrentPos = 7;
        s.ReportedSeconds = c.seconds;
        RefreshProgress(s);
        EXPECT_EQ(s.CurrentPos, c.expected);
    }
}

// The real encoder's keys, read as the dialog reads them: every block is one delivery after
// the job's first. A 3-second job of each kind ends with the current bar full.
TEST(RefreshProgress, FollowsTheRealEncodersReports)
{
    // The built encoder is looked for in the folder that CLIPWRIGHT_APP_DIR names; without it the
    // test is skipped.
    const QString tcore = qEnvironmentVariable("CLIPWRIGHT_APP_DIR") + QStringLiteral("/tcore");
    if (!QFile::exists(tcore))
        GTEST_SKIP() << "needs the built encoder";
    QTemporaryDir dir;
    const QString source = dir.filePath(QStringLiteral("source.mp4"));
    QProcess ffmpeg;
    // A 5-second source with generated test video and a sine tone, so that a 3-second cut from
    // second 1 fits inside it.
    ffmpeg.start(QStringLiteral("ffmpeg"),
                 {"-v", "error", "-y", "-f", "lavfi", "-i", "testsrc=size=176x144:rate=15", "-f",
                  "lavfi", "-i", "sine=frequency=440:sample_rate=44100", "-t", "5", "-c:v",
                  "mpeg4", "-c:a", "aac", source});
    ASSERT_TRUE(ffmpeg.waitForFinished(60000));
    ASSERT_EQ(ffmpeg.exitCode(), 0) << ffmpeg.readAllStandardError().constData();

    // A 3gp job with video, and an audio-only mp3 job.
    const QStringList cases[] = {
        {"-vcodec", "mpeg4", "-acodec", "aac", "-b", "128", "-s", "176x144", "-r", "15", "-ab",
         "48", "-ac", "2", "-ar", "44100", "-f", "3gp", dir.filePath("out.3gp")},
        {"-acodec", "mp3", "-vn", "-ab", "64", "-ac", "2", "-ar", "44100", dir.filePath("out.mp3")},
    };
    for (const QStringList &arguments : cases) {
        SCOPED_TRACE(arguments.last().toStdString());
        QProcess encoder;
        encoder.start(tcore, QStringList{"-y", "-i", source, "-ss", "00:00:01", "-t", "3",
                                         "-progress", "pipe:1"} +
                                 arguments);
        ASSERT_TRUE(encoder.waitForFinished(60000));
        const QString output = QString::fromUtf8(encoder.readAllStandardOutput());
        ASSERT_EQ(encoder.exitCode(), 0) << encoder.readAllStandardError().toStdString();

        ProgressState s = job(0, 1, "3");
        // Set to 1 so that every key block is evaluated; the first-delivery skip would otherwise
        // swallow the first block.
        s.RefreshCount = 1;
        int last = 0;
        int blocks = 0;
        for (const QString &line : output.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
            if (!line.startsWith(QLatin1String("out_time_us=")))
                continue;
            ++blocks;
            // mid(12) drops the 12 characters of "out_time_us=", and the microseconds are turned
            // into seconds.
            s.ReportedSeconds = line.mid(12).toLongLong() / 1e6;
            RefreshProgress(s);
            // The current bar never moves back from one block to the next.
            EXPECT_GE(s.CurrentPos, last) << line.toStdString();
            last = s.CurrentPos;
        }
        EXPECT_GE(blocks, 1) << output.toStdString();
        EXPECT_EQ(s.CurrentMax, 3);
        EXPECT_EQ(s.CurrentPos, 3) << output.toStdString();
    }
}

TEST(RefreshProgress, AJobLengthThatIsNoNumberGivesAnEmptyRange)
{
    // Empty, non-numeric, negative and zero lengths all give a range of 0, so the reported 60.04
    // seconds is not shown.
    for (const char *cut : {"", "abc", "-5", "0"}) {
        SCOPED_TRACE(cut);
        ProgressState s = job(0, 1, cut);
        s.RefreshCount = 1;
        s.ReportedSeconds = 60.04;
        RefreshProgress(s);
        EXPECT_EQ(s.CurrentMax, 0);
        EXPECT_EQ(s.CurrentPos, 0);
    }
}

TEST(BusyIndicator, CyclesThroughFiveStepsAndSwitchesTextAtThreeSeconds)
{
    int step = 0;
    QStringList below, from3;
    for (int i = 0; i < 6; ++i) {
        // Six steps from 0 end at step 1, so the cycle has come round; the "|" shown twice in a
        // row is where it wraps.
        step = NextSpinnerStep(step);
        below << BusyIndicatorText(step, 2);
        // A second argument of 2 keeps the setup text, and 3 switches it to "Converting".
        from3 << BusyIndicatorText(step, 3);
    }
    EXPECT_EQ(step, 1);
    EXPECT_EQ(below, QStringList({"Installing convert information  |",
                                  "Installing convert information  /",
                                  "Installing convert information  -",
                                  "Installing convert information  \\",
                                  "Installing convert information  |",
                                  "Installing convert information  |"}));
    EXPECT_EQ(from3, QStringList({"Converting  |", "Converting  /", "Converting  -",
                                  "Converting  \\", "Converting  |", "Converting  |"}));
    // The opening counter has no blank before the comma and no full stop, unlike the text written
    // once a job is evaluated.
    EXPECT_EQ(InitialCounterText(3), QStringLiteral("Current: 1, Total: 3"));
}

} // namespace
