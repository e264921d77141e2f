// Every second and every pixel of the source, through clipwright-cli, the real encoder and
// generated clips checked with ffprobe and ffmpeg: whole files to their last frame and
// sample, today's types keeping the source's shape, colours, channels and rate, sound held
// below -1 dBTP, and a cut-off download converted as far as it goes with a warning.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>

namespace {

struct ToolRun
{
    int exitCode = -1;
    QString out;
    QString err;
};

ToolRun runTool(const QString &program, const QStringList &args)
{
    QProcess process;
    process.start(program, args);
    process.waitForFinished(300000);
    ToolRun run;
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

QByteArray toolBytes(const QString &program, const QStringList &args)
{
    QProcess process;
    process.start(program, args);
    process.waitForFinished(300000);
    return process.readAllStandardOutput();
}

// ffprobe's key=value entries of one stream ("v:0", "a:0") or of the format ("format").
QMap<QString, QString> probe(const QString &file, const QString &what)
{
    const QStringList args =
        what == "format"
            ? QStringList{"-v", "error", "-show_format", "-of", "default=noprint_wrappers=1", file}
            : QStringList{"-v", "error", "-select_streams", what, "-show_streams", "-of",
                          "default=noprint_wrappers=1", file};
    QMap<QString, QString> entries;
    for (const QString &line : runTool("ffprobe", args).out.split('\n')) {
        const qsizetype equals = line.indexOf('=');
        if (equals > 0)
            entries.insert(line.left(equals), line.mid(equals + 1).trimmed());
    }
    return entries;
}

class Fidelity : public ::testing::Test
{
protected:
    static inline QTemporaryDir *s_dir = nullptr;

    static QString appDir() { return s_dir->path() + "/Program/"; }
    static QString clip(const QString &name) { return s_dir->path() + "/clips/" + name; }

    static void ffmpeg(const QStringList &args)
    {
        const ToolRun run = runTool("ffmpeg", QStringList{"-v", "error", "-y"} + args);
        ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    }

    static void SetUpTestSuite()
    {
        s_dir = new QTemporaryDir;
        const QString built = qEnvironmentVariable("CLIPWRIGHT_APP_DIR") + "/";
        ASSERT_TRUE(QDir().mkpath(appDir() + "Config"));
        ASSERT_TRUE(QDir().mkpath(s_dir->path() + "/clips"));
        for (const char *name : {"clipwright-cli", "tcore", "mcore"})
            ASSERT_TRUE(QFile::copy(built + name, appDir() + name)) << name;
    }

    static void TearDownTestSuite()
    {
        delete s_dir;
        s_dir = nullptr;
    }

    // clipwright-cli with args, writing into the folder out.
    static ToolRun cli(const QStringList &args, const QString &out)
    {
        QDir(out).removeRecursively();
        return runTool(appDir() + "clipwright-cli", QStringList{"-o", out} + args);
    }

    // The one file clipwright-cli wrote into out.
    static QString written(const QString &out)
    {
        const QFileInfoList files = QDir(out).entryInfoList(QDir::Files);
        return files.size() == 1 ? files.first().filePath() : QString();
    }

    // The first picture of file as 8-bit RGB at width x height, its YCbCr read as its
    // colour description says, or as players read an untagged one (BT.709 from 720 lines).
    static QByteArray firstPictureRgb(const QString &file, int width, int height)
    {
        const QMap<QString, QString> v = probe(file, "v:0");
        QString matrix = v.value("color_space");
        if (matrix == "bt470bg")
            matrix = "bt470";
        if (matrix.isEmpty() || matrix == "unknown")
            matrix = v.value("height").toInt() >= 720 ? "bt709" : "bt601";
        const QString range = v.value("color_range") == "pc" ? "full" : "limited";
        return toolBytes("ffmpeg", {"-v", "error", "-i", file, "-frames:v", "1", "-vf",
                                    QString("scale=%1:%2:in_color_matrix=%3:in_range=%4,"
                                            "format=rgb24")
                                        .arg(width)
                                        .arg(height)
                                        .arg(matrix, range),
                                    "-f", "rawvideo", "-"});
    }
};

// A whole file ends with its last picture and its last sound, and a file under a second is a
// file; the length of each stream is within one picture and one sound frame of the source's.
TEST_F(Fidelity, WholeFilesKeepTheirLastFractionOfASecond)
{
    for (const double seconds : {0.9, 1.6, 11.26}) {
        const QString source = clip(QString("len%1.mp4").arg(seconds));
        ffmpeg({"-f", "lavfi", "-i", "testsrc2=size=160x120:rate=25", "-f", "lavfi", "-i",
                "sine=frequency=440:sample_rate=44100", "-t", QString::number(seconds), "-c:v",
                "libx264", "-preset", "ultrafast", "-c:a", "aac", "-shortest", source});
        for (const char *type : {"h264", "mp4"}) {
            SCOPED_TRACE(std::to_string(seconds) + " s into " + type);
            const QString out = s_dir->path() + "/lengths";
            const ToolRun run = cli({"-t", type, "-q", "normal", source}, out);
            ASSERT_EQ(run.exitCode, 0) << run.out.toStdString() << run.err.toStdString();
            const QString output = written(out);
            const QMap<QString, QString> v = probe(output, "v:0");
            const QMap<QString, QString> a = probe(output, "a:0");
            const QStringList rate = v.value("r_frame_rate").split('/');
            const double frame = rate.value(1).toDouble() / rate.value(0).toDouble();
            const double soundFrame = 1024.0 / a.value("sample_rate").toDouble();
            EXPECT_NEAR(v.value("duration").toDouble(), seconds, frame + 0.001);
            EXPECT_NEAR(a.value("duration").toDouble(), seconds, soundFrame + 0.001);
        }
    }
}

// Today's types keep a portrait picture portrait and a 4:3 one 4:3 inside each level's box
// (turned to match), never larger than the source, with square pixels, even sides and no
// black bars.
TEST_F(Fidelity, TodayTypesKeepTheSourceShapeInsideTheLevel)
{
    // A plain blue picture: any bar would show as black at the frame's edge.
    ffmpeg({"-f", "lavfi", "-i", "color=c=0x3070C0:size=720x1280:rate=10", "-t", "1", "-c:v",
            "libx264", "-preset", "ultrafast", clip("portrait.mp4")});
    ffmpeg({"-f", "lavfi", "-i", "color=c=0x3070C0:size=800x600:rate=10", "-t", "1", "-c:v",
            "libx264", "-preset", "ultrafast", clip("four by three.mp4")});
    const struct
    {
        const char *source;
        const char *level;
        int width, height;
    } cases[] = {
        {"portrait.mp4", "low", 180, 320},        {"portrait.mp4", "acceptable", 360, 640},
        {"portrait.mp4", "normal", 480, 854},     {"portrait.mp4", "excellent", 720, 1280},
        {"portrait.mp4", "superb", 720, 1280},    {"four by three.mp4", "low", 320, 240},
        {"four by three.mp4", "acceptable", 480, 360}, {"four by three.mp4", "normal", 640, 480},
        {"four by three.mp4", "excellent", 800, 600},  {"four by three.mp4", "superb", 800, 600},
    };
    for (const char *type : {"h264", "h265"}) {
        for (const auto &c : cases) {
            SCOPED_TRACE(std::string(c.source) + " into " + type + " " + c.level);
            const QString out = s_dir->path() + "/shapes";
            const ToolRun run = cli({"-t", type, "-q", c.level, clip(c.source)}, out);
            ASSERT_EQ(run.exitCode, 0) << run.out.toStdString() << run.err.toStdString();
            const QString output = written(out);
            const QMap<QString, QString> v = probe(output, "v:0");
            EXPECT_EQ(v.value("width").toInt(), c.width);
            EXPECT_EQ(v.value("height").toInt(), c.height);
            EXPECT_EQ(v.value("sample_aspect_ratio"), "1:1");

            // The edges are as blue as the middle.
            const QByteArray gray =
                toolBytes("ffmpeg", {"-v", "error", "-i", output, "-frames:v", "1", "-vf",
                                     "format=gray", "-f", "rawvideo", "-"});
            ASSERT_EQ(gray.size(), c.width * c.height);
            auto luma = [&](int x, int y) { return quint8(gray[y * c.width + x]); };
            const int middle = luma(c.width / 2, c.height / 2);
            for (const auto &[x, y] : {std::pair{0, c.height / 2}, {c.width - 1, c.height / 2},
                                       {c.width / 2, 0}, {c.width / 2, c.height - 1}})
                EXPECT_NEAR(luma(x, y), middle, 6) << x << "," << y;
        }
    }
}

// SMPTE HD bars (BT.709) scaled to 854x480 decode to the source's colours within 2 levels,
// the output read as its colour description says.
TEST_F(Fidelity, ColoursSurviveScalingToStandardDefinition)
{
    const QString bars = clip("bars.mp4");
    ffmpeg({"-f", "lavfi", "-i", "smptehdbars=size=1280x720:rate=10", "-t", "1", "-vf",
            "format=yuv420p", "-c:v", "libx264", "-preset", "ultrafast", "-qp", "0",
            "-color_primaries", "bt709", "-color_trc", "bt709", "-colorspace", "bt709", bars});
    const QByteArray source = firstPictureRgb(bars, 854, 480);
    ASSERT_EQ(source.size(), 854 * 480 * 3);
    for (const char *type : {"h264", "h265"}) {
        SCOPED_TRACE(type);
        const QString out = s_dir->path() + "/colours";
        const ToolRun run = cli({"-t", type, "-q", "normal", bars}, out);
        ASSERT_EQ(run.exitCode, 0) << run.out.toStdString() << run.err.toStdString();
        const QByteArray output = firstPictureRgb(written(out), 854, 480);
        ASSERT_EQ(output.size(), source.size());
        // The middle of the seven bars in the upper part of the picture.
        for (int bar = 0; bar < 7; ++bar) {
            const int x = 854 / 8 + (854 * 3 / 4) * (2 * bar + 1) / 14;
            const qsizetype at = (qsizetype(100) * 854 + x) * 3;
            for (int channel = 0; channel < 3; ++channel)
                EXPECT_NEAR(quint8(output[at + channel]), quint8(source[at + channel]), 2)
                    << "bar " << bar << " channel " << channel;
        }
    }
}

// The levels raise the volume (+100%), and above 100% the sound is limited at its true peak:
// decoded, a loud source stays at or below -1 dBTP. Today's types keep a mono source mono and
// a 16 or 48 kHz source at its rate; the older types keep their stated channels and rate.
TEST_F(Fidelity, SoundKeepsItsPeaksChannelsAndRate)
{
    const QString loud = clip("loud.mkv");
    ffmpeg({"-f", "lavfi", "-i", "testsrc2=size=160x120:rate=10", "-f", "lavfi", "-i",
            "anoisesrc=color=pink:amplitude=0.9:sample_rate=44100", "-f", "lavfi", "-i",
            "sine=frequency=997:sample_rate=44100", "-filter_complex",
            "[1][2]amix=inputs=2:normalize=0,aformat=channel_layouts=stereo[a]", "-map", "0:v",
            "-map", "[a]", "-t", "4", "-c:v", "libx264", "-preset", "ultrafast", "-c:a",
            "pcm_s16le", loud});
    for (const char *type : {"h264", "m4a", "mp3"}) {
        SCOPED_TRACE(type);
        const QString out = s_dir->path() + "/loud";
        const ToolRun run = cli({"-t", type, "-q", "normal", loud}, out);
        ASSERT_EQ(run.exitCode, 0) << run.out.toStdString() << run.err.toStdString();
        const ToolRun measured = runTool("ffmpeg", {"-nostats", "-i", written(out), "-af",
                                                "ebur128=peak=true", "-f", "null", "-"});
        const qsizetype at = measured.err.lastIndexOf("True peak:");
        ASSERT_GE(at, 0) << measured.err.toStdString();
        const QString peak = measured.err.mid(at).section("Peak:", 1, 1).trimmed().section(' ', 0, 0);
        EXPECT_LE(peak.toDouble(), -1.0) << peak.toStdString();
    }

    const QString mono16 = clip("voice 16k.mp4");
    ffmpeg({"-f", "lavfi", "-i", "testsrc2=size=160x120:rate=10", "-f", "lavfi", "-i",
            "sine=frequency=300:sample_rate=16000", "-t", "2", "-c:v", "libx264", "-preset",
            "ultrafast", "-c:a", "aac", "-shortest", mono16});
    const QString stereo48 = clip("stereo 48k.mp4");
    ffmpeg({"-f", "lavfi", "-i", "testsrc2=size=160x120:rate=10", "-f", "lavfi", "-i",
            "sine=frequency=300:sample_rate=48000", "-t", "2", "-ac", "2", "-c:v", "libx264",
            "-preset", "ultrafast", "-c:a", "aac", "-shortest", stereo48});
    const struct
    {
        QString source;
        const char *type;
        int channels;
        int rate;
    } cases[] = {
        {mono16, "h264", 1, 16000}, {mono16, "h265", 1, 16000}, {mono16, "m4a", 1, 16000},
        {stereo48, "h264", 2, 48000}, {stereo48, "m4a", 2, 48000},
        // The specification's types: their stated channels and rate.
        {mono16, "mp4", 2, 44100},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(QFileInfo(c.source).fileName().toStdString() + " into " + c.type);
        const QString out = s_dir->path() + "/sound";
        const ToolRun run = cli({"-t", c.type, "-q", "normal", c.source}, out);
        ASSERT_EQ(run.exitCode, 0) << run.out.toStdString() << run.err.toStdString();
        const QMap<QString, QString> a = probe(written(out), "a:0");
        EXPECT_EQ(a.value("channels").toInt(), c.channels);
        EXPECT_EQ(a.value("sample_rate").toInt(), c.rate);
    }
}

// A download cut off in the middle (its header says 15 s, its data stops near 7 s) converts
// as far as it goes and says so: on the line, in the JSON and in log.txt.
TEST_F(Fidelity, ACutOffSourceIsConvertedAndReported)
{
    const QString full = clip("whole.mp4");
    ffmpeg({"-f", "lavfi", "-i", "testsrc2=size=160x120:rate=10", "-f", "lavfi", "-i",
            "sine=frequency=440:sample_rate=22050", "-t", "15", "-c:v", "libx264", "-preset",
            "ultrafast", "-c:a", "aac", "-movflags", "faststart", "-shortest", full});
    QFile whole(full);
    ASSERT_TRUE(whole.open(QIODevice::ReadOnly));
    const QString cut = clip("download.mp4");
    QFile half(cut);
    ASSERT_TRUE(half.open(QIODevice::WriteOnly));
    half.write(whole.read(whole.size() / 2));
    half.close();

    const QString warning = "ended at 0:07 of 0:15: the file is incomplete";
    const QString out = s_dir->path() + "/cut off";
    const ToolRun text = cli({"-t", "h264", "-q", "low", cut}, out);
    EXPECT_EQ(text.exitCode, 0) << text.out.toStdString() << text.err.toStdString();
    EXPECT_TRUE(text.out.contains("ok  " + cut + " -> ")) << text.out.toStdString();
    EXPECT_TRUE(text.out.contains("; warning: " + warning)) << text.out.toStdString();
    EXPECT_NEAR(probe(written(out), "format").value("duration").toDouble(), 7.3, 0.5);

    const ToolRun json = cli({"--json", "-t", "h264", "-q", "low", cut}, out);
    EXPECT_EQ(json.exitCode, 0);
    EXPECT_TRUE(json.out.contains("\"event\":\"done\"")) << json.out.toStdString();
    EXPECT_TRUE(json.out.contains("\"warning\":\"" + warning + "\"")) << json.out.toStdString();

    QFile log(appDir() + "log.txt");
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromUtf8(log.readAll())
                    .contains("Conversion warning: " + cut + " | " + warning));

    // The whole file says nothing of the kind.
    const ToolRun good = cli({"-t", "h264", "-q", "low", full}, out);
    EXPECT_EQ(good.exitCode, 0);
    EXPECT_FALSE(good.out.contains("warning")) << good.out.toStdString();
}

} // namespace
