// The preview player's states on libmpv with null outputs, on generated clips: play, pause,
// resume, stop, the end mark, the end of the file, files that cannot be fully played.

#include "platform/MpvPreviewGraph.h"
#include "preview/PreviewPlayer.h"
#include "sources/SourceListModel.h"

#include "PreviewFixtures.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QThread>

#include <gtest/gtest.h>

#include <functional>

namespace {

// A function-local static, so the clips are generated once, on first use, and every test in the
// process shares them.
previewtest::Clips &clips()
{
    static previewtest::Clips c;
    return c;
}

using previewtest::waitFor;

// The condition never holds, so this only keeps the event loop running for ms milliseconds; the
// player's position timer and the graph's callbacks make progress only while events are processed.
void spin(int ms)
{
    waitFor([] { return false; }, ms);
}

class Player : public ::testing::Test
{
protected:
    // Members are built in declaration order, so graph and marks exist before the player is
    // pointed at them, and the player is destroyed before the graph it refers to.
    Player()
        : graph(nullOutputs())
    {
        player.SetGraph(&graph);
        player.SetMarks(&marks);
        // Every log line is collected, so tests can compare the player's exact reports and check
        // that a good file logs nothing.
        player.SetLog([this](const QString &line) { log << line; });
    }

    // With audio and video both nulled, libmpv decodes without a sound device or window, and the
    // tests can run headless.
    static MpvPreviewGraph::Outputs nullOutputs()
    {
        MpvPreviewGraph::Outputs o;
        o.nullAudio = true;
        o.nullVideo = true;
        return o;
    }

    // The earlier selection is cleared first, so only the newly appended row is selected; its
    // duration text "00:00:02" is fixed and is not read from the file.
    void selectFile(const QString &path)
    {
        list.clearSelection();
        list.appendRow(SourceRow::ForNewSource(path, "1 MB", "00:00:02"));
        list.setSelected(list.count() - 1, true);
    }

    // currentPosition counts 100-nanosecond units, so dividing by 1e7 gives seconds; for example,
    // 7,000,000 gives 0.7 s.
    double seconds() const { return graph.currentPosition() / 1e7; }

    // Paused differs from playing only in IsPlaying and the idle position timer; stopped also
    // unloads the file, shows the logo and halts the graph.
    void expectStopped()
    {
        EXPECT_TRUE(player.LoadedFile.isEmpty());
        EXPECT_FALSE(player.IsPlaying);
        EXPECT_TRUE(player.LogoVisible());
        EXPECT_FALSE(graph.isRunning());
        EXPECT_FALSE(player.PositionSource().isActive());
    }
    void expectPlaying(const QString &file)
    {
        EXPECT_EQ(player.LoadedFile, file);
        EXPECT_TRUE(player.IsPlaying);
        EXPECT_FALSE(player.LogoVisible());
        EXPECT_TRUE(graph.isRunning());
        EXPECT_TRUE(player.PositionSource().isActive());
    }

    MpvPreviewGraph graph;
    TrimMarks marks;
    PreviewPlayer player;
    SourceListModel list;
    QStringList log;
};

TEST_F(Player, PlayWithoutFileOrSelectionDoesNothing)
{
    player.onPlayRequested(list);
    player.onPauseRequested();
    expectStopped();
    EXPECT_FALSE(graph.isActive());
    EXPECT_EQ(player.PositionText(), "00:00:00");
}

TEST_F(Player, PlayPauseResumeStop)
{
    const QString clip = clips().video(3);
    selectFile(clip);
    player.onPlayRequested(list);
    expectPlaying(clip);

    // Playing 700 ms lets the position pass the 0.3 s checked once paused.
    spin(700);
    player.onPlayRequested(list); // already playing: nothing happens
    expectPlaying(clip);

    player.onPauseRequested();
    EXPECT_EQ(player.LoadedFile, clip);
    EXPECT_FALSE(player.IsPlaying);
    EXPECT_FALSE(player.LogoVisible());
    EXPECT_FALSE(player.PositionSource().isActive());
    spin(100);
    // The sample is taken after a 100 ms settle; 400 ms later the position must be exactly equal,
    // so the paused graph does not creep.
    const double paused = seconds();
    EXPECT_GT(paused, 0.3);
    spin(400);
    EXPECT_DOUBLE_EQ(seconds(), paused);
    player.onPauseRequested(); // paused already: nothing happens
    EXPECT_FALSE(player.IsPlaying);

    player.onPlayRequested(list); // resumes where it paused
    expectPlaying(clip);
    spin(300);
    EXPECT_GT(seconds(), paused);

    player.onStopRequested();
    expectStopped();
    EXPECT_EQ(player.PositionText(), "00:00:00");
    EXPECT_FALSE(graph.isActive());
    EXPECT_TRUE(log.isEmpty());
}

TEST_F(Player, StartsAtTheStartMarkWhenTheStripIsLoaded)
{
    marks.TimelineLoaded = true;
    marks.StartSeconds = 2;
    player.OpenAndPlay(clips().video(3));
    // The start mark is 2 s into a 3 s clip, so reaching it within 2 s shows that playback began
    // there.
    ASSERT_TRUE(waitFor([&] { return seconds() >= 2.0; }, 2000));
    EXPECT_TRUE(player.IsPlaying);
}

TEST_F(Player, PausesAtZeroWhenATickShowsTheEndMark)
{
    marks.EndTimeText = "00:00:05";
    const QString clip = clips().video(7, "64x48");
    player.OpenAndPlay(clip);
    ASSERT_EQ(player.LoadedFile, clip);
    // This jumps ahead of the 5 s end mark, so the position ticks reach 00:00:05 within the 4 s
    // wait.
    PreviewPlayer::SeekGraph(&graph, 4300);
    ASSERT_TRUE(waitFor([&] { return !player.IsPlaying; }, 4000));
    EXPECT_EQ(player.PositionText(), "00:00:05");
    EXPECT_EQ(player.LoadedFile, clip);
    EXPECT_FALSE(player.LogoVisible());
    spin(200);
    // Pausing at the end mark also returns the graph to the start, while the file stays loaded.
    EXPECT_LT(seconds(), 0.2);

    // Play goes on from the beginning, not from the start mark.
    selectFile(clip);
    player.onPlayRequested(list);
    EXPECT_TRUE(player.IsPlaying);
    spin(500);
    // No start mark is set here, so after 0.5 s of play the position must still be below 2 s.
    EXPECT_LT(seconds(), 2.0);
}

TEST_F(Player, TheEndOfTheFileStops)
{
    player.OpenAndPlay(clips().video(2));
    ASSERT_TRUE(player.IsPlaying);
    // A 2 s clip must reach its end and unload within 6 s.
    ASSERT_TRUE(waitFor([&] { return player.LoadedFile.isEmpty(); }, 6000));
    expectStopped();
    EXPECT_FALSE(graph.isActive());
    EXPECT_EQ(player.PositionText(), "00:00:00");
}

TEST_F(Player, FilesThatDoNotFullyPlayWriteTheLogAndSayWhyUnderTheLogo)
{
    // The row is selected and its file is then deleted, so the list points at a file that is gone.
    const QString deleted = clips().copyOf(clips().video(2), "deleted.mp4");
    selectFile(deleted);
    QFile::remove(deleted);
    const struct
    {
        QString file;
        QString notice;
    } cases[] = {
        {clips().undecodableAudio(), "Part of this file cannot be decoded, so it is not previewed."},
        {clips().damaged(), "This file cannot be previewed (unrecognized file format)."},
        {deleted, "This file cannot be previewed (loading failed)."},
        {clips().path("never-there.mp4"), "This file cannot be previewed (loading failed)."},
    };
    for (const auto &c : cases) {
        log.clear();
        player.OpenAndPlay(c.file);
        SCOPED_TRACE(qPrintable(c.file));
        expectStopped();
        // The log is cleared each round, so each failing file must add exactly one line.
        EXPECT_EQ(log, QStringList{"Playing Video error."});
        EXPECT_EQ(player.Notice(), c.notice);
    }
    // A file that plays takes the notice away.
    player.OpenAndPlay(clips().video(2));
    EXPECT_EQ(player.Notice(), QString());
    // Stopping first means the next Play loads the selected row instead of being ignored as
    // already playing.
    player.onStopRequested();
    // The deleted file's row stays playable-looking; Play only logs again.
    log.clear();
    player.onPlayRequested(list);
    EXPECT_EQ(log, QStringList{"Playing Video error."});
    expectStopped();
}

TEST_F(Player, AudioOnlyPlaysWithTheLogoHidden)
{
    const QString clip = clips().audioOnly(2);
    player.OpenAndPlay(clip);
    expectPlaying(clip);
    spin(300);
    EXPECT_GT(seconds(), 0.1);
}

TEST_F(Player, FileNamesWithQuotesBlanksAndColonsPlay)
{
    // The name mixes an apostrophe, double quotes, a colon, a non-ASCII letter and a word starting
    // with a dash, to check that the path reaches libmpv intact.
    const QString odd = clips().copyOf(clips().video(1), "it's a \"clip\": ü -x.mp4");
    player.OpenAndPlay(odd);
    expectPlaying(odd);
    EXPECT_TRUE(log.isEmpty());
}

// Cuts made without converting, started between keyframes: an MP4 hides the frames before
// the start with an edit list; a Matroska file starts at the keyframe before it. Both play
// from their start to their end, sound and all.
TEST_F(Player, CutsCopiedWithoutConvertingPlayThrough)
{
    const QString source = clips().path("high-bframes.mp4");
    // This builds a 6 s source with B-frames and a keyframe every 50 frames, which is every 2 s at
    // 25 fps, so 1.3 s falls between keyframes.
    ASSERT_TRUE(previewtest::ffmpeg(
        {"-f", "lavfi", "-i", "testsrc=size=320x240:rate=25:duration=6", "-f", "lavfi", "-i",
         "sine=frequency=440:duration=6", "-c:v", "libx264", "-profile:v", "high", "-bf", "2",
         "-g", "50", "-pix_fmt", "yuv420p", "-c:a", "aac", source}));
    const QString tcore = qEnvironmentVariable("CLIPWRIGHT_APP_DIR") + "/tcore";
    const struct
    {
        const char *name;
        double seconds; // what the file holds: the cut, or the cut from the keyframe before it
    } cases[] = {{"cut.mp4", 2.0}, {"cut.mkv", 3.36}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QString cut = clips().path(c.name);
        QProcess encoder;
        // Both streams are copied, and -ss comes after -i, so the cut starts at 1.3 s without
        // converting.
        encoder.start(tcore, {"-y", "-i", source, "-vcodec", "copy", "-acodec", "copy", "-ss",
                              "1.3", "-t", "2", cut});
        ASSERT_TRUE(encoder.waitForFinished(60000));
        ASSERT_EQ(encoder.exitCode(), 0) << encoder.readAllStandardError().toStdString();

        log.clear();
        player.OpenAndPlay(cut);
        expectPlaying(cut);
        // The duration uses the same 100 ns units; for Matroska, 3.36 is roughly the 2 s cut plus
        // the 1.3 s back to the keyframe at 0.
        EXPECT_NEAR(graph.duration() / 1e7, c.seconds, 0.1);
        EXPECT_TRUE(waitFor([&] { return seconds() > 0.5; }, 4000)) << seconds();
        // The file must play to its end and unload within 10 s.
        ASSERT_TRUE(waitFor([&] { return player.LoadedFile.isEmpty(); }, 10000));
        expectStopped();
        EXPECT_TRUE(log.isEmpty()) << qPrintable(log.join('\n'));
    }
}

TEST_F(Player, OddFrameSizeAndVeryLongFilePlay)
{
    const QString odd = clips().video(1, "161x121");
    player.OpenAndPlay(odd);
    expectPlaying(odd);

    // Ten hours: the start mark nine hours in, shown by the position tick.
    marks.TimelineLoaded = true;
    // The start mark is 9 × 3600 = 32400 s.
    marks.StartSeconds = 9 * 3600;
    const QString longFile = clips().veryLong();
    player.OpenAndPlay(longFile);
    expectPlaying(longFile);
    // 9.9 hours in 100 ns units is 356,400,000,000, so the bound is built as qint64.
    EXPECT_GT(graph.duration(), qint64(9.9 * 3600 * 1e7));
    // "09:00:0" accepts any position shown within the first ten seconds after the start mark.
    ASSERT_TRUE(waitFor([&] { return player.PositionText().startsWith("09:00:0"); }, 3000))
        << qPrintable(player.PositionText());
    player.onStopRequested();
    expectStopped();
}

} // namespace

int main(int argc, char **argv)
{
    // A QCoreApplication gives the Qt objects and timers an event loop, with no widgets.
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
