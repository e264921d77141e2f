/*
 * Builds encoder command lines from source rows and the chosen output type and quality level, then
 * checks the text and the job record the builder leaves, without running any encoder. Each test
 * gets its own temporary program folder, with the portable app paths pointed at it and the
 * settings loaded, so the parts start at their start-up selections. Tests append rows to the
 * source table and call jobs.Build with a source path; it returns the command line, fills Job,
 * CutStart, CutSeconds and CutLength, and holds a claim on the output name. Loops that build the
 * same output again call ClaimedOutput.Release between builds, so each build gets the bare name.
 */
#include "conversion/CommandLineSplitter.h"
#include "conversion/JobBuilder.h"
#include "conversion/ProgramRunFolder.h"
#include "profiles/ConfigInfo.h"
#include "report/AppErrors.h"
#include "platform/AppPaths.h"
#include "shell/ProgramParts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

#include "conversion/EncoderArguments.h"

#include <stdexcept>

namespace {

// A program folder with a blank in its path, an output folder that does not exist yet, and
// the controllers with their start-up selections (3GP MP4, Normal Quality).
class ConvertParameterTest : public ::testing::Test
{
protected:
    // Each test starts from a fresh m_dir. The program folder and the portable paths point into it
    // before settings.Load runs, and ApplyProfile runs after the lists are filled and the settings
    // loaded. A failed ASSERT here ends the test before its body runs.
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        // The trailing '/' lets m_appDir + "tcore" form the encoder path that every expected line
        // begins with, and "Program Files" puts a blank into that path.
        m_appDir = m_dir.path() + "/Program Files/Clipwright/";
        ASSERT_TRUE(QDir().mkpath(m_appDir + "Config"));
        // This path is given without a trailing '/'; the job's OutputDir gains one, as
        // FirstWorkedExampleFillsTheJobRecord expects m_outDir + '/'.
        m_outDir = m_dir.path() + "/Out Folder";
        m_proc.jobs.ProgramDir = m_appDir;
        AppPaths::SetCurrent(AppPaths::Portable(m_appDir));
        m_proc.settings.outputFolder().setText(m_outDir);
        m_proc.outputOptions.FillAll();
        m_proc.settings.Load();
        m_proc.outputOptions.ApplyProfile();
    }

    // A row trimmed to [start, end] of a source that lasts duration.
    void addRow(const QString &path, const QString &start, const QString &end,
                const QString &duration = "10:00:00", qint64 durationMs = 0)
    {
        // Every row claims 1 MB. A durationMs of 0 leaves the exact length unknown, which
        // ACutToTheSourcesEndGivesNoLength shows makes a cut to the end fall back to whole
        // seconds.
        SourceRow row = SourceRow::ForNewSource(path, "1 MB", duration, durationMs);
        row.setCell(SourceRow::kStartColumn, start);
        row.setCell(SourceRow::kEndColumn, end);
        m_proc.sources.appendRow(row);
    }

    // The profile index is the quality level, counted as in the Low..Superb enum below, so the
    // default 2 is Normal. ApplyProfile is called after both selections are made.
    void choose(int outputType, int profile = 2)
    {
        m_proc.optionLists.outputType().setSelectedIndex(outputType);
        m_proc.optionLists.profile().setSelectedIndex(profile);
        m_proc.outputOptions.ApplyProfile();
    }

    // Creates an empty file in the output folder, as a finished job would.
    void touchOutput(const QString &name)
    {
        QDir().mkpath(m_outDir);
        QFile file(m_outDir + '/' + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }

    // The messages of log.txt in the program folder, without their time stamps.
    QStringList logMessages() const
    {
        // Keeps the field after the first '|' of each CRLF-ended line and drops the empty piece
        // after the last CRLF. A log that was never written gives an empty list.
        QFile file(m_appDir + "log.txt");
        QStringList messages;
        if (!file.open(QIODevice::ReadOnly))
            return messages;
        for (const QString &line : QString::fromUtf8(file.readAll()).split("\r\n")) {
            if (!line.isEmpty())
                messages << line.section('|', 1);
        }
        return messages;
    }

    // "(missing)" stands for a script that cannot be opened, so tests can assert that no script
    // was written.
    QByteArray script() const
    {
        QFile file(ProgramRunFolder::Path() + "VideoFile.avs");
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
    }

    // Members are destroyed in reverse order, so m_proc goes before m_dir removes the folder it
    // was pointed at.
    QTemporaryDir m_dir;
    QString m_appDir;
    QString m_outDir;
    ProgramParts m_proc;
};

// A source whose streams already are what the type and level write is copied into the
// type's own kind of file; anything beyond the level, not known, or not wanted converts.
TEST_F(ConvertParameterTest, StreamsThatAlreadyFitAreCopied)
{
    // A phone clip: 720p H.264 High 3.1 at 30 fps and 2 Mbit/s, AAC stereo 48000 Hz.
    StreamFacts phone;
    // Picture facts run in this order: codec, profile, level (31 for 3.1), width, height, frames
    // per second, and bitrate in bit/s. Sound facts run codec, sample rate, channels, and bitrate.
    phone.pictures = {"h264", "High", 31, 1280, 720, 30.0, 2000000};
    phone.sound = {"aac", 48000, 2, 128000};
    StreamFacts small = phone; // as feature phones play it
    small.pictures = {"h264", "Constrained Baseline", 30, 640, 360, 25.0, 900000};
    small.sound = {"aac", 44100, 2, 64000};
    // This source has no picture facts at all. It is paired below with hasPictures false, for a
    // sound-only MP3 source.
    const StreamFacts song{{}, {"mp3", 44100, 2, 128000}};
    // These are positions in the profile list, as choose takes them; Normal is 2, the start-up
    // level.
    enum { Low, Acceptable, Normal, Excellent, Superb };
    struct Case
    {
        const char *name;
        int type, level;
        StreamFacts facts;
        std::function<void(StreamFacts &)> change;
        bool pictures;
        const char *copiedInto; // nullptr: converted
        // A value of 0 sets no size limit; the halves below use 0 and 10 the same way.
        double limitMB = 0;
    };
    const int h264 = ConfigInfo::kH264OutputType, h265 = ConfigInfo::kH265OutputType;
    const int m4a = ConfigInfo::kM4aOutputType;
    // Each case picks a type and a level and may edit a copy of the facts. It then names the
    // expected output file, or nullptr when Build must convert. For example, "larger than the
    // level" keeps the 1280x720 phone clip but chooses Normal, whose H.264 line in
    // EveryTypeAndLevelGivesItsCommandLine sets 854x480, so the clip converts.
    const Case cases[] = {
        {"fits", h264, Excellent, phone, {}, true, "clip.mp4"},
        {"fits a higher level", h264, Superb, phone, {}, true, "clip.mp4"},
        {"held upright", h264, Excellent, phone, [](StreamFacts &f) { std::swap(f.pictures.width, f.pictures.height); }, true, "clip.mp4"},
        {"larger than the level", h264, Normal, phone, {}, true, nullptr},
        {"faster than the cap", h264, Excellent, phone, [](StreamFacts &f) { f.pictures.fps = 60; }, true, nullptr},
        {"above the bitrate cap", h264, Excellent, phone, [](StreamFacts &f) { f.pictures.bitrate = 3500000; }, true, nullptr},
        {"bitrate not known", h264, Excellent, phone, [](StreamFacts &f) { f.pictures.bitrate = 0; }, true, nullptr},
        {"a level above", h264, Excellent, phone, [](StreamFacts &f) { f.pictures.level = 40; }, true, nullptr},
        {"High 10", h264, Excellent, phone, [](StreamFacts &f) { f.pictures.profile = "High 10"; }, true, nullptr},
        {"sound of more channels", h264, Excellent, phone, [](StreamFacts &f) { f.sound.channels = 6; }, true, nullptr},
        {"sound not AAC", h264, Excellent, phone, [](StreamFacts &f) { f.sound.codec = "mp3"; }, true, nullptr},
        {"baseline level", h264, Acceptable, small, {}, true, "clip.mp4"},
        {"High at a baseline level", h264, Acceptable, small, [](StreamFacts &f) { f.pictures.profile = "High"; }, true, nullptr},
        {"H.264 into H.265", h265, Excellent, phone, {}, true, nullptr},
        {"H.265", h265, Excellent, phone, [](StreamFacts &f) { f.pictures = {"hevc", "Main", 93, 1280, 720, 30.0, 1500000}; }, true, "clip.mp4"},
        {"sound of a clip into M4A", m4a, Excellent, phone, {}, true, "clip.m4a"},
        {"sound above M4A's rate", m4a, Normal, phone, {}, true, nullptr},
        {"MP3 into MP3", ConfigInfo::kMp3OutputType, Normal, song, {}, false, "clip.mp3"},
        {"AAC into AAC", ConfigInfo::kAacOutputType, Excellent, small, {}, true, "clip.aac"},
        {"AAC into MP3", ConfigInfo::kMp3OutputType, Normal, phone, {}, true, nullptr},
        {"a classic type", 4, Normal, phone, {}, true, nullptr},
        {"within the size limit", h264, Excellent, phone, {}, true, "clip.mp4", 10},
        {"beyond the size limit", h264, Excellent, phone, {}, true, nullptr, 1},
    };
    // The last two cases hinge on the 5 MB cut noted below: a 10 MB limit holds it and the streams
    // are copied, while a 1 MB limit does not and the clip converts.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        choose(c.type, c.level);
        m_proc.jobs.SizeLimitMB = c.limitMB;
        // Clearing leaves one row for /v/clip.mp4, so the build finds this case's facts and none
        // from an earlier case.
        m_proc.sources.clear();
        SourceRow row = SourceRow::ForNewSource("/v/clip.mp4", "300 MB", "00:10:00", 600000);
        row.setCell(SourceRow::kStartColumn, "00:00:10");
        row.setCell(SourceRow::kEndColumn, "00:00:20");
        // The change edits this row's copy only, leaving phone, small and song as declared for the
        // cases after it.
        row.facts = c.facts;
        if (c.change)
            c.change(row.facts);
        row.hasPictures = c.pictures;
        row.sizeBytes = 300LL * 1024 * 1024; // 5 MB in the 10 s cut
        m_proc.sources.appendRow(row);
        const QString line = m_proc.jobs.Build("/v/clip.mp4");
        // Release gives the claimed name back, so the next case's output is clip.* again rather
        // than a numbered clip_1.*.
        m_proc.jobs.ClaimedOutput.Release();
        // CopiedBy returns All only when both streams are copied. Every case that names an output
        // must copy all, and every nullptr case must not.
        EXPECT_EQ(PassThrough::CopiedBy(m_proc.jobs.Job) == PassThrough::Copy::All, c.copiedInto != nullptr) << line.toStdString();
        if (c.copiedInto) {
            // Copies into MP4-family files add -movflags faststart after the cut. The 10 s to 20 s
            // trim becomes "-ss 00:00:10 -t 10" in every copied line.
            const bool mp4 = QString(c.copiedInto).endsWith(".mp4") || QString(c.copiedInto).endsWith(".m4a");
            EXPECT_TRUE(line.endsWith(QString(" -vcodec copy -acodec copy -ss 00:00:10 -t 10") +
                                      (mp4 ? " -movflags faststart" : "") + " \"" + m_outDir + "/" +
                                      c.copiedInto + '"'))
                << line.toStdString();
        }
    }
    // Turned off in Options, the same fitting clip converts.
    choose(h264, Excellent);
    // The last case left a 1 MB limit. With the limit back at 0, the row left from that case
    // (phone facts at Excellent) fits, so only the switched-off setting makes it convert.
    m_proc.jobs.SizeLimitMB = 0;
    m_proc.settings.SetCopyFittingStreams(false);
    m_proc.jobs.Build("/v/clip.mp4");
    m_proc.jobs.ClaimedOutput.Release();
    EXPECT_EQ(PassThrough::CopiedBy(m_proc.jobs.Job), PassThrough::Copy::Nothing);

    // One stream fits and the other does not: the one that fits is copied beside the other,
    // converted; not under a size limit, which may lower either.
    m_proc.settings.SetCopyFittingStreams(true);
    // The has text must appear in the line and hasNot must not. In the first case the 8 Mbit/s
    // pictures exceed Excellent's cap, so they are converted at -b 3000 and 1280x720 while the
    // sound is copied, leaving no -ab.
    const struct
    {
        const char *name;
        int type;
        std::function<void(StreamFacts &)> change;
        double limitMB;
        PassThrough::Copy copy;
        const char *has;     // in the command line
        const char *hasNot;
    } halves[] = {
        {"pictures above the cap", h264, [](StreamFacts &f) { f.pictures.bitrate = 8000000; }, 0,
         PassThrough::Copy::Sound, " -vcodec h264 -acodec copy -movflags faststart -b 3000 -s 1280x720 ", " -ab "},
        {"and a size limit", h264, [](StreamFacts &f) { f.pictures.bitrate = 8000000; }, 10,
         PassThrough::Copy::Nothing, " -vcodec h264 -acodec aac ", "copy"},
        {"sound above the level's", h264, [](StreamFacts &f) { f.sound.bitrate = 256000; }, 0,
         PassThrough::Copy::Pictures, " -vcodec copy -acodec aac -movflags faststart -ab 160 ", " -s "},
        {"H.265 with sound of six channels", h265,
         [](StreamFacts &f) { f.pictures = {"hevc", "Main", 93, 1280, 720, 30.0, 1500000}; f.sound.channels = 6; }, 0,
         PassThrough::Copy::Pictures, " -vcodec copy -acodec aac -movflags faststart ", "-vtag"},
        {"and a size limit", h264, [](StreamFacts &f) { f.sound.bitrate = 256000; }, 10,
         PassThrough::Copy::Nothing, " -vcodec h264 -acodec aac ", "copy"},
    };
    // Every entry has a change, so it is called without a check. hasPictures stays as ForNewSource
    // sets it.
    for (const auto &c : halves) {
        SCOPED_TRACE(c.name);
        choose(c.type, Excellent);
        m_proc.jobs.SizeLimitMB = c.limitMB;
        m_proc.sources.clear();
        SourceRow row = SourceRow::ForNewSource("/v/clip.mp4", "300 MB", "00:10:00", 600000);
        row.facts = phone;
        c.change(row.facts);
        row.sizeBytes = 300LL * 1024 * 1024;
        m_proc.sources.appendRow(row);
        const QString line = m_proc.jobs.Build("/v/clip.mp4");
        m_proc.jobs.ClaimedOutput.Release();
        EXPECT_EQ(PassThrough::CopiedBy(m_proc.jobs.Job), c.copy) << line.toStdString();
        EXPECT_TRUE(line.contains(c.has)) << line.toStdString();
        EXPECT_FALSE(line.contains(c.hasNot)) << line.toStdString();
        // When only the pictures are copied, none of these rate, shape or level options may stand
        // beside -vcodec copy.
        if (c.copy == PassThrough::Copy::Pictures)
            for (const char *option : {" -b ", " -r ", " -fpsmax ", " -aspect ", " -crf ", " -maxrate ", " -level "})
                EXPECT_FALSE(line.contains(option)) << option << " in " << line.toStdString();
    }
}

} // namespace

TEST_F(ConvertParameterTest, FirstWorkedExampleFillsTheJobRecord)
{
    // The trim from 00:01:00 to 00:02:30 gives -ss 00:01:00, and 150 - 60 = 90 seconds in -t.
    addRow("/Video/holiday.avi", "00:01:00", "00:02:30");
    const QString line = m_proc.jobs.Build("/Video/holiday.avi");

    // At the start-up selections (3GP, Normal) the encoder path stands unquoted at the front,
    // while the input and output paths are quoted. The output takes the source's base name with
    // .3gp.
    EXPECT_EQ(line, m_appDir +
                        "tcore -y -i \"/Video/holiday.avi\" -vcodec mpeg4 -acodec aac "
                        "-b 128 -s 160x120 -r 15 -aspect 4:3 -ab 128 -vol 200 -ac 2 "
                        "-ar 44100 -f 3gp -ss 00:01:00 -t 90 \"" +
                        m_outDir + "/holiday.3gp\"");
    EXPECT_EQ(m_proc.jobs.CutStart, "00:01:00");
    EXPECT_EQ(m_proc.jobs.CutSeconds, "90");

    // Each fragment carries its own leading blank, so the line is the fragments joined in order
    // between the quoted paths.
    ConversionJob expected;
    expected.EncoderFile = m_appDir + "tcore";
    expected.InputFile = "/Video/holiday.avi";
    expected.CodecArg = " -vcodec mpeg4 -acodec aac";
    expected.VideoBitrateArg = " -b 128";
    expected.VideoSizeArg = " -s 160x120";
    expected.FrameRateArg = " -r 15";
    expected.AspectArg = " -aspect 4:3";
    expected.AudioBitrateArg = " -ab 128";
    expected.VolumeArg = " -vol 200";
    expected.ChannelsArg = " -ac 2";
    expected.SampleRateArg = " -ar 44100";
    expected.FormatArg = " -f 3gp";
    expected.CutArg = " -ss 00:01:00 -t 90";
    expected.OutputDir = m_outDir + '/';
    expected.OutputBaseName = "holiday";
    expected.OutputExt = ".3gp";
    EXPECT_EQ(m_proc.jobs.Job, expected);

    // The output folder was created; the script is written only for the jobs that read it.
    EXPECT_TRUE(QFileInfo(m_outDir).isDir());
    // An .avi source goes straight to tcore, so no script is written and script() reports
    // "(missing)".
    EXPECT_EQ(script(), "(missing)");
}

TEST_F(ConvertParameterTest, SecondWorkedExampleGoesThroughTheScript)
{
    choose(5); // AMR Audio Files, Normal Quality: 128 kbps, mono, 22050 Hz
    addRow("/Video/clip.rmvb", "00:00:00", "00:12:34");
    const QString line = m_proc.jobs.Build("/Video/clip.rmvb");

    // The trim from 0 to 00:12:34 gives 754 seconds. The .rmvb extension sends the job to mcore,
    // which is handed VideoFile.avs from the run folder in place of the source.
    EXPECT_EQ(line, m_appDir + "mcore -y -i \"" + ProgramRunFolder::Path() +
                        "VideoFile.avs\" -acodec amr_nb -s 160x120 -b 128 -ab 128 -vol 200 "
                        "-ac 1 -ar 8000 -ss 00:00:00 -t 754 \"" +
                        m_outDir + "/clip.amr\"");
    EXPECT_EQ(m_proc.jobs.Job.InputFile, ProgramRunFolder::Path() + "VideoFile.avs");
    // The script is this running program's own, in a folder no other user can enter.
    EXPECT_FALSE(QFile::exists(m_appDir + "VideoFile.avs"));
    EXPECT_FALSE(ProgramRunFolder::Path().startsWith(m_appDir));
    // The mask 0x0077 covers the group and other bits of QFile::Permissions, so a result of zero
    // means only the owner has any access to the run folder.
    EXPECT_EQ(QFileInfo(ProgramRunFolder::Path()).permissions() & 0x0077, 0);
    // The script names the source in quotes with a fixed frame rate and ends in CRLF.
    EXPECT_EQ(script(), "DirectShowSource(\"/Video/clip.rmvb\", fps=29.9700898503294, "
                        "convertfps=true)\r\n");
}

TEST_F(ConvertParameterTest, RepeatedJobsGetNumberedOutputs)
{
    // No Release happens between these builds. touchOutput leaves the file the first job would
    // have written, so the second build passes over holiday.3gp and gets holiday_1.3gp. The third,
    // with both files present, gets holiday_2.3gp.
    addRow("/Video/holiday.avi", "00:01:00", "00:02:30");
    const QString first = m_proc.jobs.Build("/Video/holiday.avi");
    EXPECT_TRUE(first.endsWith("/holiday.3gp\""));
    touchOutput("holiday.3gp");
    const QString second = m_proc.jobs.Build("/Video/holiday.avi");
    touchOutput("holiday_1.3gp");
    const QString third = m_proc.jobs.Build("/Video/holiday.avi");

    // Only the output name differs between the three command lines.
    EXPECT_EQ(second, QString(first).replace("/holiday.3gp\"", "/holiday_1.3gp\""));
    EXPECT_EQ(third, QString(first).replace("/holiday.3gp\"", "/holiday_2.3gp\""));
}

TEST_F(ConvertParameterTest, OutputNamesAvoidBaseNamesOfAnyExtension)
{
    struct Case
    {
        const char *source;
        QStringList present; // files already in the output folder
        const char *output;
    };
    // A file with the same base name blocks that name whatever its extension (holiday.mpg gives
    // holiday_1.3gp), but one that differs only in letter case does not. A source without an
    // extension has an empty base name, which is numbered as _1. Numbers follow the full base name
    // (my_clip_2), and only the last extension is dropped (a.b).
    const Case cases[] = {
        {"/v/holiday.avi", {"holiday.mpg"}, "holiday_1.3gp"},
        {"/v/holiday.avi", {"Holiday.3gp"}, "holiday.3gp"}, // letter case counts
        {"/v/noext", {}, ".3gp"},
        {"/v/noext", {".3gp"}, "_1.3gp"},
        {"/v/my_clip.avi", {"my_clip.3gp", "my_clip_1.3gp"}, "my_clip_2.3gp"},
        {"/v/a.b.avi", {}, "a.b.3gp"},
    };
    for (const Case &c : cases) {
        // The folder is emptied before each case and touchOutput makes it again, so only that
        // case's files are present. Rows pile up uncleared, but each carries the same 0 to 10 s
        // cut.
        QDir(m_outDir).removeRecursively();
        for (const QString &name : c.present)
            touchOutput(name);
        addRow(c.source, "00:00:00", "00:00:10");
        const QString line = m_proc.jobs.Build(c.source);
        EXPECT_TRUE(line.endsWith(" \"" + m_outDir + '/' + c.output + '"'))
            << c.source << " -> " << line.toStdString();
    }
}

TEST_F(ConvertParameterTest, CommandLineShapeFollowsTheOutputType)
{
    struct Case
    {
        int type;
        const char *arguments; // between the input and the output path
        const char *ext;
    };
    // The type index picks the shape of the line. The AMR types (1 and 3) carry no -vcodec or -r,
    // the audio types (6 and 7) add -vn, and type 4 gives no -f. A type of -1 falls back to xvid
    // and mp3 in an .avi. The 5 s to 15 s trim gives -t 10 throughout.
    const Case cases[] = {
        {1, " -acodec amr_nb -s 160x120 -b 128 -ab 128 -vol 200 -ac 1 -ar 8000 -f 3gp", ".3gp"},
        {3, " -acodec amr_nb -s 160x120 -b 128 -ab 128 -vol 200 -ac 1 -ar 8000 -f 3g2", ".3g2"},
        {2,
         " -vcodec mpeg4 -acodec aac -b 128 -s 160x120 -r 15 -aspect 4:3 -ab 128 -vol 200 -ac 2 "
         "-ar 44100 -f 3g2",
         ".3g2"},
        {4,
         " -vcodec mpeg4 -acodec aac -b 128 -s 160x120 -r 15 -aspect 4:3 -ab 128 -vol 200 -ac 2 "
         "-ar 44100",
         ".mp4"},
        {6, " -acodec aac -vn -ab 128 -vol 200 -ac 2 -ar 44100", ".aac"},
        {7, " -acodec mp3 -vn -ab 128 -vol 200 -ac 2 -ar 44100", ".mp3"},
        // No output type: the fallback codec, no format, the .avi extension.
        {-1,
         " -vcodec xvid -acodec mp3 -b 128 -s 160x120 -r 15 -aspect 4:3 -ab 128 -vol 200 -ac 2 "
         "-ar 44100",
         ".avi"},
    };
    // One row serves every case, since only the type changes between builds.
    addRow("/v/clip.avi", "00:00:05", "00:00:15");
    for (const Case &c : cases) {
        choose(c.type);
        const QString line = m_proc.jobs.Build("/v/clip.avi");
        // The job ends without output and gives its name back.
        m_proc.jobs.ClaimedOutput.Release();
        EXPECT_EQ(line, m_appDir + "tcore -y -i \"/v/clip.avi\"" + c.arguments +
                            " -ss 00:00:05 -t 10 \"" + m_outDir + "/clip" + c.ext + '"')
            << "type " << c.type;
    }
}

// Every type at every level, each type at Normal within a size limit, and settings of the
// user's own give the command line they always gave: what a rework of how jobs are built
// must keep. (RealMedia sources: SecondWorkedExampleGoesThroughTheScript.)
TEST_F(ConvertParameterTest, EveryTypeAndLevelGivesItsCommandLine)
{
    // Holds one row per output type from 0 up to kCopyOutputType and one column per level from Low
    // to Superb. Each entry is the text between the quoted input and the quoted output for the 10
    // s trim. Type 5 keeps -b 512 at every level, while its sound rate changes.
    const char *const levels[][ConfigInfo::kQualityCount] = {
        {" -vcodec mpeg4 -acodec aac -b 40 -s 160x120 -r 11 -aspect 4:3 -ab 48 -vol 200 -ac 1 -ar 22050 -f 3gp -ss 00:00:05 -t 10",
         " -vcodec mpeg4 -acodec aac -b 80 -s 160x120 -r 11 -aspect 4:3 -ab 80 -vol 200 -ac 2 -ar 32000 -f 3gp -ss 00:00:05 -t 10",
         " -vcodec mpeg4 -acodec aac -b 128 -s 160x120 -r 15 -aspect 4:3 -ab 128 -vol 200 -ac 2 -ar 44100 -f 3gp -ss 00:00:05 -t 10",
         " -vcodec mpeg4 -acodec aac -b 256 -s 160x120 -r 15 -aspect 4:3 -ab 192 -vol 200 -ac 2 -ar 44100 -f 3gp -ss 00:00:05 -t 10",
         " -vcodec mpeg4 -acodec aac -b 512 -s 160x120 -r 15 -aspect 4:3 -ab 224 -vol 200 -ac 2 -ar 48000 -f 3gp -ss 00:00:05 -t 10"},
        {" -acodec amr_nb -s 160x120 -b 40 -ab 48 -vol 200 -ac 1 -ar 8000 -f 3gp -ss 00:00:05 -t 10",
         " -acodec amr_nb -s 160x120 -b 80 -ab 80 -vol 200 -ac 1 -ar 8000 -f 3gp -ss 00:00:05 -t 10",
         " -acodec amr_nb -s 160x120 -b 128 -ab 128 -vol 200 -ac 1 -ar 8000 -f 3gp -ss 00:00:05 -t 10",
         " -acodec amr_nb -s 160x120 -b 256 -ab 192 -vol 200 -ac 1 -ar 8000 -f 3gp -ss 00:00:05 -t 10",
         " -acodec amr_nb -s 160x120 -b 512 -ab 224 -vol 200 -ac 1 -ar 8000 -f 3gp -ss 00:00:05 -t 10"},
        {" -vcodec mpeg4 -acodec aac -b 40 -s 160x120 -r 11 -aspect 4:3 -ab 48 -vol 200 -ac 1 -ar 22050 -f 3g2 -ss 00:00:05 -t 10",
         " -vcodec mpeg4 -acodec aac -b 80 -s 160x120 -r 11 -aspect 4:3 -ab 80 -vol 200 -ac 2 -ar 32000 -f 3g2 -ss 00:00:05 -t 10",
         " -vcodec mpeg4 -acodec aac -b 128 -s 160x120 -r 15 -aspect 4:3 -ab 128 -vol 200 -ac 2 -ar 44100 -f 3g2 -ss 00:00:05 -t 10",
         " -vcodec mpeg4 -acodec aac -b 256 -s 160x120 -r 15 -aspect 4:3 -ab 192 -vol 200 -ac 2 -ar 44100 -f 3g2 -ss 00:00:05 -t 10",
         " -vcodec mpeg4 -acodec aac -b 512 -s 160x120 -r 15 -aspect 4:3 -ab 224 -vol 200 -ac 2 -ar 48000 -f 3g2 -ss 00:00:05 -t 10"},
        {" -acodec amr_nb -s 160x120 -b 40 -ab 48 -vol 200 -ac 1 -ar 8000 -f 3g2 -ss 00:00:05 -t 10",
         " -acodec amr_nb -s 160x120 -b 80 -ab 80 -vol 200 -ac 1 -ar 8000 -f 3g2 -ss 00:00:05 -t 10",
         " -acodec amr_nb -s 160x120 -b 128 -ab 128 -vol 200 -ac 1 -ar 8000 -f 3g2 -ss 00:00:05 -t 10",
         " -acodec amr_nb -s 160x120 -b 256 -ab 192 -vol 200 -ac 1 -ar 8000 -f 3g2 -ss 00:00:05 -t 10",
         " -acodec amr_nb -s 160x120 -b 512 -ab 224 -vol 200 -ac 1 -ar 8000 -f 3g2 -ss 00:00:05 -t 10"},
        {" -vcodec mpeg4 -acodec aac -b 40 -s 160x120 -r 11 -aspect 4:3 -ab 48 -vol 200 -ac 1 -ar 22050 -ss 00:00:05 -t 10",
         " -vcodec mpeg4 -acodec aac -b 80 -s 160x120 -r 11 -aspect 4:3 -ab 80 -vol 200 -ac 2 -ar 32000 -ss 00:00:05 -t 10",
         " -vcodec mpeg4 -acodec aac -b 128 -s 160x120 -r 15 -aspect 4:3 -ab 128 -vol 200 -ac 2 -ar 44100 -ss 00:00:05 -t 10",
         " -vcodec mpeg4 -acodec aac -b 256 -s 160x120 -r 15 -aspect 4:3 -ab 192 -vol 200 -ac 2 -ar 44100 -ss 00:00:05 -t 10",
         " -vcodec mpeg4 -acodec aac -b 512 -s 160x120 -r 15 -aspect 4:3 -ab 224 -vol 200 -ac 2 -ar 48000 -ss 00:00:05 -t 10"},
        {" -acodec amr_nb -s 160x120 -b 512 -ab 48 -vol 200 -ac 1 -ar 8000 -ss 00:00:05 -t 10",
         " -acodec amr_nb -s 160x120 -b 512 -ab 80 -vol 200 -ac 1 -ar 8000 -ss 00:00:05 -t 10",
         " -acodec amr_nb -s 160x120 -b 512 -ab 128 -vol 200 -ac 1 -ar 8000 -ss 00:00:05 -t 10",
         " -acodec amr_nb -s 160x120 -b 512 -ab 192 -vol 200 -ac 1 -ar 8000 -ss 00:00:05 -t 10",
         " -acodec amr_nb -s 160x120 -b 512 -ab 224 -vol 200 -ac 1 -ar 8000 -ss 00:00:05 -t 10"},
        {" -acodec aac -vn -ab 48 -vol 200 -ac 1 -ar 22050 -ss 00:00:05 -t 10",
         " -acodec aac -vn -ab 80 -vol 200 -ac 2 -ar 32000 -ss 00:00:05 -t 10",
         " -acodec aac -vn -ab 128 -vol 200 -ac 2 -ar 44100 -ss 00:00:05 -t 10",
         " -acodec aac -vn -ab 192 -vol 200 -ac 2 -ar 44100 -ss 00:00:05 -t 10",
         " -acodec aac -vn -ab 224 -vol 200 -ac 2 -ar 48000 -ss 00:00:05 -t 10"},
        {" -acodec mp3 -vn -ab 48 -vol 200 -ac 1 -ar 22050 -ss 00:00:05 -t 10",
         " -acodec mp3 -vn -ab 80 -vol 200 -ac 2 -ar 32000 -ss 00:00:05 -t 10",
         " -acodec mp3 -vn -ab 128 -vol 200 -ac 2 -ar 44100 -ss 00:00:05 -t 10",
         " -acodec mp3 -vn -ab 192 -vol 200 -ac 2 -ar 44100 -ss 00:00:05 -t 10",
         " -acodec mp3 -vn -ab 224 -vol 200 -ac 2 -ar 48000 -ss 00:00:05 -t 10"},
        {" -vcodec h264 -acodec aac -movflags faststart -b 512 -s 320x240 -r 15 -aspect 4:3 -vprofile baseline -level 1.3 -crf 23 -maxrate 512 -bufsize 1024 -ab 64 -vol 200 -ac 1 -ar 44100 -ss 00:00:05 -t 10",
         " -vcodec h264 -acodec aac -movflags faststart -b 1024 -s 640x360 -fpsmax 30 -aspect 16:9 -vprofile baseline -level 3.0 -crf 23 -maxrate 1024 -bufsize 2048 -ab 80 -vol 200 -ac 2 -ar 44100 -ss 00:00:05 -t 10",
         " -vcodec h264 -acodec aac -movflags faststart -b 1500 -s 854x480 -fpsmax 30 -aspect 16:9 -vprofile high -level 3.1 -crf 22 -maxrate 1500 -bufsize 3000 -ab 128 -vol 200 -ac 2 -ar 44100 -ss 00:00:05 -t 10",
         " -vcodec h264 -acodec aac -movflags faststart -b 3000 -s 1280x720 -fpsmax 30 -aspect 16:9 -vprofile high -level 3.1 -crf 21 -maxrate 3000 -bufsize 6000 -ab 160 -vol 200 -ac 2 -ar 48000 -ss 00:00:05 -t 10",
         " -vcodec h264 -acodec aac -movflags faststart -b 6000 -s 1920x1080 -fpsmax 30 -aspect 16:9 -vprofile high -level 4.0 -crf 22 -maxrate 6000 -bufsize 12000 -ab 192 -vol 200 -ac 2 -ar 48000 -ss 00:00:05 -t 10"},
        {" -vcodec hevc -vtag hvc1 -acodec aac -movflags faststart -b 256 -s 320x240 -r 15 -aspect 4:3 -vprofile main -level 2.0 -crf 28 -maxrate 256 -bufsize 512 -ab 64 -vol 200 -ac 1 -ar 44100 -ss 00:00:05 -t 10",
         " -vcodec hevc -vtag hvc1 -acodec aac -movflags faststart -b 512 -s 640x360 -fpsmax 30 -aspect 16:9 -vprofile main -level 2.1 -crf 28 -maxrate 512 -bufsize 1024 -ab 80 -vol 200 -ac 2 -ar 44100 -ss 00:00:05 -t 10",
         " -vcodec hevc -vtag hvc1 -acodec aac -movflags faststart -b 1024 -s 854x480 -fpsmax 30 -aspect 16:9 -vprofile main -level 3.0 -crf 27 -maxrate 1024 -bufsize 2048 -ab 128 -vol 200 -ac 2 -ar 44100 -ss 00:00:05 -t 10",
         " -vcodec hevc -vtag hvc1 -acodec aac -movflags faststart -b 2000 -s 1280x720 -fpsmax 30 -aspect 16:9 -vprofile main -level 3.1 -crf 26 -maxrate 2000 -bufsize 4000 -ab 160 -vol 200 -ac 2 -ar 48000 -ss 00:00:05 -t 10",
         " -vcodec hevc -vtag hvc1 -acodec aac -movflags faststart -b 4000 -s 1920x1080 -fpsmax 30 -aspect 16:9 -vprofile main -level 4.0 -crf 27 -maxrate 4000 -bufsize 8000 -ab 192 -vol 200 -ac 2 -ar 48000 -ss 00:00:05 -t 10"},
        {" -acodec aac -vn -movflags faststart -ab 64 -vol 200 -ac 1 -ar 44100 -ss 00:00:05 -t 10",
         " -acodec aac -vn -movflags faststart -ab 80 -vol 200 -ac 2 -ar 44100 -ss 00:00:05 -t 10",
         " -acodec aac -vn -movflags faststart -ab 128 -vol 200 -ac 2 -ar 44100 -ss 00:00:05 -t 10",
         " -acodec aac -vn -movflags faststart -ab 160 -vol 200 -ac 2 -ar 48000 -ss 00:00:05 -t 10",
         " -acodec aac -vn -movflags faststart -ab 192 -vol 200 -ac 2 -ar 48000 -ss 00:00:05 -t 10"}
    };
    // Holds one entry per type at Normal for the 40 s trim under a 1 MB limit. 8 × 1048576 bytes
    // over 40 s is 209715 bit/s, or 204.8 in units of 1024. Where both rates come down they add to
    // 197 (128 + 69, 132 + 65). The limit reaches the encoder as -sizelimit 1048576, and the H.264
    // and H.265 lines also carry -pass 2.
    const char *const limited[] = {
        " -vcodec mpeg4 -acodec aac -b 128 -s 160x120 -r 15 -aspect 4:3 -ab 69 -vol 200 -ac 2 -ar 44100 -f 3gp -sizelimit 1048576 -ss 00:01:00 -t 40",
        " -acodec amr_nb -s 160x120 -b 128 -ab 128 -vol 200 -ac 1 -ar 8000 -f 3gp -sizelimit 1048576 -ss 00:01:00 -t 40",
        " -vcodec mpeg4 -acodec aac -b 128 -s 160x120 -r 15 -aspect 4:3 -ab 69 -vol 200 -ac 2 -ar 44100 -f 3g2 -sizelimit 1048576 -ss 00:01:00 -t 40",
        " -acodec amr_nb -s 160x120 -b 128 -ab 128 -vol 200 -ac 1 -ar 8000 -f 3g2 -sizelimit 1048576 -ss 00:01:00 -t 40",
        " -vcodec mpeg4 -acodec aac -b 128 -s 160x120 -r 15 -aspect 4:3 -ab 69 -vol 200 -ac 2 -ar 44100 -sizelimit 1048576 -ss 00:01:00 -t 40",
        " -acodec amr_nb -s 160x120 -b 128 -ab 128 -vol 200 -ac 1 -ar 8000 -sizelimit 1048576 -ss 00:01:00 -t 40",
        " -acodec aac -vn -ab 128 -vol 200 -ac 2 -ar 44100 -sizelimit 1048576 -ss 00:01:00 -t 40",
        " -acodec mp3 -vn -ab 128 -vol 200 -ac 2 -ar 44100 -sizelimit 1048576 -ss 00:01:00 -t 40",
        " -vcodec h264 -acodec aac -movflags faststart -b 132 -s 854x480 -fpsmax 30 -aspect 16:9 -vprofile high -level 3.1 -maxrate 198 -bufsize 264 -pass 2 -ab 65 -vol 200 -ac 2 -ar 44100 -sizelimit 1048576 -ss 00:01:00 -t 40",
        " -vcodec hevc -vtag hvc1 -acodec aac -movflags faststart -b 132 -s 854x480 -fpsmax 30 -aspect 16:9 -vprofile main -level 3.0 -maxrate 198 -bufsize 264 -pass 2 -ab 65 -vol 200 -ac 2 -ar 44100 -sizelimit 1048576 -ss 00:01:00 -t 40",
        " -acodec aac -vn -movflags faststart -ab 128 -vol 200 -ac 2 -ar 44100 -sizelimit 1048576 -ss 00:01:00 -t 40"
    };
    // The first row is a 10 s trim used for every level. The second is a 40 s trim (1:00 to 1:40)
    // used for the size-limited lines.
    addRow("/v/clip.avi", "00:00:05", "00:00:15");
    addRow("/v/long.avi", "00:01:00", "00:01:40");
    // Builds one line and returns what stands between the quoted input and the last ' "', where
    // the quoted output path begins. The claim is released, so every call yields the bare output
    // name.
    const auto arguments = [&](int type, int level, const QString &source = "/v/clip.avi") {
        const QString head = m_appDir + "tcore -y -i \"" + source + '"';
        choose(type, level);
        const QString line = m_proc.jobs.Build(source);
        m_proc.jobs.ClaimedOutput.Release();
        EXPECT_TRUE(line.startsWith(head)) << line.toStdString();
        return line.mid(head.size(), line.lastIndexOf(" \"") - head.size()).toStdString();
    };
    // Types from kCopyOutputType on are left out; ALosslessCutKeepsTheSourcesKindAndTakesNoOptions
    // covers copying.
    for (int type = 0; type < ConfigInfo::kCopyOutputType; ++type) {
        for (int level = 0; level < ConfigInfo::kQualityCount; ++level)
            EXPECT_EQ(arguments(type, level), levels[type][level]) << type << " " << level;
    }
    // Forty seconds in 1 MB: the bitrates come down to fit.
    m_proc.jobs.SizeLimitMB = 1;
    for (int type = 0; type < ConfigInfo::kCopyOutputType; ++type)
        EXPECT_EQ(arguments(type, 2, "/v/long.avi"), limited[type]) << type;
    // The limit is reset so the user-settings build below runs without one.
    m_proc.jobs.SizeLimitMB = 0;

    // Settings of the user's own: the lists as they stand, no level chosen.
    choose(ConfigInfo::kH264OutputType, 2);
    // An index of -1 shows no level, so the line is made from the list selections set here
    // (640x480, 256, 25, 4:3) beside whatever the Normal choice left in the other lists.
    m_proc.optionLists.profile().setSelectedIndex(-1);
    m_proc.optionLists.videoSize().setSelectedIndex(8);    // 640x480
    m_proc.optionLists.videoBitrate().setSelectedIndex(3); // 256
    m_proc.optionLists.frameRate().setSelectedIndex(3);    // 25
    m_proc.optionLists.aspectRatio().setSelectedIndex(0);  // 4:3
    const QString line = m_proc.jobs.Build("/v/clip.avi");
    m_proc.jobs.ClaimedOutput.Release();
    EXPECT_EQ(line, m_appDir +
                        "tcore -y -i \"/v/clip.avi\" -vcodec h264 -acodec aac -movflags faststart "
                        "-b 256 -s 640x480 -r 25 -aspect 4:3 -vprofile baseline -level 3.0 -crf 23 "
                        "-maxrate 256 -bufsize 512 -ab 128 -vol 200 -ac 2 -ar 44100 -ss 00:00:05 "
                        "-t 10 \"" +
                        m_outDir + "/clip.mp4\"");
}

// The lossless cut copies the source's streams into a file of its container family (MP4
// files with their index in front), Matroska for the others, RealMedia included, which
// tcore reads itself; no option list, level or size limit reaches its command line.
TEST_F(ConvertParameterTest, ALosslessCutKeepsTheSourcesKindAndTakesNoOptions)
{
    // MP4, M4A, MOV, Matroska, WebM and MP3 sources keep their extension, in lower case, while AVI
    // and RealMedia sources become .mkv. Only MP4-family outputs get -movflags faststart after the
    // cut.
    const struct
    {
        const char *source;
        const char *tail; // after the cut
        const char *output;
    } cases[] = {
        {"/v/phone.MP4", " -movflags faststart", "phone.mp4"},
        {"/v/talk.m4a", " -movflags faststart", "talk.m4a"},
        {"/v/clip.mov", " -movflags faststart", "clip.mov"},
        {"/v/film.mkv", "", "film.mkv"},
        {"/v/web.webm", "", "web.webm"},
        {"/v/song.mp3", "", "song.mp3"},
        {"/v/old.avi", "", "old.mkv"},
        {"/v/show.rmvb", "", "show.mkv"},
    };
    choose(ConfigInfo::kCopyOutputType);
    // Choosing the copy type turns the level list off.
    EXPECT_FALSE(m_proc.optionLists.profile().isEnabled());
    // A 5 MB limit is set here, yet it must not show up as -sizelimit or as lowered rates.
    m_proc.jobs.SizeLimitMB = 5;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.source);
        m_proc.sources.clear();
        addRow(c.source, "00:00:03", "00:00:07");
        const QString line = m_proc.jobs.Build(c.source);
        m_proc.jobs.ClaimedOutput.Release();
        // The 3 s to 7 s trim gives -t 4. Every source, RealMedia included, goes to tcore with its
        // own path and no script.
        EXPECT_EQ(line.toStdString(),
                  (m_appDir + "tcore -y -i \"" + c.source +
                   "\" -vcodec copy -acodec copy -ss 00:00:03 -t 4" + c.tail + " \"" + m_outDir +
                   "/" + c.output + '"')
                      .toStdString());
    }
}

// A cut that ends where the source ends gives the encoder no length, so the last fraction
// of a second is converted too; a source under a second is one. Other trims keep their whole
// seconds.
TEST_F(ConvertParameterTest, ACutToTheSourcesEndGivesNoLength)
{
    struct Case
    {
        const char *start, *end, *duration;
        qint64 durationMs;
        const char *cut, *seconds;
        double length;
    };
    // The columns are start, end, shown duration, exact length in ms, expected cut, CutSeconds and
    // CutLength. With 11260 ms known and the end at the shown 00:00:11, -t is dropped and
    // CutLength takes the exact rest: from 00:00:05 that is 11.26 - 5 = 6.26, while CutSeconds
    // shows the whole 6. From 00:00:11, the 0.26 s left still counts as "1" second.
    const Case cases[] = {
        {"00:00:00", "00:00:11", "00:00:11", 11260, " -ss 00:00:00", "11", 11.26},
        {"00:00:05", "00:00:11", "00:00:11", 11260, " -ss 00:00:05", "6", 6.26},
        {"00:00:11", "00:00:11", "00:00:11", 11260, " -ss 00:00:11", "1", 0.26},
        {"00:00:00", "00:00:01", "00:00:01", 900, " -ss 00:00:00", "1", 0.9},
        {"00:00:00", "00:00:10", "00:00:11", 11260, " -ss 00:00:00 -t 10", "10", 10},
        // A restored row does not know its exact length: the encoder finds the end.
        {"00:00:00", "00:00:11", "00:00:11", 0, " -ss 00:00:00", "11", 11},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.start) + "-" + c.end + " of " + std::to_string(c.durationMs));
        m_proc.sources.clear();
        // Clearing leaves this case's row as the only match.
        addRow("/v/clip.avi", c.start, c.end, c.duration, c.durationMs);
        const QString line = m_proc.jobs.Build("/v/clip.avi");
        m_proc.jobs.ClaimedOutput.Release();
        EXPECT_EQ(m_proc.jobs.Job.CutArg, c.cut);
        EXPECT_TRUE(line.endsWith(QString(c.cut) + " \"" + m_outDir + "/clip.3gp\""))
            << line.toStdString();
        EXPECT_EQ(m_proc.jobs.CutSeconds, c.seconds);
        EXPECT_DOUBLE_EQ(m_proc.jobs.CutLength, c.length);
    }
}

TEST_F(ConvertParameterTest, CutOptionsComeFromTheLastMatchingRow)
{
    struct Case
    {
        const char *start;
        const char *end;
        const char *cut;
    };
    // A cut of 0 seconds or less is refused before anything is claimed, naming the cut.
    const Case cases[] = {
        {"00:00:00", "00:00:00", " -ss 00:00:00 -t 0"},
        {"00:01:00", "00:00:30", " -ss 00:01:00 -t -30"},
        {"", "00:00:30", ""},                        // no start: no cut options
        {"00:00:10", "1:2", " -ss 00:00:10 -t -10"}, // a time not of three parts counts 0
        {"100:00:00", "100:00:01", " -ss 100:00:00 -t 1"},
    };
    for (const Case &c : cases) {
        m_proc.sources.clear();
        addRow("/v/clip.avi", c.start, c.end);
        // Refusal is read from the expected cut: a -t of 0 or below means Build must throw
        // JobRefused. "1:2" counts as 0, so 0 - 10 gives -10. An empty start gives no cut options
        // and is not refused, and a 100-hour start is accepted with -t 1.
        const bool empty = QString(c.cut).contains(" -t 0") || QString(c.cut).contains(" -t -");
        try {
            m_proc.jobs.Build("/v/clip.avi");
            EXPECT_FALSE(empty) << c.start << " " << c.end;
        } catch (const JobRefused &refused) {
            EXPECT_TRUE(empty) << c.start << " " << c.end;
            EXPECT_EQ(refused.Reason(), QString("its cut from %1 to %2 holds nothing to convert; "
                                                "set the end after the start")
                                            .arg(c.start, c.end));
            // The refusal comes before any name is claimed, so none is held.
            EXPECT_FALSE(m_proc.jobs.ClaimedOutput.IsHeld());
        }
        // This is called on both paths; after a successful build it frees clip.3gp for the next
        // case.
        m_proc.jobs.ClaimedOutput.Release();
        // Build has filled CutArg even when it then refused the job.
        EXPECT_EQ(m_proc.jobs.Job.CutArg, c.cut) << c.start << " " << c.end;
    }
    // No build writes the output file itself.
    EXPECT_FALSE(QFileInfo::exists(m_outDir + "/clip.3gp")) << "every job gave its name back";

    // Names that differ by letter case are two files, and the same file added twice keeps
    // two cuts: each job takes the cut of its own row.
    m_proc.sources.clear();
    // There are three rows: Clip.avi from 0 to 30 s, then clip.avi from 0 to 2 s and from 5 to 9
    // s. The letter case keeps Clip.avi apart from the two clip.avi rows.
    addRow("/v/Clip.avi", "00:00:00", "00:00:30");
    addRow("/v/clip.avi", "00:00:00", "00:00:02");
    addRow("/v/clip.avi", "00:00:05", "00:00:09");
    const struct
    {
        const char *source;
        int row;
        const char *start, *seconds;
    } own[] = {
        {"/v/Clip.avi", 0, "00:00:00", "30"},
        {"/v/clip.avi", 1, "00:00:00", "2"},
        {"/v/clip.avi", 2, "00:00:05", "4"},
        {"/v/Clip.avi", -1, "00:00:00", "30"}, // no row given: the last of that very name
        {"/v/clip.avi", -1, "00:00:05", "4"},
    };
    // A row index picks that row's cut. An index of -1 picks the last row with exactly that name,
    // so clip.avi gets 00:00:05 and 9 - 5 = 4 seconds.
    for (const auto &c : own) {
        m_proc.jobs.Build(c.source, c.row);
        EXPECT_EQ(m_proc.jobs.CutStart, c.start) << c.source << " row " << c.row;
        EXPECT_EQ(m_proc.jobs.CutSeconds, c.seconds) << c.source << " row " << c.row;
    }

    // No row at all: no cut.
    EXPECT_EQ(m_proc.jobs.CutStartOf("/v/none.avi"), "");
    // A path with no row yields empty strings for both the start and the seconds.
    EXPECT_EQ(m_proc.jobs.CutSecondsOf("/v/none.avi"), "");
}

TEST_F(ConvertParameterTest, NonNumericTimeRaisesAnError)
{
    // The middle field "aa" is not a number, so Build throws; any std::exception type satisfies
    // the check.
    addRow("/v/clip.avi", "00:aa:00", "00:01:00");
    EXPECT_THROW(m_proc.jobs.Build("/v/clip.avi"), std::exception);
}

TEST_F(ConvertParameterTest, RealMediaIsRecognisedByItsExactExtension)
{
    // Only the exact lower-case extensions .rm and .rmvb send a source to mcore. .RM, and a name
    // that merely contains .rmvb before another extension, go to tcore.
    const struct
    {
        const char *source;
        const char *encoder;
    } cases[] = {
        {"/v/movie.rm", "mcore"},
        {"/v/movie.rmvb", "mcore"},
        {"/v/movie.RM", "tcore"},
        {"/v/movie.rmvb.avi", "tcore"},
    };
    // Rows pile up between cases. The script is rewritten only by mcore jobs, so after the two
    // tcore builds it still names movie.rmvb, the last RealMedia source.
    for (const auto &c : cases) {
        addRow(c.source, "00:00:00", "00:00:10");
        m_proc.jobs.Build(c.source);
        EXPECT_EQ(m_proc.jobs.Job.EncoderFile, m_appDir + c.encoder) << c.source;
        // The script names the latest source that reads through it.
        if (QLatin1String(c.encoder) == QLatin1String("mcore"))
            EXPECT_EQ(script(), QString("DirectShowSource(\"%1\", fps=29.9700898503294, "
                                        "convertfps=true)\r\n")
                                    .arg(c.source)
                                    .toUtf8());
        else
            EXPECT_EQ(script(), "DirectShowSource(\"/v/movie.rmvb\", fps=29.9700898503294, "
                                "convertfps=true)\r\n");
    }
}

TEST_F(ConvertParameterTest, FragmentsFallBackToTheirDefaults)
{
    // An empty list is read at index -1 and a list with one blank entry at index 0; both must give
    // the same defaults.
    OptionListModel empty;
    OptionListModel blankEntry;
    blankEntry.addItem("");
    for (const OptionListModel *list : {&empty, &blankEntry}) {
        const int index = list == &empty ? -1 : 0;
        EXPECT_EQ(EncoderArguments::VideoBitrate(*list, index), " -b 512");
        EXPECT_EQ(EncoderArguments::VideoSize(*list, index), " -s 320x240");
        EXPECT_EQ(EncoderArguments::FrameRate(*list, index), " -r 25");
        EXPECT_EQ(EncoderArguments::Aspect(*list, index), " -aspect 4:3");
        EXPECT_EQ(EncoderArguments::AudioBitrate(*list, index), " -ab 64");
        // The volume fragment falls back to a single blank rather than to an option.
        EXPECT_EQ(EncoderArguments::Volume(*list, index), " ");
        EXPECT_EQ(EncoderArguments::Channels(*list, index), " -ac 2");
        EXPECT_EQ(EncoderArguments::SampleRate(*list, index), " -ar 44100");
    }
    // kOutputTypeCount lies past the last type and gets the xvid and mp3 fallback. Type 4 has no
    // format option, type 0 gets -f 3gp, and -1 gets the .avi extension.
    EXPECT_EQ(EncoderArguments::Codec(ConfigInfo::kOutputTypeCount), " -vcodec xvid -acodec mp3");
    EXPECT_EQ(EncoderArguments::Format(ConfigInfo::kOutputTypeCount), "");
    EXPECT_EQ(EncoderArguments::Format(4), ""); // "none"
    EXPECT_EQ(EncoderArguments::Format(0), " -f 3gp");
    EXPECT_EQ(EncoderArguments::OutputExtension(-1), ".avi");

    // With the volume list showing no selection two blanks stand in the command line.
    m_proc.optionLists.volumeGain().setSelectedIndex(-1);
    addRow("/v/clip.avi", "00:00:00", "00:00:10");
    // With no volume selected, " -ab 128", then " ", then " -ac 2" leave two blanks between the
    // two options.
    EXPECT_TRUE(m_proc.jobs.Build("/v/clip.avi").contains(" -ab 128  -ac 2 "));
}

TEST_F(ConvertParameterTest, AnyFileNameReachesTheEncoderUnchanged)
{
    // These names hold quotes, backslashes before quotes, double blanks, a tab and non-ASCII
    // letters. The last name ends in .rm, so it goes through mcore and the script.
    const QString weird[] = {
        R"(/v/say "hi".avi)",         R"(/v/back\slash.avi)",
        R"(/v/end\\"q\".avi)",        QString::fromUtf8("/v/Übergröße  日本語.avi"),
        "/v/two  blanks\tand tab.rm",
    };
    // The fixture's program folder has no encoder files, so empty ones are made at both paths
    // before any line is split.
    const QString tcore = m_appDir + "tcore";
    const QString mcore = m_appDir + "mcore";
    for (const QString *path : {&tcore, &mcore}) {
        QFile file(*path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    for (const QString &source : weird) {
        addRow(source, "00:00:00", "00:00:10");
        const QString line = m_proc.jobs.Build(source);
        const ConversionJob &job = m_proc.jobs.Job;
        // Split reads the line back into a program and its arguments. Argument 2, after -y and -i,
        // must equal the job's input, and the last argument the full output path, so each name
        // survives quoting unchanged.
        const auto split = CommandLineSplitter::Split(line, job.EncoderFile);
        EXPECT_TRUE(split.ok);
        EXPECT_EQ(split.program, job.EncoderFile);
        ASSERT_GE(split.arguments.size(), 4) << line.toStdString();
        EXPECT_EQ(split.arguments.at(2), job.InputFile);
        EXPECT_EQ(split.arguments.last(), job.OutputDir + job.OutputBaseName + job.OutputExt);
    }
    // The output name keeps the source's own base name.
    EXPECT_EQ(m_proc.jobs.Job.OutputBaseName, "two  blanks\tand tab");
}

TEST_F(ConvertParameterTest, OutputFolderIsCreatedAndLogged)
{
    // The output folder text ends in '/' and names two levels that do not exist yet. Build makes
    // both and keeps the path as given in OutputDir.
    addRow("/v/clip.avi", "00:00:00", "00:00:10");
    m_proc.settings.outputFolder().setText(m_outDir + "/deeper/still/");
    m_proc.jobs.Build("/v/clip.avi");
    EXPECT_TRUE(QFileInfo(m_outDir + "/deeper/still").isDir());
    EXPECT_EQ(m_proc.jobs.Job.OutputDir, m_outDir + "/deeper/still/");

    // A file where the folder should be: only logged; the job is built all the same.
    QFile blocker(m_dir.path() + "/blocked");
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    // A plain file stands where the folder should be, so the folder cannot be made. Build only
    // logs the error and still builds a line into that path.
    m_proc.settings.outputFolder().setText(m_dir.path() + "/blocked");
    const QString line = m_proc.jobs.Build("/v/clip.avi");
    EXPECT_TRUE(line.endsWith(" \"" + m_dir.path() + "/blocked/clip.3gp\""));

    // Both messages give the folder with a trailing '/'; in the second it is added to a path that
    // was set without one.
    EXPECT_EQ(logMessages(),
              (QStringList{"Output directory " + m_outDir + "/deeper/still/",
                           "Output directory error. ->" + m_dir.path() + "/blocked/"}));
}

TEST_F(ConvertParameterTest, UnwritableScriptEndsTheJobWithAnError)
{
    // The run folder lies outside m_dir and belongs to the running program, so the directory put
    // in the script's place is removed at the end to let later scripts be written.
    const QString script = ProgramRunFolder::Path() + "VideoFile.avs";
    QFile::remove(script);
    // mkpath puts a directory where the script file goes, so opening it for writing fails.
    ASSERT_TRUE(QDir().mkpath(script)); // a folder in the script's place
    addRow("/v/clip.rm", "00:00:00", "00:00:10");
    try {
        m_proc.jobs.Build("/v/clip.rm");
        FAIL() << "no error raised";
    } catch (const EInOutError &error) {
        // The message must begin with the script path in quotes; what follows is not checked.
        EXPECT_TRUE(QString::fromUtf8(error.what())
                        .startsWith("Cannot create file \"" + script + "\". "))
            << error.what();
    }
    QDir(script).removeRecursively();
}

TEST_F(ConvertParameterTest, ARunFolderRemovedByACleanerIsMadeAgain)
{
    // The first build makes the run folder. Removing it whole is what a cleaner of temporary space
    // would do.
    addRow("/v/clip.rm", "00:00:00", "00:00:10");
    m_proc.jobs.Build("/v/clip.rm");
    m_proc.jobs.ClaimedOutput.Release();
    ASSERT_TRUE(QDir(ProgramRunFolder::Path()).removeRecursively());
    // The next job of the same program writes its script as if nothing had happened.
    const QString line = m_proc.jobs.Build("/v/clip.rm");
    EXPECT_TRUE(line.contains("\"" + ProgramRunFolder::Path() + "VideoFile.avs\"")) << line.toStdString();
    EXPECT_EQ(script(), "DirectShowSource(\"/v/clip.rm\", fps=29.9700898503294, convertfps=true)\r\n");
    // The folder that is made again is still open to its owner only.
    EXPECT_EQ(QFileInfo(ProgramRunFolder::Path()).permissions() & 0x0077, 0);
}
