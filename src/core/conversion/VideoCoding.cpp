/*
 * Builds the H.264 or H.265 options that follow a job's codec fragment. ArgFor reads the codec,
 * frame size, frame rate and bitrate back out of the job's option fragments. It then picks the
 * profile and the lowest level whose limits hold the stream with its peak and buffer, and adds the
 * constant quality or the average-bitrate cap. Both limit tables run from the lowest level upward,
 * so the first row that fits is the lowest level.
 */
#include "conversion/VideoCoding.h"

#include <QStringList>

#include <cmath>

namespace VideoCoding {
namespace {

// One level's limits: macroblocks per second, macroblocks per frame, and the bitrate and buffer in
// kbit.
struct H264Limits
{
    const char *name;
    double macroblocksPerSecond;
    int frameMacroblocks;
    int bitrateK; // Baseline and Main; High allows 1.25 times this
    int bufferK;
};

// The levels' limits (ITU-T H.264, Annex A, table A-1).
constexpr H264Limits kH264[] = {
    {"1.0", 1485, 99, 64, 175},           {"1.1", 3000, 396, 192, 500},
    {"1.2", 6000, 396, 384, 1000},        {"1.3", 11880, 396, 768, 2000},
    {"2.0", 11880, 396, 2000, 2000},      {"2.1", 19800, 792, 4000, 4000},
    {"2.2", 20250, 1620, 4000, 4000},     {"3.0", 40500, 1620, 10000, 10000},
    {"3.1", 108000, 3600, 14000, 14000},  {"3.2", 216000, 5120, 20000, 20000},
    {"4.0", 245760, 8192, 20000, 25000},  {"4.1", 245760, 8192, 50000, 62500},
    {"4.2", 522240, 8704, 50000, 62500},  {"5.0", 589824, 22080, 135000, 135000},
    {"5.1", 983040, 36864, 240000, 240000}, {"5.2", 2073600, 36864, 240000, 240000},
};

// The same for H.265, counted in luma samples per picture and per second.
struct H265Limits
{
    const char *name;
    double lumaPicture;
    double lumaPerSecond;
    int bitrateK; // Main tier
    int bufferK;
};

// The Main tier's limits (ITU-T H.265, Annex A, tables A.8 and A.9).
constexpr H265Limits kH265[] = {
    {"1.0", 36864, 552960, 128, 350},           {"2.0", 122880, 3686400, 1500, 1500},
    {"2.1", 245760, 7372800, 3000, 3000},       {"3.0", 552960, 16588800, 6000, 6000},
    {"3.1", 983040, 33177600, 10000, 10000},    {"4.0", 2228224, 66846720, 12000, 12000},
    {"4.1", 2228224, 133693440, 20000, 20000},  {"5.0", 8912896, 267386880, 25000, 25000},
    {"5.1", 8912896, 534773760, 40000, 40000},  {"5.2", 8912896, 1069547520, 60000, 60000},
};

// The number after the fragment's option (" -s 320x240" gives "320x240").
QString valueOf(const QString &fragment)
{
    // The last space-separated word. A fragment with no value gives the option itself, which then
    // reads as 0.
    return fragment.trimmed().section(QLatin1Char(' '), -1);
}

// The word after -vcodec in a codec fragment.
QString videoCodecOf(const QString &codecArg)
{
    const QStringList words = codecArg.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    const qsizetype at = words.indexOf(QStringLiteral("-vcodec"));
    // Empty when there is no -vcodec or nothing follows it.
    return at >= 0 && at + 1 < words.size() ? words.at(at + 1) : QString();
}

} // namespace

QString H264Profile(int width, int height)
{
    // By area, so 480x640 is Baseline too; 720x480 (345600 pixels) is High.
    return width * height <= 640 * 480 ? QStringLiteral("baseline") : QStringLiteral("high");
}

QString H264Level(int width, int height, double fps, int maxRateK, int bufSizeK, bool highProfile)
{
    // Rounded up to whole 16-pixel macroblocks: 1280x720 is 80 × 45 = 3600.
    const int macroblocks = ((width + 15) / 16) * ((height + 15) / 16);
    const double factor = highProfile ? 1.25 : 1.0;
    for (const H264Limits &l : kH264) {
        // No side may exceed sqrt(8 × frame macroblocks): at 3600 that is 169 macroblocks. So
        // 1280x720 at 30 fps (108000 macroblocks a second) fits first at level 3.1, provided its
        // peak and buffer stay within that row.
        const int widest = int(std::sqrt(8.0 * l.frameMacroblocks));
        if (macroblocks <= l.frameMacroblocks && (width + 15) / 16 <= widest &&
            (height + 15) / 16 <= widest && macroblocks * fps <= l.macroblocksPerSecond &&
            maxRateK <= l.bitrateK * factor && bufSizeK <= l.bufferK * factor)
            return QString::fromLatin1(l.name);
    }
    // Beyond the last level no level is found, and ArgFor then writes no -level.
    return QString();
}

QString H265Level(int width, int height, double fps, int maxRateK, int bufSizeK)
{
    // In double so that luma × fps cannot overflow int.
    const double luma = double(width) * height;
    for (const H265Limits &l : kH265) {
        // The side limit counts luma samples here, not macroblocks.
        const double widest = std::sqrt(8.0 * l.lumaPicture);
        if (luma <= l.lumaPicture && width <= widest && height <= widest &&
            luma * fps <= l.lumaPerSecond && maxRateK <= l.bitrateK && bufSizeK <= l.bufferK)
            return QString::fromLatin1(l.name);
    }
    return QString();
}

int ConstantQuality(bool hevc, int width, int height)
{
    // By the picture's larger side: small phone pictures, 480p, 720p, 1080p and above. x265
    // reaches x264's look about five steps higher.
    const int side = qMax(width, height);
    // Larger side up to 640 gives 23, up to 854 gives 22, up to 1280 gives 21, and above that 22.
    // So 1920x1080 gives 22, or 27 for hevc.
    const int x264 = side <= 854 ? (side <= 640 ? 23 : 22) : (side <= 1280 ? 21 : 22);
    return hevc ? x264 + 5 : x264;
}

QString ArgFor(const QString &codecArg, const QString &sizeArg, const QString &frameRateArg,
               const QString &bitrateArg, RateControl rate)
{
    const QString codec = videoCodecOf(codecArg);
    if (codec != QLatin1String("h264") && codec != QLatin1String("hevc"))
        return QString();
    // "320x240" gives 320 and 240; a missing part reads as 0.
    const QStringList size = valueOf(sizeArg).split(QLatin1Char('x'));
    const int width = size.value(0).toInt();
    const int height = size.value(1).toInt();
    const double fps = valueOf(frameRateArg).toDouble();
    const int bitrateK = valueOf(bitrateArg).toInt();
    // A bitrate of 1000 gives a peak of 1500 and a buffer of 2000. Integer division truncates, so
    // 999 gives 1498.
    const int maxRateK = bitrateK * 3 / 2;
    const int bufSizeK = bitrateK * 2;

    QString profile;
    QString level;
    if (codec == QLatin1String("h264")) {
        profile = H264Profile(width, height);
        // High passes its flag so that the level check uses its 1.25-times bitrate limits.
        level = H264Level(width, height, fps, maxRateK, bufSizeK,
                          profile == QLatin1String("high"));
    } else {
        profile = QStringLiteral("main");
        level = H265Level(width, height, fps, maxRateK, bufSizeK);
    }
    QString arg = QStringLiteral(" -vprofile ") + profile;
    if (!level.isEmpty())
        arg += QStringLiteral(" -level ") + level;
    // The level was chosen against the 1.5-times peak, yet the cap written here is the bitrate
    // itself, which is lower, so the level still holds.
    if (rate == RateControl::ConstantQuality)
        return arg + QStringLiteral(" -crf %1 -maxrate %2 -bufsize %3")
                         .arg(ConstantQuality(codec == QLatin1String("hevc"), width, height))
                         .arg(bitrateK)
                         .arg(bufSizeK);
    // On an average bitrate the 1.5-times peak is the cap written.
    return arg + QStringLiteral(" -maxrate %1 -bufsize %2").arg(maxRateK).arg(bufSizeK);
}

} // namespace VideoCoding
