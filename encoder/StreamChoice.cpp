/*
 * Picks, for one kind of media, the source stream to convert and opens its decoder. It also says
 * whether any real picture stream exists and tells the demuxer to skip the streams not chosen.
 * chooseStream builds an order of candidates, then takes the first that passes the size and rate
 * checks and whose decoder opens. discardOtherStreams takes the indices of both chosen streams, so
 * it runs after both choices.
 */
#include "StreamChoice.h"

#include "Decoding.h"

#include <vector>

namespace encoder {

ChosenStream chooseStream(AVFormatContext *input, AVMediaType type, bool besideBusyEncoder,
                          bool inFileOrder)
{
    std::vector<int> order;
    // With inFileOrder the ranking is skipped (-1), so the order is plain file order. A negative
    // result from av_find_best_stream (no such stream) likewise puts nothing in front.
    int best = inFileOrder ? -1 : av_find_best_stream(input, type, -1, -1, nullptr, 0);
    if (best >= 0)
        order.push_back(best);
    for (unsigned i = 0; i < input->nb_streams; ++i) {
        // The ranked stream is skipped here so that it is tried once, first.
        if (static_cast<int>(i) != best && input->streams[i]->codecpar->codec_type == type)
            order.push_back(static_cast<int>(i));
    }
    ChosenStream chosen;
    for (int index : order) {
        AVStream *stream = input->streams[index];
        AVCodecParameters *par = stream->codecpar;
        if (stream->disposition & AV_DISPOSITION_ATTACHED_PIC)
            continue;
        if (type == AVMEDIA_TYPE_VIDEO && (par->width <= 0 || par->height <= 0))
            continue;
        if (type == AVMEDIA_TYPE_AUDIO &&
            (par->sample_rate <= 0 || par->ch_layout.nb_channels <= 0))
            continue;
        CodecContextPtr decoder = openDecoder(stream, besideBusyEncoder);
        if (!decoder)
            continue;
        chosen.index = index;
        chosen.stream = stream;
        chosen.decoder = std::move(decoder);
        // An unset input start counts as 0. For example, 1,400,000 µs in a 1/90000 base gives an
        // offset of 126000.
        int64_t start = input->start_time == AV_NOPTS_VALUE ? 0 : input->start_time;
        chosen.startOffset = av_rescale_q(start, AV_TIME_BASE_Q, stream->time_base);
        // The first candidate whose decoder opens wins; if none does, index stays -1 and active()
        // is false.
        break;
    }
    return chosen;
}

bool hasPictureStream(const AVFormatContext *input)
{
    for (unsigned i = 0; i < input->nb_streams; ++i) {
        const AVStream *stream = input->streams[i];
        if (stream->codecpar->codec_type == AVMEDIA_TYPE_VIDEO &&
            !(stream->disposition & AV_DISPOSITION_ATTACHED_PIC))
            return true;
    }
    return false;
}

void discardOtherStreams(AVFormatContext *input, int videoIndex, int audioIndex)
{
    for (unsigned i = 0; i < input->nb_streams; ++i) {
        if (static_cast<int>(i) != videoIndex && static_cast<int>(i) != audioIndex)
            input->streams[i]->discard = AVDISCARD_ALL;
    }
}

} // namespace encoder
