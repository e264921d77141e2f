#include "platform/MediaProbe.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/dict.h>
}

#include <cerrno>
#include <cstring>
#include <functional>
#include <memory>
#include <sys/stat.h>

namespace {

struct FormatContextCloser
{
    void operator()(AVFormatContext *context) const { avformat_close_input(&context); }
};
using FormatContextPtr = std::unique_ptr<AVFormatContext, FormatContextCloser>;

struct DictionaryFreer
{
    void operator()(AVDictionary *dictionary) const { av_dict_free(&dictionary); }
};

// The reading gives up when the file has delivered nothing new for limitMs. libavformat asks
// between its reads and while it decodes: each question is a sign of life of its own.
struct Deadline
{
    QElapsedTimer sinceData;
    qint64 limitMs = 0;
    const AVFormatContext *context = nullptr;
    int64_t bytesRead = 0;
    const std::function<void()> *answering = nullptr;
};

int interruptWhenLate(void *opaque)
{
    auto *deadline = static_cast<Deadline *>(opaque);
    const AVIOContext *io = deadline->context ? deadline->context->pb : nullptr;
    if (io && io->bytes_read != deadline->bytesRead) {
        deadline->bytesRead = io->bytes_read;
        deadline->sinceData.restart();
    }
    if (deadline->sinceData.elapsed() > deadline->limitMs)
        return 1;
    if (deadline->answering && *deadline->answering)
        (*deadline->answering)();
    return 0;
}

// Gives the reason to the caller that asked for one.
void tell(QString *why, const QString &reason)
{
    if (why)
        *why = reason;
}

// Why a file that is not a plain file cannot be measured; empty for a plain file.
QString whyNotRegular(const QByteArray &localPath)
{
    struct stat info
    {
    };
    if (::stat(localPath.constData(), &info) != 0)
        return QString::fromLocal8Bit(std::strerror(errno));
    if (!S_ISREG(info.st_mode))
        return QCoreApplication::translate("MediaProbe", "not a plain file");
    return QString();
}

// Why libavformat could not open a file: the system's reason for a file it could not read,
// else that the contents are no media it knows.
QString whyNotOpened(int error, bool late)
{
    if (late || error == AVERROR_EXIT)
        return QCoreApplication::translate("MediaProbe", "it stopped answering");
    if (error == AVERROR(EACCES) || error == AVERROR(ENOENT) || error == AVERROR(EIO) ||
        error == AVERROR(EISDIR) || error == AVERROR(EPERM))
        return QString::fromLocal8Bit(std::strerror(AVUNERROR(error)));
    return QCoreApplication::translate("MediaProbe", "not a media file it can read");
}

// The duration of the whole file in AV_TIME_BASE units: the container's, or else the
// longest stream's.
std::optional<qint64> containerDuration(const AVFormatContext *context)
{
    if (context->duration != AV_NOPTS_VALUE && context->duration > 0)
        return context->duration;
    qint64 longest = 0;
    for (unsigned i = 0; i < context->nb_streams; ++i) {
        const AVStream *stream = context->streams[i];
        if (stream->duration == AV_NOPTS_VALUE || stream->duration <= 0)
            continue;
        longest = qMax<qint64>(longest, av_rescale_q(stream->duration, stream->time_base,
                                                     AVRational{1, AV_TIME_BASE}));
    }
    if (longest <= 0)
        return std::nullopt;
    return longest;
}

} // namespace

namespace {

QString profileName(const AVCodecParameters *parameters)
{
    const char *name = avcodec_profile_name(parameters->codec_id, parameters->profile);
    return name ? QString::fromUtf8(name) : QString();
}

PictureFacts pictureFacts(const AVStream *stream)
{
    const AVCodecParameters *parameters = stream->codecpar;
    PictureFacts facts;
    facts.codec = QString::fromUtf8(avcodec_get_name(parameters->codec_id));
    facts.profile = profileName(parameters);
    facts.level = qMax(0, parameters->level);
    facts.width = parameters->width;
    facts.height = parameters->height;
    AVRational rate = stream->avg_frame_rate;
    if (rate.num <= 0 || rate.den <= 0)
        rate = stream->r_frame_rate;
    facts.fps = rate.num > 0 && rate.den > 0 ? double(rate.num) / rate.den : 0;
    facts.bitrate = qMax<qint64>(0, parameters->bit_rate);
    return facts;
}

SoundFacts soundFacts(const AVCodecParameters *parameters)
{
    SoundFacts facts;
    facts.codec = QString::fromUtf8(avcodec_get_name(parameters->codec_id));
    facts.sampleRate = parameters->sample_rate;
#if LIBAVUTIL_VERSION_INT >= AV_VERSION_INT(57, 28, 100)
    facts.channels = parameters->ch_layout.nb_channels;
#else
    facts.channels = parameters->channels;
#endif
    facts.bitrate = qMax<qint64>(0, parameters->bit_rate);
    return facts;
}

} // namespace

MediaProbe::MediaProbe(int timeoutMs) : m_timeoutMs(timeoutMs) {}

std::optional<qint64> MediaProbe::RenderDuration(const QString &path)
{
    return RenderDuration(path, std::function<void()>(), nullptr, nullptr);
}

std::optional<qint64> MediaProbe::RenderDuration(const QString &path,
                                                 const std::function<void()> &answering,
                                                 QString *why, Streams *streams)
{
    const QByteArray localPath = QFile::encodeName(path);
    // Only plain files: a named pipe or a device would block the open for good.
    if (path.isEmpty()) {
        tell(why, QString::fromLocal8Bit(std::strerror(ENOENT)));
        return std::nullopt;
    }
    if (const QString notRegular = whyNotRegular(localPath); !notRegular.isEmpty()) {
        tell(why, notRegular);
        return std::nullopt;
    }

    Deadline deadline;
    deadline.limitMs = m_timeoutMs;
    deadline.answering = &answering;
    deadline.sinceData.start();

    AVFormatContext *raw = avformat_alloc_context();
    if (!raw)
        return std::nullopt;
    deadline.context = raw;
    raw->interrupt_callback.callback = interruptWhenLate;
    raw->interrupt_callback.opaque = &deadline;

    // A source is a local file: no playlist inside it may reach out to other protocols.
    AVDictionary *options = nullptr;
    av_dict_set(&options, "protocol_whitelist", "file", 0);
    std::unique_ptr<AVDictionary, DictionaryFreer> optionsOwner;

    // "file:" keeps a colon in the name from being read as a protocol prefix.
    const QByteArray url = QByteArrayLiteral("file:") + localPath;
    const int opened = avformat_open_input(&raw, url.constData(), nullptr, &options);
    optionsOwner.reset(options);
    if (opened < 0) {
        // avformat_open_input frees the context on failure
        tell(why, whyNotOpened(opened, deadline.sinceData.elapsed() > deadline.limitMs));
        return std::nullopt;
    }
    FormatContextPtr context(raw);

    if (const int found = avformat_find_stream_info(context.get(), nullptr); found < 0) {
        tell(why, deadline.sinceData.elapsed() > deadline.limitMs
                      ? QCoreApplication::translate("MediaProbe", "it stopped answering")
                      : QCoreApplication::translate("MediaProbe", "its streams cannot be read"));
        return std::nullopt;
    }

    int mediaStreams = 0;
    Streams held{false, false};
    for (unsigned i = 0; i < context->nb_streams; ++i) {
        const AVCodecParameters *parameters = context->streams[i]->codecpar;
        if (parameters->codec_type != AVMEDIA_TYPE_AUDIO &&
            parameters->codec_type != AVMEDIA_TYPE_VIDEO)
            continue;
        // Cover art is a picture, not a stream that plays.
        if (context->streams[i]->disposition & AV_DISPOSITION_ATTACHED_PIC)
            continue;
        if (!avcodec_find_decoder(parameters->codec_id)) {
            tell(why, QCoreApplication::translate("MediaProbe", "no decoder for %1")
                          .arg(QString::fromUtf8(avcodec_get_name(parameters->codec_id))));
            return std::nullopt;
        }
        ++mediaStreams;
        const bool video = parameters->codec_type == AVMEDIA_TYPE_VIDEO;
        if (video && !held.pictures)
            held.facts.pictures = pictureFacts(context->streams[i]);
        else if (!video && !held.sound)
            held.facts.sound = soundFacts(parameters);
        (video ? held.pictures : held.sound) = true;
    }
    // Containers without a bitrate per stream (Matroska, say): the pictures take what the
    // whole file's rate leaves to them.
    if (held.pictures && held.facts.pictures.bitrate <= 0 && context->bit_rate > 0 &&
        (!held.sound || held.facts.sound.bitrate > 0))
        held.facts.pictures.bitrate =
            qMax<qint64>(0, context->bit_rate - (held.sound ? held.facts.sound.bitrate : 0));
    if (mediaStreams == 0) {
        tell(why, QCoreApplication::translate("MediaProbe", "no audio or video in it"));
        return std::nullopt;
    }

    const std::optional<qint64> duration = containerDuration(context.get());
    if (!duration) {
        tell(why, QCoreApplication::translate("MediaProbe", "no duration"));
        return std::nullopt;
    }
    if (streams)
        *streams = held;
    // AV_TIME_BASE is microseconds; the program counts in 100-nanosecond units.
    return *duration * (10000000 / AV_TIME_BASE);
}

std::optional<qint64> MediaProbe::FileSize(const QString &path, QString *reason)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (reason)
            *reason = file.errorString();
        return std::nullopt;
    }
    return file.size();
}
