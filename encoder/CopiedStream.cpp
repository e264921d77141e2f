/*
 * Copies a source stream's description onto an output stream so its packets can be written
 * unchanged. It copies the codec parameters, timing, aspect, disposition, metadata and, for
 * libavformat before 61, the side data, and keeps the codec tag only when the output container
 * accepts it.
 */
#include "CopiedStream.h"

#include "EncoderError.h"

#include <cstring>

namespace encoder {

void copyStreamParameters(const AVStream *in, AVStream *out, const AVFormatContext *output)
{
    checkAv(avcodec_parameters_copy(out->codecpar, in->codecpar), "copy the stream");
    const unsigned tag = in->codecpar->codec_tag;
    // The tag is cleared when the source has none, the container has no tag table, or the table
    // maps it to a different codec; the muxer then chooses its own.
    if (!tag || !output->oformat->codec_tag ||
        av_codec_get_id(output->oformat->codec_tag, tag) != in->codecpar->codec_id)
        out->codecpar->codec_tag = 0;
    out->time_base = in->time_base;
    out->avg_frame_rate = in->avg_frame_rate;
    out->r_frame_rate = in->r_frame_rate;
    out->sample_aspect_ratio = in->sample_aspect_ratio;
    out->disposition = in->disposition;
    av_dict_copy(&out->metadata, in->metadata, 0);
#if LIBAVFORMAT_VERSION_MAJOR < 61
    // Later libraries keep the side data in the codec parameters copied above.
    for (int i = 0; i < in->nb_side_data; ++i) {
        const AVPacketSideData &side = in->side_data[i];
        uint8_t *data = av_stream_new_side_data(out, side.type, side.size);
        if (!data)
            throw EncoderError("out of memory");
        std::memcpy(data, side.data, side.size);
    }
#endif
}

} // namespace encoder
