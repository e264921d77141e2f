#include "Transcoder.h"

#include "AmrNbEncoder.h"
#include "CopiedStream.h"
#include "Decoding.h"
#include "EncoderError.h"
#include "FilterGraph.h"
#include "Metadata.h"
#include "Mp4EditList.h"
#include "Muxer.h"
#include "OutputPlan.h"
#include "OutputStream.h"
#include "SourceInput.h"
#include "StreamChoice.h"
#include "StreamEncoder.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <exception>
#include <mutex>
#include <tuple>
#include <vector>

namespace encoder {
namespace {

// Decoded frames on their way to a stream's thread. Pictures wait up to this many bytes (a
// few small ones, a single large one: memory stays below a player's); sound frames are small
// and come in runs from the source. A consumer is woken for half its queue at once.
constexpr int64_t kQueuedPictureBytes = 4 << 20;
constexpr size_t kMostQueuedPictures = 8;
constexpr size_t kQueuedSounds = 48;
// AMR-NB frames are short (20 ms); the filters deliver a second of them at once.
constexpr int kAmrFramesPerBlock = 50;

} // namespace

struct Transcoder::Impl
{
    EncoderOptions options;
    SourceSpec source;
    std::string container;
    SourceInput input;
    ChosenStream videoIn;
    ChosenStream audioIn;
    bool outputHoldsVideo = false;
    VideoPlan videoPlan;
    AudioPlan audioPlan;
    std::unique_ptr<Muxer> muxer;
    // Opened with the output, then handed to their streams.
    std::unique_ptr<StreamEncoder> videoEncoder;
    std::unique_ptr<StreamEncoder> audioEncoder;
    std::unique_ptr<OutputStream> video;
    std::unique_ptr<OutputStream> audio;
    FramePtr frame{av_frame_alloc()};
    double convertedSeconds = 0; // the output's length, once run has ended
    // A sound copied as it is (-acodec copy): its output stream, whether the cut's end was
    // reached, and how far the copied packets reach from the cut's start.
    AVStream *copiedAudio = nullptr;
    bool audioCopyDone = false;
    int64_t copiedAudioUs = 0;
    // Pictures copied as they are (-vcodec copy): their output stream, whether the cut's end
    // was reached, the frames shown within the cut, where the last of them ends, and the
    // frames read past the end that earlier ones may still refer to.
    AVStream *copiedVideo = nullptr;
    bool videoCopyDone = false;
    bool videoKeySeen = false;
    int64_t copiedFrames = 0;
    int64_t copiedVideoUs = 0;
    bool framesPastEnd = false;
    std::vector<PacketPtr> pendingVideo;
    PacketPtr packet{av_packet_alloc()};

    // The first failure of any thread.
    std::mutex failMutex;
    std::exception_ptr firstError;

    Impl(EncoderOptions o, SourceSpec s)
        : options(std::move(o)), source(std::move(s)), input(source.path)
    {
    }
    ~Impl() { stopStreams(); }

    double startSeconds() const { return options.startSeconds.value_or(0.0); }
    // x264 and x265 run threads on every core by themselves.
    bool encoderUsesEveryCore() const
    {
        return options.videoCodec == "h264" || options.videoCodec == "hevc";
    }

    void pickStreams();
    void openOutput(const std::string &writePath);
    bool seekToStart();
    void reopenInput();
    void startStreams();
    void decode(ChosenStream &in, OutputStream &out, const AVPacket *pkt);
    void copyAudioPacket(const AVPacket *pkt);
    void copyVideoPacket(const AVPacket *pkt);
    void writeCopiedVideo(PacketPtr copy);
    int64_t startUs() const { return std::llround(startSeconds() * AV_TIME_BASE); }
    int64_t endUs() const
    {
        return options.durationSeconds
                   ? startUs() + std::llround(*options.durationSeconds * AV_TIME_BASE)
                   : INT64_MAX;
    }
    void fail(std::exception_ptr error);
    void endStreams();
    void stopStreams();
    int64_t producedFrames() const { return video ? video->produced() : 0; }
    int64_t producedSamples() const { return audio ? audio->produced() : 0; }
    ProgressReporter::Status status() const;
    bool allRead() const
    {
        return (!video || !video->wantsFrames()) && (!audio || !audio->wantsFrames()) &&
               (!copiedAudio || audioCopyDone) && (!copiedVideo || videoCopyDone);
    }
};

void Transcoder::Impl::pickStreams()
{
    container = containerFor(options);
    outputHoldsVideo = containerHoldsVideo(container) && !options.noVideo;

    AVFormatContext *ic = input.context();
    if (outputHoldsVideo)
        // Pictures copied as they are are the ones the program found fitting: the file's first.
        videoIn = chooseStream(ic, AVMEDIA_TYPE_VIDEO, encoderUsesEveryCore(), options.copyVideo);
    // The analysis pass looks at the pictures only.
    if (options.passStage != 1)
        // A sound copied as it is is the one the program found fitting: the file's first.
        audioIn = chooseStream(ic, AVMEDIA_TYPE_AUDIO, false, options.copyAudio);
    // An H.264 or H.265 type without pictures would be a sound file under a video name, which
    // messengers and phones show as a broken video: it is refused. The older types keep what
    // they always did and hold the sound alone.
    const bool picturesNeeded = options.videoCodec == "h264" || options.videoCodec == "hevc";
    if (outputHoldsVideo && !videoIn.active() && (picturesNeeded || hasPictureStream(ic))) {
        if (hasPictureStream(ic))
            throw EncoderError("the pictures of \"" + source.path +
                               "\" cannot be decoded (a codec or frame size this encoder "
                               "does not read)");
        throw EncoderError("the input \"" + source.path +
                           "\" has no pictures for this video output type; convert it to a "
                           "sound type (AMR, AAC, MP3 or M4A)");
    }
    if (!videoIn.active() && !audioIn.active() && options.passStage != 1)
        throw EncoderError("the input \"" + source.path +
                           "\" has no audio or video stream that this output can hold");
    for (const auto &[copied, in, kind] : {std::tuple{options.copyAudio, &audioIn, "audio"},
                                           std::tuple{options.copyVideo, &videoIn, "video"}}) {
        if (!copied || !in->active())
            continue;
        const AVOutputFormat *format = av_guess_format(container.c_str(), nullptr, nullptr);
        const AVCodecID id = in->stream->codecpar->codec_id;
        if (!format || avformat_query_codec(format, id, FF_COMPLIANCE_NORMAL) != 1)
            throw EncoderError(std::string("the ") + avcodec_get_name(id) + " " + kind + " of \"" +
                               source.path + "\" cannot be copied into " + container);
    }
    discardOtherStreams(ic, videoIn.index, audioIn.index);
}

void Transcoder::Impl::openOutput(const std::string &writePath)
{
    muxer = std::make_unique<Muxer>(container, writePath, options.passStage == 1,
                                    options.frontIndex, options.output);
    if (videoIn.active() && !options.copyVideo)
        videoEncoder = StreamEncoder::openVideo(options, container, videoPlan, *muxer);
    if (videoIn.active() && options.copyVideo) {
        copiedVideo = muxer->addStream();
        copyStreamParameters(videoIn.stream, copiedVideo, muxer->context());
        // The frames before the start are decoded for the ones after it and hidden by the
        // file's edit list.
        copiedVideo->time_base = videoIn.stream->time_base;
    }
    if (audioIn.active() && !options.copyAudio)
        audioEncoder = StreamEncoder::openAudio(options, container, audioPlan, *muxer);
    if (audioIn.active() && options.copyAudio) {
        copiedAudio = muxer->addStream();
        checkAv(avcodec_parameters_copy(copiedAudio->codecpar, audioIn.stream->codecpar),
                "copy the sound stream");
        copiedAudio->codecpar->codec_tag = 0;
        // The encoder's delay lies at the source's own start; a cut elsewhere has none.
        if (startSeconds() > 0)
            copiedAudio->codecpar->initial_padding = 0;
        copiedAudio->time_base = audioIn.stream->time_base;
        copiedAudio->disposition = audioIn.stream->disposition;
    }

    std::vector<StreamPair> kept;
    if (videoEncoder)
        kept.emplace_back(videoIn.stream, videoEncoder->stream());
    if (audioEncoder)
        kept.emplace_back(audioIn.stream, audioEncoder->stream());
    if (copiedAudio)
        kept.emplace_back(audioIn.stream, copiedAudio);
    if (copiedVideo)
        kept.emplace_back(videoIn.stream, copiedVideo);
    copyTags(input.context(), kept, muxer->context());
    muxer->start();
}

bool Transcoder::Impl::seekToStart()
{
    if (startSeconds() <= 0)
        return false;
    if (copiedVideo) {
        // Copied pictures start at a key frame shown at or before the start. An index of
        // decoding times may name one shown just after it; half a second earlier is before
        // any such key frame's picture.
        AVFormatContext *ic = input.context();
        const int64_t target =
            videoIn.startOffset + av_rescale_q(std::max<int64_t>(0, startUs() - AV_TIME_BASE / 2),
                                               AV_TIME_BASE_Q, videoIn.stream->time_base);
        if (av_seek_frame(ic, videoIn.index, target, AVSEEK_FLAG_BACKWARD) < 0) {
            reopenInput();
            return false;
        }
        return true;
    }
    // A seek lands on a key frame at or before the target; the filters cut exactly. A
    // format that cannot seek may have read on while trying, so it is opened again and
    // decoded from its beginning.
    if (!input.seekTo(startSeconds())) {
        reopenInput();
        return false;
    }
    return true;
}

// Some formats claim a seek they cannot do and then read nothing; such a source is read
// again from its beginning, which the filters cut all the same.
void Transcoder::Impl::reopenInput()
{
    input.reopen();
    for (ChosenStream *in : {&videoIn, &audioIn}) {
        if (in->active())
            in->stream = input.context()->streams[in->index];
    }
}

// One thread per output stream: its filters, its encoder, and its share of the muxing.
void Transcoder::Impl::startStreams()
{
    auto onFailure = [this](std::exception_ptr error) { fail(error); };
    if (videoIn.active() && !copiedVideo) {
        OutputStream::Setup setup;
        setup.isVideo = true;
        setup.timeBase = videoIn.stream->time_base;
        setup.startOffset = videoIn.startOffset;
        setup.startSeconds = startSeconds();
        setup.sourceRate = av_guess_frame_rate(input.context(), videoIn.stream, nullptr);
        setup.frameRate = videoPlan.frameRate;
        setup.limit = videoPlan.frameLimit;
        setup.filterChain = videoFilterChain(options, source.deliveredFps, videoPlan);
        // Beside x264 and x265, scaling in slices only adds the hand-overs between the
        // slices' threads (4% of the CPU time on a 1080p source).
        if (encoderUsesEveryCore())
            setup.filterThreads = 1;
        const AVCodecParameters *par = videoIn.stream->codecpar;
        int64_t pictureBytes = std::max<int64_t>(1, int64_t{par->width} * par->height * 3 / 2);
        setup.queueCapacity = static_cast<size_t>(
            std::clamp<int64_t>(kQueuedPictureBytes / pictureBytes, 1, kMostQueuedPictures));
        video =
            std::make_unique<OutputStream>(std::move(setup), std::move(videoEncoder), onFailure);
    }
    if (audioIn.active() && !copiedAudio) {
        OutputStream::Setup setup;
        setup.timeBase = audioIn.stream->time_base;
        setup.startOffset = audioIn.startOffset;
        setup.startSeconds = startSeconds();
        setup.limit = audioPlan.sampleLimit;
        setup.filterChain = audioFilterChain(options, audioPlan, audioEncoder->sampleFormat());
        setup.filterFrameSize =
            audioEncoder->isAmrNb()
                ? AmrNbEncoder::kFrameSamples * kAmrFramesPerBlock
                : (audioEncoder->frameSize() > 0 ? audioEncoder->frameSize() : 1024);
        setup.queueCapacity = kQueuedSounds;
        audio =
            std::make_unique<OutputStream>(std::move(setup), std::move(audioEncoder), onFailure);
    }
    if (video)
        video->start("video");
    if (audio)
        audio->start("audio");
}

void Transcoder::Impl::decode(ChosenStream &in, OutputStream &out, const AVPacket *pkt)
{
    OutputStream *other = &out == video.get() ? audio.get() : video.get();
    decodePacket(in.decoder.get(), pkt, frame.get(), [&](AVFrame *decoded) {
        out.handOver(decoded, other);
        return out.wantsFrames();
    });
}

// A packet of the copied sound: kept when most of it lies within the cut, moved so that the
// cut's start is the output's start, as the converted pictures are.
void Transcoder::Impl::copyAudioPacket(const AVPacket *pkt)
{
    const AVStream *in = audioIn.stream;
    const int64_t ts = pkt->pts != AV_NOPTS_VALUE ? pkt->pts : pkt->dts;
    if (ts == AV_NOPTS_VALUE)
        return;
    const int64_t at = av_rescale_q(ts - audioIn.startOffset, in->time_base, AV_TIME_BASE_Q);
    int64_t length = av_rescale_q(pkt->duration, in->time_base, AV_TIME_BASE_Q);
    const AVCodecParameters *par = in->codecpar;
    if (length <= 0 && par->frame_size > 0 && par->sample_rate > 0)
        length = int64_t{par->frame_size} * AV_TIME_BASE / par->sample_rate;
    const int64_t startUs = std::llround(startSeconds() * AV_TIME_BASE);
    if (options.durationSeconds &&
        at + length / 2 >= startUs + std::llround(*options.durationSeconds * AV_TIME_BASE)) {
        audioCopyDone = true;
        return;
    }
    if (at + length / 2 < startUs)
        return;
    PacketPtr copy(av_packet_clone(pkt));
    if (!copy)
        throw EncoderError("out of memory");
    const int64_t shift =
        audioIn.startOffset + av_rescale_q(startUs, AV_TIME_BASE_Q, in->time_base);
    if (copy->pts != AV_NOPTS_VALUE)
        copy->pts -= shift;
    if (copy->dts != AV_NOPTS_VALUE)
        copy->dts -= shift;
    av_packet_rescale_ts(copy.get(), in->time_base, copiedAudio->time_base);
    copy->stream_index = copiedAudio->index;
    copy->pos = -1;
    muxer->write(copy.get());
    copiedAudioUs = std::max(copiedAudioUs, at + length - startUs);
}

// A packet of the copied pictures. They start at the first key frame read and are moved so
// that the cut's start is the output's start: the frames before it run at negative times,
// which the file's edit list hides. A frame shown after the end is kept only when a frame
// shown within the cut comes after it in decoding order, which may refer to it.
void Transcoder::Impl::copyVideoPacket(const AVPacket *pkt)
{
    const AVStream *in = videoIn.stream;
    if (!videoKeySeen && !(pkt->flags & AV_PKT_FLAG_KEY))
        return;
    videoKeySeen = true;
    const auto micros = [&](int64_t ts) {
        return av_rescale_q(ts - videoIn.startOffset, in->time_base, AV_TIME_BASE_Q);
    };
    if (pkt->dts != AV_NOPTS_VALUE && micros(pkt->dts) >= endUs()) {
        // Decoded after the end, so shown after it, as everything that follows.
        videoCopyDone = true;
        pendingVideo.clear();
        return;
    }
    PacketPtr copy(av_packet_clone(pkt));
    if (!copy)
        throw EncoderError("out of memory");
    const int64_t ts = pkt->pts != AV_NOPTS_VALUE ? pkt->pts : pkt->dts;
    if (ts != AV_NOPTS_VALUE && micros(ts) >= endUs()) {
        pendingVideo.push_back(std::move(copy));
        return;
    }
    for (PacketPtr &before : pendingVideo) {
        framesPastEnd = true;
        writeCopiedVideo(std::move(before));
    }
    pendingVideo.clear();
    if (ts != AV_NOPTS_VALUE && micros(ts) >= startUs()) {
        ++copiedFrames;
        int64_t length = av_rescale_q(pkt->duration, in->time_base, AV_TIME_BASE_Q);
        copiedVideoUs = std::max(copiedVideoUs, micros(ts) + std::max<int64_t>(0, length) - startUs());
    }
    writeCopiedVideo(std::move(copy));
}

void Transcoder::Impl::writeCopiedVideo(PacketPtr copy)
{
    const AVStream *in = videoIn.stream;
    const int64_t shift =
        videoIn.startOffset + av_rescale_q(startUs(), AV_TIME_BASE_Q, in->time_base);
    if (copy->pts != AV_NOPTS_VALUE)
        copy->pts -= shift;
    if (copy->dts != AV_NOPTS_VALUE)
        copy->dts -= shift;
    av_packet_rescale_ts(copy.get(), in->time_base, copiedVideo->time_base);
    copy->stream_index = copiedVideo->index;
    copy->pos = -1;
    muxer->write(copy.get());
}

// Keeps the first failure of any thread and ends the others' work.
void Transcoder::Impl::fail(std::exception_ptr error)
{
    {
        std::lock_guard<std::mutex> lock(failMutex);
        if (!firstError)
            firstError = error;
    }
    for (OutputStream *out : {video.get(), audio.get()}) {
        if (out)
            out->abort();
    }
}

// The source is read to its end: each stream gets what its decoder still holds, then the
// end; waits for the streams' threads to finish.
void Transcoder::Impl::endStreams()
{
    for (auto [in, out] : {std::pair{&videoIn, video.get()}, std::pair{&audioIn, audio.get()}}) {
        if (!out)
            continue;
        if (out->wantsFrames())
            decode(*in, *out, nullptr);
        out->close();
    }
    for (OutputStream *out : {video.get(), audio.get()}) {
        if (out)
            out->join();
    }
}

// Ends the streams' threads at once (after a failure).
void Transcoder::Impl::stopStreams()
{
    for (OutputStream *out : {video.get(), audio.get()}) {
        if (out)
            out->abort();
    }
    for (OutputStream *out : {video.get(), audio.get()}) {
        if (out)
            out->join();
    }
}

ProgressReporter::Status Transcoder::Impl::status() const
{
    ProgressReporter::Status s;
    s.frames = copiedVideo ? copiedFrames : producedFrames();
    s.quality = video ? video->encoder().lastQuality() : 0.0;
    s.bytes = std::max<int64_t>(0, muxer ? muxer->bytesWritten() : 0);
    const int sampleRate = audioPlan.sampleRate;
    double videoSeconds = copiedVideo              ? static_cast<double>(copiedVideoUs) / AV_TIME_BASE
                          : videoIn.active() ? producedFrames() / av_q2d(videoPlan.frameRate)
                                             : 0.0;
    double audioSeconds =
        audioIn.active() && sampleRate ? static_cast<double>(producedSamples()) / sampleRate : 0.0;
    if (copiedAudio)
        audioSeconds = static_cast<double>(copiedAudioUs) / AV_TIME_BASE;
    s.seconds = std::max(videoSeconds, audioSeconds);
    return s;
}

Transcoder::Transcoder(EncoderOptions options, SourceSpec source)
    : m_impl(std::make_unique<Impl>(std::move(options), std::move(source)))
{
    if (!m_impl->frame || !m_impl->packet)
        throw EncoderError("out of memory");
}

Transcoder::~Transcoder() = default;

void Transcoder::open()
{
    Impl &d = *m_impl;
    d.input.open();
    d.pickStreams();
    if (d.videoIn.active() && !d.options.copyVideo)
        d.videoPlan = planVideo(d.options, d.source.deliveredFps, d.input.context(),
                                d.videoIn.stream, d.source.path);
    if (d.audioIn.active() && !d.options.copyAudio)
        d.audioPlan = planAudio(d.options, d.container, d.audioIn.stream->codecpar);
}

bool Transcoder::reportsVideo() const
{
    return m_impl->outputHoldsVideo;
}

bool Transcoder::convertsVideo() const
{
    return m_impl->videoIn.active();
}

double Transcoder::run(const std::string &writePath, ProgressReporter &progress)
{
    Impl &d = *m_impl;
    d.openOutput(writePath);
    bool seeked = d.seekToStart();

    // This thread reads and decodes; each output stream filters and encodes on its own.
    try {
        d.startStreams();
        AVPacket *pkt = d.packet.get();
        int64_t packetsRead = 0;
        while (!d.allRead()) {
            int ret = d.input.read(pkt);
            if (ret < 0 && packetsRead == 0 && seeked) {
                seeked = false;
                d.reopenInput();
                continue;
            }
            if (ret < 0) {
                d.input.checkRead();
                break; // the end, or damage past which nothing can be read
            }
            ++packetsRead;
            if (pkt->stream_index == d.videoIn.index && d.video && d.video->wantsFrames())
                d.decode(d.videoIn, *d.video, pkt);
            else if (pkt->stream_index == d.audioIn.index && d.audio && d.audio->wantsFrames())
                d.decode(d.audioIn, *d.audio, pkt);
            else if (pkt->stream_index == d.audioIn.index && d.copiedAudio && !d.audioCopyDone)
                d.copyAudioPacket(pkt);
            else if (pkt->stream_index == d.videoIn.index && d.copiedVideo && !d.videoCopyDone)
                d.copyVideoPacket(pkt);
            av_packet_unref(pkt);
            progress.update(d.status());
        }
        d.endStreams();
    } catch (...) {
        d.fail(std::current_exception());
    }
    d.stopStreams();
    if (d.firstError)
        std::rethrow_exception(d.firstError);

    if (d.producedFrames() == 0 && d.producedSamples() == 0 && d.copiedAudioUs == 0 &&
        d.copiedFrames == 0) {
        int64_t duration = d.input.context()->duration;
        if (d.startSeconds() > 0 && duration > 0 &&
            d.startSeconds() * AV_TIME_BASE >= static_cast<double>(duration))
            throw EncoderError("nothing to convert: the start time lies past the end of \"" +
                               d.source.path + "\"");
        throw EncoderError("nothing to convert: no picture or sound could be decoded from \"" +
                           d.source.path + "\"" +
                           (d.startSeconds() > 0 ? " from the start time on" : ""));
    }
    // A video output whose pictures all failed to decode would be a sound file under a video
    // name: the job failed, whatever sound it holds.
    if (d.copiedVideo && d.copiedFrames == 0)
        throw EncoderError("nothing to copy: the cut of \"" + d.source.path + "\" holds no picture");
    if (d.videoIn.active() && !d.copiedVideo && d.producedFrames() == 0)
        throw EncoderError("the pictures of \"" + d.source.path +
                           "\" cannot be decoded: not one picture came out of its video stream");
    d.muxer->finish();
    // Frames kept past the end only because earlier ones refer to them are not shown.
    if (d.framesPastEnd && isMp4Family(d.container))
        endPictureTrackAt(writePath, static_cast<double>(d.copiedVideoUs) / AV_TIME_BASE,
                          d.options.output);
    ProgressReporter::Status last = d.status();
    progress.finish(last);
    d.convertedSeconds = last.seconds;
    return last.seconds;
}

std::string Transcoder::shortfallNote() const
{
    const Impl &d = *m_impl;
    return incompleteSourceNote(d.input.context(), d.startSeconds(), d.options.durationSeconds,
                                d.convertedSeconds);
}

std::string incompleteSourceNote(const AVFormatContext *ic, double startSeconds,
                                 std::optional<double> durationSeconds, double doneSeconds)
{
    // Less than this short of the stated end is the usual play between streams' ends.
    constexpr double kShortfallSeconds = 1.0;
    if (!ic || ic->duration <= 0 || ic->duration_estimation_method == AVFMT_DURATION_FROM_BITRATE)
        return {};
    const double stated = static_cast<double>(ic->duration) / AV_TIME_BASE;
    double wanted = stated - startSeconds;
    if (durationSeconds)
        wanted = std::min(wanted, *durationSeconds);
    if (wanted - doneSeconds <= kShortfallSeconds)
        return {};
    auto clock = [](double seconds) {
        const long long whole = static_cast<long long>(seconds);
        char text[32];
        if (whole >= 3600)
            std::snprintf(text, sizeof text, "%lld:%02lld:%02lld", whole / 3600,
                          whole / 60 % 60, whole % 60);
        else
            std::snprintf(text, sizeof text, "%lld:%02lld", whole / 60, whole % 60);
        return std::string(text);
    };
    return "Note: ended at " + clock(startSeconds + doneSeconds) + " of " + clock(stated) +
           ": the file is incomplete";
}

} // namespace encoder
