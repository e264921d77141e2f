#include "profiles/ConfigInfo.h"

#include <array>
#include <cmath>

namespace ConfigInfo {

QStringList OutputTypes()
{
    return {"3GPP - MP4 Codec (*.3gp)",
            "3GPP - amr_nb Codec (*.3gp)",
            "3GPP2 - MP4 Codec (*.3g2)",
            "3GPP2 - amr_nb Codec (*.3g2)",
            "MPEG4 Video Files (*.mp4)",
            "AMR Audio Files (*.amr)",
            "AAC Advanced Audio Coding (*.aac)",
            "MP3 Files (*.mp3)",
            "MPEG4 - H.264 Codec (*.mp4)",
            "MPEG4 - H.265 Codec (*.mp4)",
            "MPEG4 Audio Files (*.m4a)",
            // The source's own streams, cut but not converted, in the source's container
            // family (see EncoderArguments::CopyExtension).
            QT_TRANSLATE_NOOP("OptionNames", "Original format - cut without converting"),
            "0"};
}

QStringList QualityNames()
{
    // Stored as they stand; the window shows them in the user's language.
    return {QT_TRANSLATE_NOOP("OptionNames", "Low Quality"),
            QT_TRANSLATE_NOOP("OptionNames", "Acceptable Quality"),
            QT_TRANSLATE_NOOP("OptionNames", "Normal Quality"),
            QT_TRANSLATE_NOOP("OptionNames", "Excellent Quality"),
            QT_TRANSLATE_NOOP("OptionNames", "Superb Quality"),
            "2"};
}

QStringList VideoSizes()
{
    return {"128x96",  "160x120", "176x144", "220x176", "320x240", "352x240",
            "352x288", "480x272", "640x480", "704x576", "640x360", "854x480",
            "1280x720", "1920x1080", "1"};
}

QStringList VideoBitrates()
{
    return {"40",   "80",   "128",  "256",  "512",  "1024", "1500",
            "2000", "3000", "4000", "5000", "6000", "8000", "2"};
}

QStringList FrameRates()
{
    return {"11", "15", "24", "25", "30", QString::fromLatin1(kSameFrameRate), "1"};
}

QStringList AspectRatios()
{
    return {"4:3", "16:9", "0"};
}

QStringList AudioBitrates()
{
    return {"16", "32", "48", "64", "80", "128", "160", "192", "224", "2"};
}

QStringList SampleRates()
{
    return {"22050", "32000", "44100", "48000", "2"};
}

QStringList AudioChannels()
{
    return {QT_TRANSLATE_NOOP("OptionNames", "1 channel, Mono"),
            QT_TRANSLATE_NOOP("OptionNames", "2 channels, Stereo"), "1"};
}

QStringList VolumeSteps()
{
    QStringList steps;
    for (int percent = 0; percent <= 500; percent += 25)
        steps << QString::number(percent);
    steps << "8";
    return steps;
}

QStringList Extensions()
{
    // The lossless cut's extension follows its source; Matroska holds what any source holds.
    return {".3gp", ".3gp", ".3g2", ".3g2", ".mp4", ".amr", ".aac", ".mp3", ".mp4", ".mp4", ".m4a",
            ".mkv"};
}

QStringList CodecArgs()
{
    return {"-vcodec mpeg4 -acodec aac", "-acodec amr_nb",
            "-vcodec mpeg4 -acodec aac", "-acodec amr_nb",
            "-vcodec mpeg4 -acodec aac", "-acodec amr_nb",
            "-acodec aac -vn",           "-acodec mp3 -vn",
            "-vcodec h264 -acodec aac -movflags faststart",
            "-vcodec hevc -vtag hvc1 -acodec aac -movflags faststart",
            "-acodec aac -vn -movflags faststart",
            "-vcodec copy -acodec copy"};
}

QStringList FormatNames()
{
    return {"3gp",  "3gp",  "3g2",  "3g2",  "none", "none",
            "none", "none", "none", "none", "none", "none"};
}

QStringList ShortNames()
{
    return {"3gp", "3gp-amr", "3g2",  "3g2-amr", "mp4", "amr",
            "aac", "mp3",     "h264", "h265",    "m4a", "copy"};
}

int OutputTypeByName(const QString &text)
{
    const QString name = text.trimmed().toLower();
    const int index = int(ShortNames().indexOf(name));
    if (index >= 0)
        return index;
    bool ok = false;
    const int number = name.toInt(&ok);
    return ok && number >= 1 && number <= int(ShortNames().size()) ? number - 1 : -1;
}

namespace {

// One quality level as the option lists show it, in the order of a profile string: frame
// size, frame rate, video bitrate (kbit/s), audio bitrate (kbit/s), channels, sample rate.
// nullptr leaves that list as it is.
struct LevelValues
{
    const char *videoSize;
    const char *frameRate;
    const char *videoBitrate;
    const char *audioBitrate;
    const char *channels;
    const char *sampleRate;
};
using LevelTable = std::array<LevelValues, kQualityCount>;

constexpr const char *kMono = "1 channel, Mono";
constexpr const char *kStereo = "2 channels, Stereo";
constexpr const char *kSame = kSameFrameRate;

// Low, Acceptable, Normal, Excellent, Superb of each kind of output.

// The classic phone video types: a feature phone's small screen.
constexpr LevelTable kPhoneVideo = {{
    {"160x120", "11", "40", "48", kMono, "22050"},
    {"160x120", "11", "80", "80", kStereo, "32000"},
    {"160x120", "15", "128", "128", kStereo, "44100"},
    {"160x120", "15", "256", "192", kStereo, "44100"},
    {"160x120", "15", "512", "224", kStereo, "48000"},
}};

// The same pictures with AMR-NB sound, which is mono at 8000 Hz whatever the lists say.
constexpr LevelTable kPhoneVideoAmr = {{
    {"160x120", "11", "40", "48", kMono, "22050"},
    {"160x120", "11", "80", "80", kMono, "22050"},
    {"160x120", "15", "128", "128", kMono, "22050"},
    {"160x120", "15", "256", "192", kMono, "22050"},
    {"160x120", "15", "512", "224", kMono, "22050"},
}};

constexpr LevelTable kAmrSound = {{
    {nullptr, nullptr, nullptr, "48", kMono, "22050"},
    {nullptr, nullptr, nullptr, "80", kMono, "22050"},
    {nullptr, nullptr, nullptr, "128", kMono, "22050"},
    {nullptr, nullptr, nullptr, "192", kMono, "22050"},
    {nullptr, nullptr, nullptr, "224", kMono, "22050"},
}};

// AAC and MP3 sound files.
constexpr LevelTable kSoundFile = {{
    {nullptr, nullptr, nullptr, "48", kMono, "22050"},
    {nullptr, nullptr, nullptr, "80", kStereo, "32000"},
    {nullptr, nullptr, nullptr, "128", kStereo, "44100"},
    {nullptr, nullptr, nullptr, "192", kStereo, "44100"},
    {nullptr, nullptr, nullptr, "224", kStereo, "48000"},
}};

// Today's sizes (4:3 320x240 for feature phones, then 16:9 up to 1080p) at the source's
// frame rate capped at 30 (Low 15), with AAC-LC sound of 64 to 192 kbit/s.
constexpr LevelTable kH264 = {{
    {"320x240", "15", "512", "64", kMono, "44100"},
    {"640x360", kSame, "1024", "80", kStereo, "44100"},
    {"854x480", kSame, "1500", "128", kStereo, "44100"},
    {"1280x720", kSame, "3000", "160", kStereo, "48000"},
    {"1920x1080", kSame, "6000", "192", kStereo, "48000"},
}};

// The H.264 levels' sizes and rates at about 60% of their bitrates.
constexpr LevelTable kH265 = {{
    {"320x240", "15", "256", "64", kMono, "44100"},
    {"640x360", kSame, "512", "80", kStereo, "44100"},
    {"854x480", kSame, "1024", "128", kStereo, "44100"},
    {"1280x720", kSame, "2000", "160", kStereo, "48000"},
    {"1920x1080", kSame, "4000", "192", kStereo, "48000"},
}};

// Today's sound files: the H.264 levels' sound.
constexpr LevelTable kM4a = {{
    {nullptr, nullptr, nullptr, "64", kMono, "44100"},
    {nullptr, nullptr, nullptr, "80", kStereo, "44100"},
    {nullptr, nullptr, nullptr, "128", kStereo, "44100"},
    {nullptr, nullptr, nullptr, "160", kStereo, "48000"},
    {nullptr, nullptr, nullptr, "192", kStereo, "48000"},
}};

// A value's position in an option table (the default entry left out), or "none".
QString choiceIndex(const QStringList &table, const char *value)
{
    if (!value)
        return QStringLiteral("none");
    const qsizetype index = table.mid(0, table.size() - 1).indexOf(QLatin1String(value));
    Q_ASSERT(index >= 0); // every level's value is one of its list's choices
    return QString::number(index);
}

// The profile strings ("13|5|11|7|1|3") of a level table, as the settings files store
// them: each value's position in its list.
QStringList profileStrings(const LevelTable &levels)
{
    const QStringList sizes = VideoSizes(), rates = FrameRates(), videoK = VideoBitrates(),
                      audioK = AudioBitrates(), channels = AudioChannels(),
                      samples = SampleRates();
    QStringList strings;
    for (const LevelValues &l : levels) {
        strings << QStringList{choiceIndex(sizes, l.videoSize), choiceIndex(rates, l.frameRate),
                               choiceIndex(videoK, l.videoBitrate),
                               choiceIndex(audioK, l.audioBitrate),
                               choiceIndex(channels, l.channels),
                               choiceIndex(samples, l.sampleRate)}
                       .join(QLatin1Char('|'));
    }
    return strings;
}

} // namespace

bool IsWideSize(const QString &size)
{
    const QStringList sides = size.split(QLatin1Char('x'));
    const double width = sides.value(0).toDouble();
    const double height = sides.value(1).toDouble();
    return sides.size() == 2 && height > 0 && std::abs(width / height * 9.0 / 16.0 - 1.0) < 0.01;
}

bool HoldsVideo(int t)
{
    return (t >= 0 && t <= 4) || t == kH264OutputType || t == kH265OutputType;
}

QStringList ProfileSetOf(int t)
{
    // The level table of each output type, in the order of OutputTypes.
    static const LevelTable *const kTables[] = {&kPhoneVideo, &kPhoneVideoAmr, &kPhoneVideo,
                                                &kPhoneVideoAmr, &kPhoneVideo, &kAmrSound,
                                                &kSoundFile, &kSoundFile, &kH264,
                                                &kH265, &kM4a};
    static_assert(std::size(kTables) == kCopyOutputType);
    if (t == kCopyOutputType) // nothing to choose: the streams stay as they are
        return QStringList(kQualityCount, QString::fromLatin1(kNoProfile));
    if (t < 0 || t >= kCopyOutputType)
        return {};
    return profileStrings(*kTables[t]);
}

} // namespace ConfigInfo
