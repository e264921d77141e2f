#include "LosslessCut.h"

#include "CopiedStream.h"

#include "EncoderError.h"
#include "LibavPtr.h"
#include "Metadata.h"
#include "Mp4EditList.h"
#include "Muxer.h"
#include "SourceInput.h"
#include "TimestampJumps.h"
#include "Transcoder.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <deque>
#include <limits>
#include <utility>
#include <vector>

extern "C" {
#include <libavutil/avstring.h>
#include <libavutil/mathematics.h>
}

namespace encoder {
namespace {

constexpr int64_t kNever = std::numeric_limits<int64_t>::max();
// A seek by decoding times can land on a key frame shown just after the start; it is tried
// again before it, this many times at most.
constexpr int kSeekTries = 8;

// Extensions that name a sound file, whatever else their container could hold.
bool namesSoundFile(const std::string &output)
{
    size_t slash = output.find_last_of('/');
    size_t dot = output.find_last_of('.');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash))
        return false;
    std::string ext = output.substr(dot + 1);
    for (char &c : ext)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (const char *sound : {"m4a", "mp3", "aac", "flac", "opus", "oga", "mka"}) {
        if (ext == sound)
            return true;
    }
    return false;
}

// What the muxer names a container in messages: the name people know it by.
std::string containerName(const std::string &container)
{
    if (container == "ipod")
        return "m4a";
    if (container == "adts")
        return "aac";
    return container;
}

std::string secondsText(int64_t micros)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.2f s", static_cast<double>(micros) / AV_TIME_BASE);
    return text;
}

int64_t presentationTime(const AVPacket *packet)
{
    return packet->pts != AV_NOPTS_VALUE ? packet->pts : packet->dts;
}

// Source tags that describe the source's container rather than its content.
bool containerTag(const char *key)
{
    for (const char *name : {"major_brand", "minor_version", "compatible_brands", "encoder"}) {
        if (av_strcasecmp(key, name) == 0)
            return true;
    }
    return false;
}

// Whether the container can hold the codec's packets as they are. The muxer answers for what
// it knows by name; Matroska (not WebM) also holds every codec that AVI and WAV files name by
// a Windows code, as AVI and ASF sources carry them.
bool containerHolds(const std::string &container, AVCodecID id)
{
    const AVOutputFormat *format = av_guess_format(container.c_str(), nullptr, nullptr);
    if (!format)
        return false;
    const int held = avformat_query_codec(format, id, FF_COMPLIANCE_NORMAL);
    if (held == 1)
        return true;
    if (container != "matroska")
        return held < 0; // a muxer that cannot tell leaves it to its header
    const AVCodecTag *const *windowsCodes = nullptr;
    switch (avcodec_get_type(id)) {
    case AVMEDIA_TYPE_VIDEO: {
        static const AVCodecTag *const video[] = {avformat_get_riff_video_tags(), nullptr};
        windowsCodes = video;
        break;
    }
    case AVMEDIA_TYPE_AUDIO: {
        static const AVCodecTag *const audio[] = {avformat_get_riff_audio_tags(), nullptr};
        windowsCodes = audio;
        break;
    }
    default:
        return false;
    }
    return av_codec_get_tag(windowsCodes, id) != 0;
}

// Gives a finished FLAC file the length of its cut: the stream information copied from the
// source names the source's samples and the checksum of all of them; the cut's checksum is
// unknown (zero).
void setFlacLength(const std::string &path, int64_t samples, const std::string &outputName)
{
    std::FILE *file = std::fopen(path.c_str(), "r+b");
    if (!file)
        throw EncoderError("cannot write the output file \"" + outputName + "\"");
    unsigned char head[42];
    const bool read = std::fread(head, 1, sizeof head, file) == sizeof head;
    // "fLaC", then the stream information block (type 0, 34 bytes) at byte 8.
    if (!read || std::memcmp(head, "fLaC", 4) != 0 || (head[4] & 0x7f) != 0) {
        std::fclose(file);
        return;
    }
    unsigned char *info = head + 8;
    info[13] = static_cast<unsigned char>((info[13] & 0xf0) | ((samples >> 32) & 0x0f));
    for (int i = 0; i < 4; ++i)
        info[14 + i] = static_cast<unsigned char>(samples >> (24 - 8 * i));
    std::memset(info + 18, 0, 16);
    const bool written = std::fseek(file, 0, SEEK_SET) == 0 &&
                         std::fwrite(head, 1, sizeof head, file) == sizeof head;
    if (std::fclose(file) != 0 || !written)
        throw EncoderError("cannot write the output file \"" + outputName + "\"");
}

struct Track
{
    int index = -1;
    AVStream *in = nullptr;
    AVStream *out = nullptr;
    int64_t startOffset = 0; // the source's start time in the stream's time base
    bool sawPacket = false;
    bool sawTime = false;
    bool done = false;
    int64_t written = 0;
    int64_t writtenDuration = 0; // of the packets written, in the source's time base

    bool active() const { return index >= 0; }
    // Microseconds since the source's start.
    int64_t micros(int64_t ts) const
    {
        return av_rescale_q(ts - startOffset, in->time_base, AV_TIME_BASE_Q);
    }
    int64_t durationMicros(const AVPacket *packet) const
    {
        if (packet->duration > 0)
            return av_rescale_q(packet->duration, in->time_base, AV_TIME_BASE_Q);
        const AVCodecParameters *par = in->codecpar;
        if (par->codec_type == AVMEDIA_TYPE_AUDIO && par->frame_size > 0 && par->sample_rate > 0)
            return int64_t{par->frame_size} * AV_TIME_BASE / par->sample_rate;
        return 0;
    }
};

} // namespace

struct LosslessCut::Impl
{
    EncoderOptions options;
    std::string container;
    bool mp4 = false; // an edit list can hide the frames before the start
    SourceInput input;
    Track video;
    Track audio;
    std::unique_ptr<Muxer> muxer;
    std::string writePath;

    int64_t startUs = 0;
    int64_t endUs = kNever;

    // The time the output starts at, since the source's start: in the MP4 family the first
    // frame at or after the start time, elsewhere the key frame the pictures start at;
    // without pictures the start time. Packets are held until it is known.
    bool originKnown = false;
    int64_t originTs = 0; // in originBase, since the source's start
    AVRational originBase{1, AV_TIME_BASE};
    int64_t originUs = 0;
    int64_t soundEndUs = kNever;

    bool videoStarted = false; // the first key frame was read
    int64_t firstKeyTs = AV_NOPTS_VALUE;
    int64_t candidateTs = AV_NOPTS_VALUE; // the earliest frame at or after the start so far
    std::vector<PacketPtr> pendingVideo;    // frames past the end that earlier ones may need
    bool framesPastEnd = false;              // some were written
    int64_t shownEndUs = 0;                  // the end of the last frame shown in the cut
    int64_t shownFrames = 0;
    int64_t reachedUs = 0; // the progress: how far the written packets reach
    bool audioStarted = false;

    std::deque<PacketPtr> seekRead; // read while finding the start, not yet taken
    std::deque<PacketPtr> held;     // taken before the origin was known
    TimestampJumps jumps;           // within the cut

    Impl(EncoderOptions o) : options(std::move(o)), input(options.input) {}

    bool cutAsked() const { return startUs > 0 || endUs != kNever; }
    void pickStreams();
    void checkContainer(const Track &track, const char *kind);
    void addStreams();
    void copyChapters();
    void reopenInput();
    void seekToStart();
    PacketPtr readPacket();
    void take(PacketPtr packet);
    void setOrigin(int64_t ts, AVRational base);
    void place(PacketPtr packet);
    void placeVideo(PacketPtr packet);
    void placeAudio(PacketPtr packet);
    void write(Track &track, PacketPtr packet);
    [[noreturn]] void damaged(const Track &track, const AVPacket *packet) const;
    ProgressReporter::Status status() const;
    ProgressReporter *progress = nullptr;
};

void LosslessCut::Impl::pickStreams()
{
    AVFormatContext *ic = input.context();
    const bool soundFile = namesSoundFile(options.output);
    for (unsigned i = 0; i < ic->nb_streams; ++i) {
        AVStream *stream = ic->streams[i];
        const AVMediaType type = stream->codecpar->codec_type;
        Track *track = nullptr;
        if (type == AVMEDIA_TYPE_VIDEO && !soundFile &&
            !(stream->disposition & AV_DISPOSITION_ATTACHED_PIC))
            track = &video;
        else if (type == AVMEDIA_TYPE_AUDIO)
            track = &audio;
        if (!track || track->active())
            continue;
        track->index = static_cast<int>(i);
        track->in = stream;
        int64_t start = ic->start_time == AV_NOPTS_VALUE ? 0 : ic->start_time;
        track->startOffset = av_rescale_q(start, AV_TIME_BASE_Q, stream->time_base);
    }
    if (!video.active() && !audio.active())
        throw EncoderError("the input \"" + input.path() + "\" has no audio or video stream to copy" +
                           (soundFile ? " into a sound file" : ""));
    for (unsigned i = 0; i < ic->nb_streams; ++i) {
        if (static_cast<int>(i) != video.index && static_cast<int>(i) != audio.index)
            ic->streams[i]->discard = AVDISCARD_ALL;
    }
}

void LosslessCut::Impl::checkContainer(const Track &track, const char *kind)
{
    if (!track.active())
        return;
    const AVCodecID id = track.in->codecpar->codec_id;
    const char *codec = avcodec_get_name(id);
    if (id != AV_CODEC_ID_NONE && containerHolds(container, id))
        return;
    if (id == AV_CODEC_ID_NONE || !containerHolds("matroska", id))
        throw EncoderError(std::string("the ") + codec + " " + kind + " of \"" + input.path() +
                           "\" cannot be copied into any container this encoder writes");
    throw EncoderError(std::string("the ") + codec + " " + kind + " of \"" + input.path() +
                       "\" cannot be copied into " + containerName(container));
}

void LosslessCut::Impl::addStreams()
{
    AVFormatContext *ic = input.context();
    AVFormatContext *oc = muxer->context();
    std::vector<StreamPair> kept;
    for (Track *track : {&video, &audio}) {
        if (!track->active())
            continue;
        AVStream *in = track->in;
        AVStream *out = muxer->addStream();
        copyStreamParameters(in, out, oc);
        // The encoder's delay and padding lie at the source's own start and end; a cut
        // elsewhere has none to skip.
        if (startUs > 0)
            out->codecpar->initial_padding = 0;
        if (endUs != kNever)
            out->codecpar->trailing_padding = 0;
        track->out = out;
        kept.emplace_back(in, out);
    }
    const AVDictionaryEntry *entry = nullptr;
    while ((entry = av_dict_get(ic->metadata, "", entry, AV_DICT_IGNORE_SUFFIX))) {
        if (!containerTag(entry->key))
            av_dict_set(&oc->metadata, entry->key, entry->value, 0);
    }
    copyTags(ic, kept, oc); // and the tags that sources keep under other names
}

// The source's chapters within the cut, moved to its start.
void LosslessCut::Impl::copyChapters()
{
    AVFormatContext *ic = input.context();
    AVFormatContext *oc = muxer->context();
    if (ic->nb_chapters == 0)
        return;
    oc->chapters = static_cast<AVChapter **>(av_calloc(ic->nb_chapters, sizeof(AVChapter *)));
    if (!oc->chapters)
        throw EncoderError("out of memory");
    const int64_t sourceStart = ic->start_time == AV_NOPTS_VALUE ? 0 : ic->start_time;
    for (unsigned i = 0; i < ic->nb_chapters; ++i) {
        const AVChapter *in = ic->chapters[i];
        const int64_t begin = av_rescale_q(in->start, in->time_base, AV_TIME_BASE_Q) - sourceStart;
        const int64_t end = av_rescale_q(in->end, in->time_base, AV_TIME_BASE_Q) - sourceStart;
        if (end <= originUs || begin >= endUs)
            continue;
        auto *out = static_cast<AVChapter *>(av_mallocz(sizeof(AVChapter)));
        if (!out)
            throw EncoderError("out of memory");
        oc->chapters[oc->nb_chapters++] = out;
        out->id = in->id;
        out->time_base = AV_TIME_BASE_Q;
        out->start = std::max<int64_t>(0, begin - originUs);
        out->end = std::min(end, soundEndUs) - originUs;
        av_dict_copy(&out->metadata, in->metadata, 0);
    }
}

void LosslessCut::Impl::reopenInput()
{
    input.reopen();
    for (Track *track : {&video, &audio}) {
        if (track->active())
            track->in = input.context()->streams[track->index];
    }
}

// Seeks to the key frame at or before the start; what was read to find it waits in seekRead.
void LosslessCut::Impl::seekToStart()
{
    if (startUs <= 0)
        return;
    AVFormatContext *ic = input.context();
    Track &by = video.active() ? video : audio;
    int64_t target = by.startOffset + av_rescale_q(startUs, AV_TIME_BASE_Q, by.in->time_base);
    int64_t lastKey = AV_NOPTS_VALUE;
    for (int attempt = 0; attempt < kSeekTries; ++attempt) {
        seekRead.clear();
        if (av_seek_frame(ic, by.index, target, AVSEEK_FLAG_BACKWARD) < 0) {
            // A format that cannot seek may have read on while trying: read it from its
            // beginning; the cut drops what lies before the start.
            reopenInput();
            return;
        }
        int64_t keyTime = AV_NOPTS_VALUE, keyDts = AV_NOPTS_VALUE;
        for (;;) {
            PacketPtr packet(av_packet_alloc());
            if (!packet)
                throw EncoderError("out of memory");
            if (input.read(packet.get()) < 0) {
                input.checkRead();
                // Some formats claim a seek they cannot do and then read nothing.
                if (seekRead.empty())
                    reopenInput();
                return;
            }
            const bool key = packet->stream_index == by.index &&
                             (packet->flags & AV_PKT_FLAG_KEY);
            if (key) {
                keyTime = presentationTime(packet.get());
                keyDts = packet->dts;
            }
            seekRead.push_back(std::move(packet));
            if (key)
                break;
        }
        if (keyTime == AV_NOPTS_VALUE || by.micros(keyTime) <= startUs || keyTime == lastKey)
            return;
        // Seeking by decoding times found a key frame shown after the start: the one
        // before it holds the start.
        lastKey = keyTime;
        target = std::min(target, keyDts != AV_NOPTS_VALUE ? keyDts : keyTime) - 1;
    }
}

PacketPtr LosslessCut::Impl::readPacket()
{
    if (!seekRead.empty()) {
        PacketPtr packet = std::move(seekRead.front());
        seekRead.pop_front();
        return packet;
    }
    PacketPtr packet(av_packet_alloc());
    if (!packet)
        throw EncoderError("out of memory");
    if (input.read(packet.get()) < 0) {
        input.checkRead();
        return nullptr; // the end, or damage past which nothing can be read
    }
    return packet;
}

void LosslessCut::Impl::setOrigin(int64_t ts, AVRational base)
{
    originKnown = true;
    originTs = ts;
    originBase = base;
    originUs = av_rescale_q(ts, base, AV_TIME_BASE_Q);
    // The sound ends where the last picture of the cut ends: the first frame at or after
    // the end time, on the pictures' frame grid.
    soundEndUs = endUs;
    if (video.active() && endUs != kNever) {
        AVRational rate = video.in->avg_frame_rate;
        if (rate.num <= 0 || rate.den <= 0)
            rate = video.in->r_frame_rate;
        if (rate.num > 0 && rate.den > 0) {
            const double frame = AV_TIME_BASE / av_q2d(rate);
            const double frames = (endUs - originUs) / frame;
            const double whole = std::abs(frames - std::round(frames)) < 1e-3 ? std::round(frames)
                                                                              : std::ceil(frames);
            soundEndUs = originUs + static_cast<int64_t>(whole * frame);
        }
    }
    copyChapters();
    muxer->start();
    while (!held.empty()) {
        PacketPtr packet = std::move(held.front());
        held.pop_front();
        place(std::move(packet));
    }
}

// Takes the packets in the order read: before the origin is known they are held.
void LosslessCut::Impl::take(PacketPtr packet)
{
    Track *track = packet->stream_index == video.index   ? &video
                   : packet->stream_index == audio.index ? &audio
                                                         : nullptr;
    if (!track)
        return;
    if (!track->done)
        jumps.check(packet.get(), track->in->time_base, track->startOffset, endUs, input.path());
    track->sawPacket = true;
    const int64_t time = presentationTime(packet.get());
    if (time != AV_NOPTS_VALUE)
        track->sawTime = true;
    if (track == &video && !videoStarted) {
        // The pictures start at a key frame; whatever comes before it cannot be decoded.
        if (!(packet->flags & AV_PKT_FLAG_KEY) || time == AV_NOPTS_VALUE)
            return;
        videoStarted = true;
        firstKeyTs = time;
        if (!mp4 && !originKnown) {
            held.push_back(std::move(packet));
            setOrigin(firstKeyTs - video.startOffset, video.in->time_base);
            return;
        }
    }
    if (originKnown) {
        place(std::move(packet));
        return;
    }
    if (track == &video) {
        // The first frame shown at or after the start is known once the decoding times
        // pass it: no later frame can be shown before it.
        if (time != AV_NOPTS_VALUE && video.micros(time) >= startUs &&
            (candidateTs == AV_NOPTS_VALUE || time < candidateTs))
            candidateTs = time;
        const bool passed = candidateTs != AV_NOPTS_VALUE &&
                            ((packet->dts != AV_NOPTS_VALUE && packet->dts >= candidateTs) ||
                             (packet->flags & AV_PKT_FLAG_KEY && time > candidateTs));
        held.push_back(std::move(packet));
        if (passed)
            setOrigin(candidateTs - video.startOffset, video.in->time_base);
        return;
    }
    held.push_back(std::move(packet));
}

void LosslessCut::Impl::place(PacketPtr packet)
{
    if (packet->stream_index == video.index)
        placeVideo(std::move(packet));
    else
        placeAudio(std::move(packet));
}

void LosslessCut::Impl::placeVideo(PacketPtr packet)
{
    if (video.done)
        return;
    const int64_t time = presentationTime(packet.get());
    if (packet->dts != AV_NOPTS_VALUE && video.micros(packet->dts) >= endUs) {
        // Decoded after the end, so shown after it, as everything that follows.
        video.done = true;
        pendingVideo.clear();
        return;
    }
    if (time == AV_NOPTS_VALUE) {
        if (pendingVideo.empty())
            write(video, std::move(packet));
        else
            pendingVideo.push_back(std::move(packet));
        return;
    }
    const int64_t at = video.micros(time);
    if (at >= endUs) {
        pendingVideo.push_back(std::move(packet));
        return;
    }
    // A frame shown within the cut: the frames decoded before it are kept, for it may
    // refer to them.
    for (PacketPtr &before : pendingVideo) {
        if (before->flags & AV_PKT_FLAG_CORRUPT)
            damaged(video, before.get());
        framesPastEnd = true;
        write(video, std::move(before));
    }
    pendingVideo.clear();
    if (packet->flags & AV_PKT_FLAG_CORRUPT && (at < originUs || time == firstKeyTs))
        damaged(video, packet.get());
    if (at >= originUs) {
        ++shownFrames;
        shownEndUs = std::max(shownEndUs, at + video.durationMicros(packet.get()));
    }
    write(video, std::move(packet));
}

void LosslessCut::Impl::placeAudio(PacketPtr packet)
{
    if (audio.done)
        return;
    const int64_t time = presentationTime(packet.get());
    if (time == AV_NOPTS_VALUE) {
        if (audioStarted)
            write(audio, std::move(packet));
        return;
    }
    const int64_t at = audio.micros(time);
    const int64_t length = audio.durationMicros(packet.get());
    // A frame that holds the end is kept when most of it lies before the end.
    if (at + length / 2 >= soundEndUs || (length == 0 && at >= soundEndUs)) {
        audio.done = true;
        return;
    }
    // One that holds the start: in the MP4 family the edit list cuts it exactly; elsewhere
    // it is kept when most of it lies after the start.
    const bool kept = mp4 ? at + length > originUs : at + length / 2 >= originUs;
    if (!kept || (length == 0 && at < originUs))
        return;
    if (!audioStarted && packet->flags & AV_PKT_FLAG_CORRUPT)
        damaged(audio, packet.get());
    audioStarted = true;
    write(audio, std::move(packet));
}

void LosslessCut::Impl::write(Track &track, PacketPtr packet)
{
    const int64_t at = presentationTime(packet.get());
    if (at != AV_NOPTS_VALUE) {
        const int64_t reach = track.micros(at) + track.durationMicros(packet.get());
        if (reach <= endUs || &track == &audio)
            reachedUs = std::max(reachedUs, std::min(reach, endUs) - startUs);
    }
    track.writtenDuration += std::max<int64_t>(0, packet->duration);
    const int64_t offset =
        track.startOffset + av_rescale_q(originTs, originBase, track.in->time_base);
    if (packet->pts != AV_NOPTS_VALUE)
        packet->pts -= offset;
    if (packet->dts != AV_NOPTS_VALUE)
        packet->dts -= offset;
    av_packet_rescale_ts(packet.get(), track.in->time_base, track.out->time_base);
    packet->stream_index = track.out->index;
    packet->pos = -1;
    muxer->write(packet.get());
    ++track.written;
    if (progress)
        progress->update(status());
}

void LosslessCut::Impl::damaged(const Track &track, const AVPacket *packet) const
{
    const int64_t time = presentationTime(packet);
    throw EncoderError(std::string("the ") + (&track == &video ? "video" : "audio") + " of \"" +
                       input.path() + "\" is damaged at the cut" +
                       (time != AV_NOPTS_VALUE ? " (a broken packet at " +
                                                     secondsText(track.micros(time)) + ")"
                                               : std::string(" (a broken packet)")) +
                       ": it cannot be cut without converting");
}

ProgressReporter::Status LosslessCut::Impl::status() const
{
    ProgressReporter::Status s;
    s.frames = shownFrames;
    s.bytes = std::max<int64_t>(0, muxer ? muxer->bytesWritten() : 0);
    s.seconds = static_cast<double>(std::max<int64_t>(0, reachedUs)) / AV_TIME_BASE;
    return s;
}

LosslessCut::LosslessCut(EncoderOptions options)
    : m_impl(std::make_unique<Impl>(std::move(options)))
{
}

LosslessCut::~LosslessCut() = default;

void LosslessCut::open()
{
    Impl &d = *m_impl;
    d.container = containerFor(d.options);
    d.mp4 = isMp4Family(d.container);
    if (d.options.startSeconds)
        d.startUs = static_cast<int64_t>(std::llround(*d.options.startSeconds * AV_TIME_BASE));
    if (d.options.durationSeconds)
        d.endUs = d.startUs +
                  static_cast<int64_t>(std::llround(*d.options.durationSeconds * AV_TIME_BASE));
    d.input.open();
    d.pickStreams();
    d.checkContainer(d.video, "video");
    d.checkContainer(d.audio, "audio");
}

bool LosslessCut::copiesVideo() const
{
    return m_impl->video.active();
}

double LosslessCut::run(const std::string &writePath, ProgressReporter &progress)
{
    Impl &d = *m_impl;
    d.writePath = writePath;
    d.progress = &progress;
    d.muxer = std::make_unique<Muxer>(d.container, writePath, false, d.options.frontIndex,
                                      d.options.output);
    d.addStreams();
    d.seekToStart();
    if (!d.video.active())
        d.setOrigin(d.startUs, AV_TIME_BASE_Q);

    while (!((!d.video.active() || d.video.done) && (!d.audio.active() || d.audio.done))) {
        PacketPtr packet = d.readPacket();
        if (!packet)
            break;
        d.take(std::move(packet));
    }
    const std::string &source = d.input.path();
    for (const Track *track : {&d.video, &d.audio}) {
        if (track->active() && track->sawPacket && !track->sawTime)
            throw EncoderError("\"" + source + "\" has no timestamps to cut by");
    }
    if (!d.originKnown && d.candidateTs != AV_NOPTS_VALUE)
        d.setOrigin(d.candidateTs - d.video.startOffset, d.video.in->time_base);
    if (!d.originKnown || (d.video.written == 0 && d.audio.written == 0) ||
        (d.video.active() && d.shownFrames == 0)) {
        const int64_t duration = d.input.context()->duration;
        if (d.startUs > 0 && duration > 0 && d.startUs >= duration)
            throw EncoderError("nothing to copy: the start time lies past the end of \"" + source +
                               "\"");
        throw EncoderError("nothing to copy: the cut of \"" + source + "\" holds no " +
                           (d.video.active() ? "picture" : "sound"));
    }
    d.muxer->finish();
    // Frames kept past the end only because earlier ones refer to them are not shown.
    if (d.mp4 && d.framesPastEnd)
        endPictureTrackAt(writePath, static_cast<double>(d.shownEndUs - d.originUs) / AV_TIME_BASE,
                          d.options.output);
    if (d.container == "flac" && d.audio.active() && d.cutAsked()) {
        const AVRational sample{1, std::max(1, d.audio.in->codecpar->sample_rate)};
        setFlacLength(writePath, av_rescale_q(d.audio.writtenDuration, d.audio.in->time_base, sample),
                      d.options.output);
    }
    ProgressReporter::Status last = d.status();
    last.bytes = d.muxer->bytesWritten();
    progress.finish(last);
    return last.seconds;
}

std::string LosslessCut::shortfallNote() const
{
    const Impl &d = *m_impl;
    return incompleteSourceNote(d.input.context(), static_cast<double>(d.startUs) / AV_TIME_BASE,
                                d.options.durationSeconds,
                                static_cast<double>(std::max<int64_t>(0, d.reachedUs)) / AV_TIME_BASE);
}

} // namespace encoder
