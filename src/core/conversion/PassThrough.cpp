/*
 * Decides whether a source's streams can be copied into the output as they are instead of being
 * encoded again. Each check reads the option words of the job's already set fragments and compares
 * them with the row's probed facts, so the fragments must be filled before Decide runs. Fits
 * judges the whole file. Decide adds a size check and, for H.264 and H.265 without a limit, a
 * one-stream copy. CopiedBy reads the choice back from a built job's codec fragment.
 */
#include "conversion/PassThrough.h"

#include "conversion/EncoderArguments.h"
#include "conversion/OutputSizeEstimate.h"
#include "profiles/ConfigInfo.h"
#include "sources/SourceRow.h"

#include <QStringList>

#include <cmath>

namespace PassThrough {
namespace {

// The word after option in a fragment (" -s 1280x720"), or empty text.
QString valueOf(const QString &fragment, const QString &option)
{
    // Splitting on single spaces and skipping empty words finds "-s" in " -s 1280x720". An option
    // that is the last word yields empty text.
    const QStringList words = fragment.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    const qsizetype at = words.indexOf(option);
    return at >= 0 && at + 1 < words.size() ? words.at(at + 1) : QString();
}

bool picturesFit(const ConversionJob &job, const PictureFacts &source, bool hevc)
{
    if (source.codec != (hevc ? QLatin1String("hevc") : QLatin1String("h264")))
        return false;
    const QString profile = valueOf(job.VideoCodingArg, QStringLiteral("-vprofile"));
    if (hevc) {
        if (source.profile != QLatin1String("Main"))
            return false;
    } else if (profile == QLatin1String("baseline")) {
        if (source.profile != QLatin1String("Constrained Baseline"))
            return false;
    } else if (source.profile != QLatin1String("Constrained Baseline") &&
               source.profile != QLatin1String("Main") && source.profile != QLatin1String("High")) {
        return false;
    }
    bool number = false;
    const double level = valueOf(job.VideoCodingArg, QStringLiteral("-level")).toDouble(&number);
    // The level text is scaled to the probed integer form: H.264 "4.1" becomes 41 (times 10) and
    // HEVC "4.1" becomes 123 (times 30). A missing or non-numeric -level refuses the copy.
    if (!number || source.level <= 0 ||
        source.level > std::lround(level * (hevc ? 30 : 10)))
        return false;

    const QStringList size = valueOf(job.VideoSizeArg, QStringLiteral("-s")).split(QLatin1Char('x'));
    const int width = size.value(0).toInt();
    const int height = size.value(1).toInt();
    // Long side is compared with long side, so a 720x1280 portrait source fits "-s 1280x720".
    if (width <= 0 || height <= 0 || source.width <= 0 || source.height <= 0 ||
        qMax(source.width, source.height) > qMax(width, height) ||
        qMin(source.width, source.height) > qMin(width, height))
        return false;

    QString fps = valueOf(job.FrameRateArg, QStringLiteral("-r"));
    if (fps.isEmpty())
        fps = valueOf(job.FrameRateArg, QStringLiteral("-fpsmax"));
    // With no -r or -fpsmax word, any positive source rate passes. The 0.01 allowance lets 30.005
    // pass against 30.
    if (source.fps <= 0 || (!fps.isEmpty() && source.fps > fps.toDouble() + 0.01))
        return false;

    const qint64 capK = valueOf(job.VideoCodingArg, QStringLiteral("-maxrate")).toLongLong();
    // -maxrate is in kbit/s and the source bitrate in bit/s. Without a cap the pictures never
    // count as fitting.
    return source.bitrate > 0 && capK > 0 && source.bitrate <= capK * 1000;
}

bool soundFits(const ConversionJob &job, const SoundFacts &source, const QString &codec)
{
    if (source.codec != codec)
        return false;
    const int sampleRate = valueOf(job.SampleRateArg, QStringLiteral("-ar")).toInt();
    const int channels = valueOf(job.ChannelsArg, QStringLiteral("-ac")).toInt();
    // Missing words parse as 0, which refuses the copy. -ab 128 allows a source of up to 134400
    // bit/s.
    const qint64 bitrateK = valueOf(job.AudioBitrateArg, QStringLiteral("-ab")).toLongLong();
    // Encoders land a few per cent off the bitrate they were asked for.
    return source.sampleRate > 0 && source.sampleRate <= sampleRate && source.channels > 0 &&
           source.channels <= channels && source.bitrate > 0 &&
           source.bitrate <= bitrateK * 1000 * 105 / 100;
}

} // namespace

bool TypeTakesIt(int outputType)
{
    return outputType == ConfigInfo::kH264OutputType || outputType == ConfigInfo::kH265OutputType ||
           outputType == ConfigInfo::kM4aOutputType || outputType == ConfigInfo::kAacOutputType ||
           outputType == ConfigInfo::kMp3OutputType;
}

bool Fits(const ConversionJob &job, int outputType, const StreamFacts &facts, bool hasPictures,
          bool hasSound)
{
    if (!TypeTakesIt(outputType))
        return false;
    // A video type refuses a source without pictures; it is not copied either.
    const bool pictures = ConfigInfo::HoldsVideo(outputType);
    if ((pictures && !hasPictures) || (!pictures && !hasSound))
        return false;
    if (pictures &&
        !picturesFit(job, facts.pictures, outputType == ConfigInfo::kH265OutputType))
        return false;
    const QString soundCodec = outputType == ConfigInfo::kMp3OutputType ? QStringLiteral("mp3")
                                                                        : QStringLiteral("aac");
    // A video source without sound passes on its pictures alone.
    return !hasSound || soundFits(job, facts.sound, soundCodec);
}

Copy Decide(const ConversionJob &job, int outputType, const SourceRow &row, double seconds,
            double limitMB)
{
    if (Fits(job, outputType, row.facts, row.hasPictures, row.hasSound)) {
        if (limitMB <= 0)
            return Copy::All;
        // CopyBytes returns 0 when the source's size or length is unknown, so a limited job is
        // then not copied whole.
        const qint64 bytes = OutputSizeEstimate::CopyBytes(row.sizeBytes, row.durationMs, seconds);
        if (bytes > 0 && bytes <= qint64(limitMB * 1024 * 1024))
            return Copy::All;
    }
    const bool hevc = outputType == ConfigInfo::kH265OutputType;
    // A one-stream copy is tried only for H.264 or H.265 with no size limit and a source that has
    // both streams.
    if ((outputType != ConfigInfo::kH264OutputType && !hevc) || limitMB > 0 || !row.hasPictures ||
        !row.hasSound)
        return Copy::Nothing;
    // When the sound fits, it is the copied stream, and the pictures are not checked.
    if (soundFits(job, row.facts.sound, QStringLiteral("aac")))
        return Copy::Sound;
    return picturesFit(job, row.facts.pictures, hevc) ? Copy::Pictures : Copy::Nothing;
}

Copy CopiedBy(const ConversionJob &job)
{
    // An exact match with the copy type's codec fragment marks a whole-file copy. The partial
    // copies are found by their "copy" words.
    if (job.CodecArg == EncoderArguments::Codec(ConfigInfo::kCopyOutputType))
        return Copy::All;
    if (job.CodecArg.contains(QLatin1String(" -acodec copy")))
        return Copy::Sound;
    return job.CodecArg.contains(QLatin1String(" -vcodec copy")) ? Copy::Pictures : Copy::Nothing;
}

} // namespace PassThrough
