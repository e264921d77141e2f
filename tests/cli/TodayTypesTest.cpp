// Today's output types (H.264 and H.265 MP4, M4A) at every quality level, chosen by their
// short names through clipwright-cli as a script does: the program's own command lines, the
// real encoder, and ffprobe on what it writes.
#include <QDir>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <ostream>

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}
QT_END_NAMESPACE

namespace {

struct LevelCase
{
    const char *type;
    const char *level;
    const char *videoCodec; // nullptr: no video stream
    const char *profile;
    int levelIdc; // as ffprobe gives it: H.264 ten times, H.265 thirty times the level
    int width, height;
    const char *frameRate;
    const char *aspect;
    int sampleRate;
    int channels;
};

// The source runs at 60 frames per second: "Same as source" caps it at 30, Low takes 15. Its
// 640x360 pictures keep their shape inside each level's box and are never enlarged; its
// 48000 Hz sound keeps its rate, and goes mono where the level asks for one channel.
const LevelCase kCases[] = {
    {"h264", "low", "h264", "Constrained Baseline", 13, 320, 180, "15/1", "16:9", 48000, 1},
    {"h264", "acceptable", "h264", "Constrained Baseline", 30, 640, 360, "30/1", "16:9", 48000, 2},
    {"h264", "normal", "h264", "High", 31, 640, 360, "30/1", "16:9", 48000, 2},
    {"h264", "excellent", "h264", "High", 31, 640, 360, "30/1", "16:9", 48000, 2},
    {"h264", "superb", "h264", "High", 40, 640, 360, "30/1", "16:9", 48000, 2},
    {"h265", "low", "hevc", "Main", 60, 320, 180, "15/1", "16:9", 48000, 1},
    {"h265", "acceptable", "hevc", "Main", 63, 640, 360, "30/1", "16:9", 48000, 2},
    {"h265", "normal", "hevc", "Main", 90, 640, 360, "30/1", "16:9", 48000, 2},
    {"h265", "excellent", "hevc", "Main", 93, 640, 360, "30/1", "16:9", 48000, 2},
    {"h265", "superb", "hevc", "Main", 120, 640, 360, "30/1", "16:9", 48000, 2},
    {"m4a", "low", nullptr, nullptr, 0, 0, 0, nullptr, nullptr, 48000, 1},
    {"m4a", "acceptable", nullptr, nullptr, 0, 0, 0, nullptr, nullptr, 48000, 2},
    {"m4a", "normal", nullptr, nullptr, 0, 0, 0, nullptr, nullptr, 48000, 2},
    {"m4a", "excellent", nullptr, nullptr, 0, 0, 0, nullptr, nullptr, 48000, 2},
    {"m4a", "superb", nullptr, nullptr, 0, 0, 0, nullptr, nullptr, 48000, 2},
};

void PrintTo(const LevelCase &c, std::ostream *os)
{
    *os << c.type << " " << c.level;
}

// A program folder of the command-line tool and the encoders, with an empty settings folder.
void makeProgramFolder(const QString &app)
{
    ASSERT_TRUE(QDir().mkpath(app + "Config"));
    const QString built = qEnvironmentVariable("CLIPWRIGHT_APP_DIR") + "/";
    for (const char *name : {"clipwright-cli", "tcore", "mcore"})
        ASSERT_TRUE(QFile::copy(built + name, app + name)) << name;
}

QString runTool(const QString &program, const QStringList &args, int *exitCode = nullptr)
{
    QProcess process;
    process.start(program, args);
    process.waitForFinished(300000);
    if (exitCode)
        *exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    return QString::fromUtf8(process.readAllStandardOutput() + process.readAllStandardError());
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
    for (const QString &line : runTool("ffprobe", args).split('\n')) {
        const qsizetype equals = line.indexOf('=');
        if (equals > 0)
            entries.insert(line.left(equals), line.mid(equals + 1).trimmed());
    }
    return entries;
}

// The names of the file's top-level MP4 boxes, in order.
QStringList topLevelBoxes(const QString &file)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = f.readAll();
    QStringList names;
    qint64 at = 0;
    while (at + 8 <= bytes.size()) {
        auto u32 = [&](qint64 i) {
            return (quint64(quint8(bytes[i])) << 24) | (quint64(quint8(bytes[i + 1])) << 16) |
                   (quint64(quint8(bytes[i + 2])) << 8) | quint64(quint8(bytes[i + 3]));
        };
        quint64 size = u32(at);
        names << QString::fromLatin1(bytes.mid(at + 4, 4));
        if (size == 1 && at + 16 <= bytes.size())
            size = (u32(at + 8) << 32) | u32(at + 12);
        if (size < 8)
            break;
        at += qint64(size);
    }
    return names;
}

class TodayTypes : public ::testing::TestWithParam<LevelCase>
{
protected:
    static inline QTemporaryDir *s_dir = nullptr;

    static QString appDir() { return s_dir->path() + "/Program/"; }
    static QString source() { return s_dir->path() + "/clips/phone clip.mp4"; }

    static void SetUpTestSuite()
    {
        s_dir = new QTemporaryDir;
        const QString built = qEnvironmentVariable("CLIPWRIGHT_APP_DIR") + "/";
        ASSERT_TRUE(QDir().mkpath(appDir() + "Config"));
        ASSERT_TRUE(QDir().mkpath(s_dir->path() + "/clips"));
        for (const char *name : {"clipwright-cli", "tcore", "mcore"})
            ASSERT_TRUE(QFile::copy(built + name, appDir() + name)) << name;
        // 3 s of 640x360 at 60 frames per second with stereo sound at 48000 Hz and a title,
        // as a phone records it (smaller).
        int exitCode = -1;
        const QString output = runTool(
            "ffmpeg",
            {"-v", "error", "-y", "-f", "lavfi", "-i", "testsrc=size=640x360:rate=60:duration=3",
             "-f", "lavfi", "-i", "sine=frequency=440:duration=3:sample_rate=48000", "-ac", "2",
             "-metadata", "title=Beach day", "-c:v", "libx264", "-preset", "ultrafast", "-c:a",
             "aac", "-shortest", source()},
            &exitCode);
        ASSERT_EQ(exitCode, 0) << output.toStdString();
    }

    static void TearDownTestSuite()
    {
        delete s_dir;
        s_dir = nullptr;
    }
};

TEST_P(TodayTypes, LevelWritesWhatPhonesPlay)
{
    const LevelCase &c = GetParam();
    const QString outDir = s_dir->path() + "/out/" + c.type + "-" + c.level;
    int exitCode = -1;
    const QString said = runTool(appDir() + "clipwright-cli",
                                 {"-t", c.type, "-q", c.level, "-o", outDir, "--end", "2", source()},
                                 &exitCode);
    ASSERT_EQ(exitCode, 0) << said.toStdString();
    const QString output = outDir + "/phone clip" + (c.videoCodec ? ".mp4" : ".m4a");
    ASSERT_TRUE(QFile::exists(output)) << said.toStdString();

    // The index stands in front of the media, so players start before the whole file is in.
    const QStringList boxes = topLevelBoxes(output);
    ASSERT_TRUE(boxes.contains("moov") && boxes.contains("mdat")) << boxes.join(' ').toStdString();
    EXPECT_LT(boxes.indexOf("moov"), boxes.indexOf("mdat")) << boxes.join(' ').toStdString();

    const QMap<QString, QString> format = probe(output, "format");
    EXPECT_EQ(format.value("TAG:title"), "Beach day");
    EXPECT_NEAR(format.value("duration").toDouble(), 2.0, 0.1);
    if (c.videoCodec) {
        const QMap<QString, QString> v = probe(output, "v:0");
        EXPECT_EQ(v.value("codec_name"), c.videoCodec);
        EXPECT_EQ(v.value("profile"), c.profile);
        EXPECT_EQ(v.value("level").toInt(), c.levelIdc);
        EXPECT_EQ(v.value("width").toInt(), c.width);
        EXPECT_EQ(v.value("height").toInt(), c.height);
        EXPECT_EQ(v.value("pix_fmt"), "yuv420p");
        EXPECT_EQ(v.value("r_frame_rate"), c.frameRate);
        EXPECT_EQ(v.value("display_aspect_ratio"), c.aspect);
        EXPECT_EQ(v.value("codec_tag_string"), c.videoCodec == QString("hevc") ? "hvc1" : "avc1");
    } else {
        EXPECT_EQ(format.value("TAG:major_brand"), "M4A");
        EXPECT_EQ(format.value("nb_streams").toInt(), 1);
    }
    const QMap<QString, QString> a = probe(output, "a:0");
    EXPECT_EQ(a.value("codec_name"), "aac");
    EXPECT_EQ(a.value("profile"), "LC");
    EXPECT_EQ(a.value("sample_rate").toInt(), c.sampleRate);
    EXPECT_EQ(a.value("channels").toInt(), c.channels);

    // Decodes from end to end without a complaint.
    const QString decoded = runTool("ffmpeg", {"-v", "error", "-i", output, "-f", "null", "-"},
                                    &exitCode);
    EXPECT_EQ(exitCode, 0);
    EXPECT_TRUE(decoded.trimmed().isEmpty()) << decoded.toStdString();
}

// Without a size limit, H.264 and H.265 encode at constant quality under the level's bitrate
// as a cap: a still clip takes a small part of it, a hard (noisy) one no more than the cap and
// the buffer it allows.
TEST(TodayTypesRate, ConstantQualityUnderTheLevelsCap)
{
    QTemporaryDir dir;
    const QString app = dir.path() + "/Program/";
    ASSERT_NO_FATAL_FAILURE(makeProgramFolder(app));
    const double seconds = 6;
    const QString still = dir.path() + "/still.mp4";
    const QString hard = dir.path() + "/hard.mp4";
    int exitCode = -1;
    for (const auto &[file, filters] :
         {std::pair{still, QString("smptehdbars=size=640x360:rate=30")},
          std::pair{hard, QString("testsrc2=size=640x360:rate=30,noise=alls=60:allf=t")}}) {
        runTool("ffmpeg", {"-v", "error", "-y", "-f", "lavfi", "-i", filters, "-t",
                           QString::number(seconds), "-c:v", "libx264", "-preset", "ultrafast",
                           "-qp", "0", file},
                &exitCode);
        ASSERT_EQ(exitCode, 0);
    }
    for (const char *type : {"h264", "h265"}) {
        SCOPED_TRACE(type);
        const QString out = dir.path() + "/out-" + type;
        const QString said = runTool(app + "clipwright-cli",
                                     {"-t", type, "-q", "normal", "-o", out, still, hard}, &exitCode);
        ASSERT_EQ(exitCode, 0) << said.toStdString();
        // The cap and buffer the job asked for, from the log's command line.
        QFile log(app + "log.txt");
        ASSERT_TRUE(log.open(QIODevice::ReadOnly));
        const QString lines = QString::fromUtf8(log.readAll());
        const QRegularExpressionMatch asked =
            QRegularExpression(" -crf (\\d+) -maxrate (\\d+) -bufsize (\\d+)").match(lines);
        ASSERT_TRUE(asked.hasMatch()) << lines.toStdString();
        const double capBits = asked.captured(2).toDouble() * 1000;
        const double bufferBits = asked.captured(3).toDouble() * 1000;
        const double stillBits = probe(out + "/still.mp4", "v:0").value("bit_rate").toDouble();
        const double hardBits = probe(out + "/hard.mp4", "v:0").value("bit_rate").toDouble();
        EXPECT_GT(stillBits, 0);
        EXPECT_LT(stillBits, 0.25 * capBits);
        EXPECT_LE(hardBits, capBits + bufferBits / seconds);
        EXPECT_GT(hardBits, 0.5 * capBits); // the hard clip does use what it may
        log.remove();
    }
}

// The lossless cut from a script: the source's own streams, cut, in a file of its kind (an
// AVI's into Matroska), its title kept, done in moments. The MP4 starts at the asked time;
// Matroska has no edit list, so its cut starts at the key frame before (one a second here).
TEST(LosslessCut, KeepsTheSourcesStreamsInAFileOfItsKind)
{
    QTemporaryDir dir;
    const QString app = dir.path() + "/Program/";
    ASSERT_NO_FATAL_FAILURE(makeProgramFolder(app));
    const QString phone = dir.path() + "/phone.mp4";
    const QString old = dir.path() + "/old.avi";
    int exitCode = -1;
    const QStringList sources[] = {
        {"-f", "lavfi", "-i", "testsrc=size=320x240:rate=30:duration=6", "-f", "lavfi", "-i",
         "sine=frequency=440:duration=6:sample_rate=48000", "-metadata", "title=Beach day",
         "-c:v", "libx264", "-preset", "ultrafast", "-g", "30", "-c:a", "aac", "-shortest", phone},
        {"-f", "lavfi", "-i", "testsrc=size=320x240:rate=25:duration=6", "-f", "lavfi", "-i",
         "sine=frequency=440:duration=6:sample_rate=44100", "-c:v", "mpeg4", "-g", "25", "-c:a",
         "libmp3lame", "-shortest", old},
    };
    for (const QStringList &arguments : sources) {
        const QString said = runTool("ffmpeg", QStringList{"-v", "error", "-y"} + arguments, &exitCode);
        ASSERT_EQ(exitCode, 0) << said.toStdString();
    }
    const QString out = dir.path() + "/out";
    const QString said = runTool(app + "clipwright-cli", {"--json", "-t", "copy", "--start", "2",
                                                          "--end", "5", "-o", out, phone, old},
                                 &exitCode);
    ASSERT_EQ(exitCode, 0) << said.toStdString();
    const struct
    {
        const char *name, *format, *video, *audio;
        double shortest, longest;
    } outputs[] = {{"phone.mp4", "mov,mp4,m4a,3gp,3g2,mj2", "h264", "aac", 2.9, 3.1},
                   {"old.mkv", "matroska,webm", "mpeg4", "mp3", 2.9, 4.1}};
    for (const auto &o : outputs) {
        SCOPED_TRACE(o.name);
        const QString file = out + "/" + o.name;
        EXPECT_TRUE(said.contains("\"output\":\"" + file + "\"")) << said.toStdString();
        const auto format = probe(file, "format");
        EXPECT_EQ(format.value("format_name"), o.format);
        EXPECT_GE(format.value("duration").toDouble(), o.shortest);
        EXPECT_LE(format.value("duration").toDouble(), o.longest);
        EXPECT_EQ(probe(file, "v:0").value("codec_name"), o.video);
        EXPECT_EQ(probe(file, "v:0").value("width"), "320");
        EXPECT_EQ(probe(file, "a:0").value("codec_name"), o.audio);
    }
    EXPECT_EQ(probe(out + "/phone.mp4", "format").value("TAG:title"), "Beach day");
    // The log keeps what tcore was told.
    QFile log(app + "log.txt");
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(log.readAll()).count(" -vcodec copy -acodec copy -ss 00:00:02 -t 3"), 2);
}

// A phone clip that already is what H.264 Excellent writes (720p High at 2 Mbit/s, AAC at
// 48000 Hz) is copied: its packets as they were, said "copied" in the JSON; --always-convert
// converts it.
TEST(PassThrough, AFittingClipIsCopiedUnlessAlwaysConvert)
{
    QTemporaryDir dir;
    const QString app = dir.path() + "/Program/";
    ASSERT_NO_FATAL_FAILURE(makeProgramFolder(app));
    const QString clip = dir.path() + "/phone.mp4";
    int exitCode = -1;
    QString said = runTool("ffmpeg", {"-v", "error", "-y", "-f", "lavfi", "-i",
                                      "testsrc2=size=1280x720:rate=30:duration=4", "-f", "lavfi", "-i",
                                      "sine=frequency=440:sample_rate=48000:duration=4", "-c:v",
                                      "libx264", "-preset", "veryfast", "-b:v", "2M", "-maxrate", "2M",
                                      "-bufsize", "4M", "-c:a", "aac", "-b:a", "128k", "-shortest", clip},
                           &exitCode);
    ASSERT_EQ(exitCode, 0) << said.toStdString();
    const QString out = dir.path() + "/out";
    said = runTool(app + "clipwright-cli",
                   {"--json", "-t", "h264", "-q", "excellent", "-o", out, clip}, &exitCode);
    ASSERT_EQ(exitCode, 0) << said.toStdString();
    EXPECT_TRUE(said.contains("\"output\":\"" + out + "/phone.mp4\",") && said.contains("\"copied\":\"all\""))
        << said.toStdString();
    const auto packets = [](const QString &file) {
        int code = -1;
        return runTool("ffprobe", {"-v", "error", "-select_streams", "v:0", "-show_entries",
                                   "packet=size", "-of", "csv=p=0", file},
                       &code);
    };
    EXPECT_EQ(packets(out + "/phone.mp4"), packets(clip));

    said = runTool(app + "clipwright-cli",
                   {"--json", "--always-convert", "-t", "h264", "-q", "excellent", "-o", out, clip},
                   &exitCode);
    ASSERT_EQ(exitCode, 0) << said.toStdString();
    EXPECT_FALSE(said.contains("copied")) << said.toStdString();
    EXPECT_NE(packets(out + "/phone_1.mp4"), packets(clip));
    QFile log(app + "log.txt");
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QString lines = QString::fromUtf8(log.readAll());
    EXPECT_EQ(lines.count("-vcodec copy -acodec copy -ss 00:00:00 -movflags faststart"), 1) << lines.toStdString();
    EXPECT_EQ(lines.count("-vcodec h264 -acodec aac"), 1);

    // The same pictures with sound richer than the level's (six channels): the pictures are
    // copied and the sound converted beside them, said "pictures copied".
    const QString rich = dir.path() + "/rich.mp4";
    said = runTool("ffmpeg", {"-v", "error", "-y", "-i", clip, "-c:v", "copy", "-c:a", "aac",
                              "-ac", "6", rich},
                   &exitCode);
    ASSERT_EQ(exitCode, 0) << said.toStdString();
    said = runTool(app + "clipwright-cli", {"-t", "h264", "-q", "excellent", "-o", out, rich},
                   &exitCode);
    ASSERT_EQ(exitCode, 0) << said.toStdString();
    EXPECT_TRUE(said.contains(", pictures copied)")) << said.toStdString();
    EXPECT_EQ(packets(out + "/rich.mp4"), packets(clip));
    int code = -1;
    const QString channels = runTool("ffprobe", {"-v", "error", "-select_streams", "a:0", "-show_entries",
                                                 "stream=channels", "-of", "csv=p=0", out + "/rich.mp4"},
                                     &code);
    EXPECT_EQ(channels.trimmed(), "2");
}

INSTANTIATE_TEST_SUITE_P(EveryLevel, TodayTypes, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<LevelCase> &info) {
                             return std::string(info.param.type) + "_" + info.param.level;
                         });

} // namespace
