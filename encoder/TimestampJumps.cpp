/*
 * Keeps, per stream, the previous packet's decoding time and end in microseconds from the source's
 * start. It throws when the next packet runs backwards or leaps more than kMostGapUs past that
 * end. Each call compares against the stored entry, then replaces it, so packets must arrive in
 * read order.
 */
#include "TimestampJumps.h"

#include "EncoderError.h"

#include <algorithm>
#include <cstdio>

extern "C" {
#include <libavutil/mathematics.h>
}

namespace encoder {
namespace {

std::string seconds(int64_t micros)
{
    char text[32];
    // For example, 12,345,678 µs is written as "12.35 s".
    std::snprintf(text, sizeof text, "%.2f s", static_cast<double>(micros) / AV_TIME_BASE);
    return text;
}

} // namespace

void TimestampJumps::check(const AVPacket *packet, AVRational timeBase, int64_t startOffset,
                           int64_t cutEndUs, const std::string &sourcePath)
{
    // Packets without a decoding time are neither checked nor recorded.
    if (packet->dts == AV_NOPTS_VALUE)
        return;
    // For example, dts 180000 with offset 90000 in a 1/90000 base gives 1,000,000 µs.
    const int64_t at = av_rescale_q(packet->dts - startOffset, timeBase, AV_TIME_BASE_Q);
    const int64_t length =
        packet->duration > 0 ? av_rescale_q(packet->duration, timeBase, AV_TIME_BASE_Q) : 0;
    auto found = m_last.find(packet->stream_index);
    // A stream's first packet is only recorded. Once the previous packet reaches the cut's end,
    // checks stop.
    if (found != m_last.end() && std::max(found->second.dtsUs, found->second.endUs) < cutEndUs) {
        const Last &last = found->second;
        const char *how = nullptr;
        if (at < last.dtsUs)
            how = "run backwards";
        else if (at > std::max(last.dtsUs, last.endUs) + kMostGapUs)
            how = "jump forwards";
        if (how)
            throw EncoderError("the timestamps of \"" + sourcePath + "\" " + how + " at " +
                               seconds(last.dtsUs) + " (to " + seconds(at) +
                               "): it cannot be cut without converting");
    }
    m_last[packet->stream_index] = Last{at, at + length};
}

} // namespace encoder
