// The "Output Size" column and the status line's total: how they follow the output type,
// the profile, the cut and the ticks, and how close the estimate comes to what the encoder
// really writes (clipwright-cli and tcore on a generated clip).
#include "conversion/OutputSizeEstimate.h"
#include "profiles/ConfigInfo.h"
#include "platform/AppPaths.h"
#include "shell/ProgramParts.h"
#include "sources/OutputSizeColumn.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class OutputSizeTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QLocale::setDefault(QLocale::c());
        QDir(m_dir.path()).mkdir("Config");
        m_proc.jobs.ProgramDir = m_dir.path() + '/';
        AppPaths::SetCurrent(AppPaths::Portable(m_proc.jobs.ProgramDir));
        m_proc.outputOptions.FillAll();
        m_proc.settings.Load();
        m_proc.outputOptions.ApplyProfile();
    }

    void choose(int type, int quality)
    {
        OptionLists &boxes = m_proc.optionLists;
        boxes.outputType().setSelectedIndex(type);
        boxes.profile().setSelectedIndex(quality);
        m_proc.outputOptions.ApplyProfile();
    }

    SourceListModel &rows() { return m_proc.sources; }

    void addRow(const QString &path, const QString &cut)
    {
        rows().appendRow(SourceRow::ForNewSource(path, "1 MB", cut));
    }

    QTemporaryDir m_dir;
    ProgramParts m_proc;
};

} // namespace

TEST_F(OutputSizeTest, ColumnAndTotalFollowTypeProfileCutAndTicks)
{
    addRow("/v/a.avi", "00:01:00");
    OutputSizeColumn column(rows(), m_proc.optionLists);
    QSignalSpy totals(&column, &OutputSizeColumn::totalTextChanged);
    addRow("/v/b.avi", "00:02:00");

    // MP3 Superb: 224 kbit/s, 28000 bytes a second and a little for the tags.
    choose(7, 4);
    EXPECT_EQ(rows().cell(0, SourceRow::kOutputSizeColumn), "1.6 MB");
    EXPECT_EQ(rows().cell(1, SourceRow::kOutputSizeColumn), "3.2 MB");
    EXPECT_EQ(column.totalText(), "2 files, about 5 MB");

    // H.264 Superb: at most 6000 kbit/s of pictures (constant quality under that cap) and
    // 192 of sound.
    choose(ConfigInfo::kH264OutputType, 4);
    EXPECT_EQ(rows().cell(0, SourceRow::kOutputSizeColumn), "up to 44.32 MB");
    EXPECT_EQ(column.totalText(), "2 files, up to 133 MB");

    // A shorter cut, an unticked row, an empty cut.
    rows().setCell(0, SourceRow::kCutColumn, "00:00:30");
    EXPECT_EQ(rows().cell(0, SourceRow::kOutputSizeColumn), "up to 22.16 MB");
    rows().setCell(1, SourceRow::kTickColumn, "False");
    EXPECT_EQ(column.totalText(), "1 file, up to 22 MB");
    rows().setCell(0, SourceRow::kCutColumn, "00:00:00");
    EXPECT_EQ(rows().cell(0, SourceRow::kOutputSizeColumn), "");
    EXPECT_EQ(column.totalText(), "1 file, up to 0 KB");
    rows().clear();
    EXPECT_EQ(column.totalText(), "");
    EXPECT_GE(totals.count(), 5);
}

TEST_F(OutputSizeTest, TheSizeLimitCapsTheEstimate)
{
    addRow("/v/a.avi", "00:10:00");
    addRow("/v/b.avi", "00:00:10");
    OutputSizeColumn column(rows(), m_proc.optionLists);
    choose(ConfigInfo::kH264OutputType, 4);
    // Two passes aim at the limit: an estimate, not a bound.
    column.setSizeLimitMB(25);
    EXPECT_EQ(rows().cell(0, SourceRow::kOutputSizeColumn), "25 MB");
    EXPECT_EQ(rows().cell(1, SourceRow::kOutputSizeColumn), "7.38 MB"); // below the limit
    column.setSizeLimitMB(0);
    EXPECT_EQ(rows().cell(0, SourceRow::kOutputSizeColumn), "up to 443.21 MB");
}

// The sound types write a constant bitrate, so the estimate must come within 10% of the real
// size at every level; measured on 20 s of a 30 s clip.
// A source without what the type writes (an MP3 for H.264, a silent clip for MP3) is marked
// as such and left out of the total; the mark goes with a type that fits it.
TEST_F(OutputSizeTest, SourcesThatCannotBeConvertedAreMarkedAndNotCounted)
{
    addRow("/v/both.avi", "00:01:00");
    SourceRow song = SourceRow::ForNewSource("/v/song.mp3", "1 MB", "00:01:00");
    song.hasPictures = false;
    rows().appendRow(song);
    SourceRow silent = SourceRow::ForNewSource("/v/silent.mp4", "1 MB", "00:01:00");
    silent.hasSound = false;
    rows().appendRow(silent);
    OutputSizeColumn column(rows(), m_proc.optionLists);

    const struct
    {
        int type;
        QStringList cells;
        QString total;
    } cases[] = {
        {ConfigInfo::kH264OutputType, {"up to 44.32 MB", "No video in it", "up to 44.32 MB"},
         "2 files, up to 89 MB"},
        {7, {"1.6 MB", "1.6 MB", "No sound in it"}, "2 files, about 3 MB"},
        {ConfigInfo::kAmrOutputType, {"", "", "No sound in it"}, ""},
    };
    for (const auto &c : cases) {
        choose(c.type, 4);
        SCOPED_TRACE(c.type);
        for (int i = 0; i < 3; ++i) {
            const QString cell = rows().cell(i, SourceRow::kOutputSizeColumn);
            if (!c.cells[i].isEmpty())
                EXPECT_EQ(cell, c.cells[i]) << i;
            else
                EXPECT_FALSE(cell.contains("in it")) << i;
        }
        if (!c.total.isEmpty())
            EXPECT_EQ(column.totalText(), c.total);
        else
            EXPECT_TRUE(column.totalText().startsWith("2 files"));
    }
    // The word can be read whole where the column cuts it.
    EXPECT_EQ(rows().data(rows().index(2, SourceRow::kOutputSizeColumn), Qt::ToolTipRole).toString(),
              "No sound in it");
}

// A lossless cut holds the source's own packets: its share of the source for the cut, the
// same whatever the limit, and nothing for a row that does not know its size.
TEST_F(OutputSizeTest, ALosslessCutIsTheSourcesShare)
{
    SourceRow known = SourceRow::ForNewSource("/v/phone.mp4", "10 MB", "00:01:40", 100000);
    known.sizeBytes = 10 * 1048576;
    known.setCell(SourceRow::kCutColumn, "00:00:30");
    rows().appendRow(known);
    addRow("/v/restored.mp4", "00:00:30");
    OutputSizeColumn column(rows(), m_proc.optionLists);
    column.setSizeLimitMB(1);
    choose(ConfigInfo::kCopyOutputType, 2);
    EXPECT_EQ(rows().cell(0, SourceRow::kOutputSizeColumn), "3 MB");
    EXPECT_EQ(rows().cell(1, SourceRow::kOutputSizeColumn), "");
    EXPECT_EQ(column.totalText(), "2 files, about 3 MB");
}

// A source that already is what the type and level write is copied: its estimate is its
// cut's share of its bytes, unless copying is turned off.
TEST_F(OutputSizeTest, ASourceThatAlreadyFitsIsItsShare)
{
    SourceRow phone = SourceRow::ForNewSource("/v/phone.mp4", "10 MB", "00:01:40", 100000);
    phone.sizeBytes = 10 * 1048576;
    phone.setCell(SourceRow::kCutColumn, "00:00:30");
    phone.facts.pictures = {"h264", "High", 31, 1280, 720, 30.0, 800000};
    phone.facts.sound = {"aac", 48000, 2, 128000};
    rows().appendRow(phone);
    OutputSizeColumn column(rows(), m_proc.optionLists);
    choose(ConfigInfo::kH264OutputType, 3); // Excellent: 720p, up to 3000 kbit/s
    EXPECT_EQ(rows().cell(0, SourceRow::kOutputSizeColumn), "3 MB");
    choose(ConfigInfo::kH264OutputType, 2); // Normal: 854x480, so it is converted
    const QString converted = rows().cell(0, SourceRow::kOutputSizeColumn);
    EXPECT_NE(converted, "3 MB");
    choose(ConfigInfo::kH264OutputType, 3);
    column.setCopyFittingStreams(false);
    const QString convertedExcellent = rows().cell(0, SourceRow::kOutputSizeColumn);
    EXPECT_NE(convertedExcellent, "3 MB");
    column.setCopyFittingStreams(true);
    // Pictures beyond the cap are converted; the sound, copied, counts at its own bitrate.
    SourceRow fast = rows().row(0);
    fast.facts.pictures.bitrate = 8000000;
    fast.facts.sound = {"aac", 48000, 1, 24000};
    fast.setCell(SourceRow::kCutColumn, "00:01:40");
    rows().clear();
    rows().appendRow(fast);
    const int h264 = ConfigInfo::kH264OutputType;
    const bool bound = OutputSizeEstimate::IsUpperBound(h264, false);
    const QString copiedSound =
        OutputSizeEstimate::RowText(OutputSizeEstimate::Bytes(m_proc.optionLists, h264, 100, 24000), bound);
    EXPECT_EQ(rows().cell(0, SourceRow::kOutputSizeColumn), copiedSound);
    EXPECT_NE(copiedSound,
              OutputSizeEstimate::RowText(OutputSizeEstimate::Bytes(m_proc.optionLists, h264, 100), bound));
}

TEST_F(OutputSizeTest, EstimateMeetsTheRealSizeOfTheSoundTypes)
{
    const QString clip = m_dir.path() + "/clip.mp4";
    ASSERT_EQ(QProcess::execute("ffmpeg", {"-v", "error", "-y", "-f", "lavfi", "-i",
                                           "testsrc=size=320x240:rate=25:duration=30", "-f",
                                           "lavfi", "-i", "anoisesrc=d=30:c=pink:r=48000:a=0.3",
                                           "-ac", "2", "-c:v", "mpeg4", "-c:a", "aac", clip}),
              0);
    const QString cli = qEnvironmentVariable("CLIPWRIGHT_APP_DIR") + "/clipwright-cli";
    const QStringList levels = {"low", "acceptable", "normal", "excellent", "superb"};
    const struct
    {
        const char *name;
        int type;
    } types[] = {{"amr", 5}, {"aac", 6}, {"mp3", 7}, {"m4a", ConfigInfo::kM4aOutputType}};
    for (const auto &t : types) {
        for (int q = 0; q < levels.size(); q += 2) {
            SCOPED_TRACE(std::string(t.name) + " " + levels[q].toStdString());
            const QString out = m_dir.path() + "/out/" + t.name + levels[q];
            QProcess run;
            // Converted, as the estimate assumes: the source's AAC would fit some levels as it is.
            run.start(cli, {"--always-convert", "-t", t.name, "-q", levels[q], "-o", out, "--end", "20", clip});
            ASSERT_TRUE(run.waitForFinished(120000));
            ASSERT_EQ(run.exitCode(), 0) << run.readAllStandardError().toStdString();
            const QFileInfoList files = QDir(out).entryInfoList(QDir::Files);
            ASSERT_EQ(files.size(), 1);

            choose(t.type, q);
            const double estimate = double(OutputSizeEstimate::Bytes(m_proc.optionLists, t.type, 20));
            EXPECT_NEAR(double(files.first().size()), estimate, estimate * 0.10);
        }
    }
}
