#pragma once

#include "LibavPtr.h"

#include <cstdint>
#include <map>
#include <string>

namespace encoder {

// Watches the decoding times of the streams a cut copies. Copied packets keep their times,
// so where a source's clock jumps (joined recordings, a broadcast's restarts) the cut would
// end early or hold a gap; it is refused instead, naming the file and where.
class TimestampJumps
{
public:
    // The largest step forward a stream's decoding time may take past the previous packet's
    // end: phones pause pictures for a few seconds at most.
    static constexpr int64_t kMostGapUs = 5 * AV_TIME_BASE;

    // Takes the next packet of a stream (the source's time base and start in that base);
    // throws EncoderError naming sourcePath when its decoding time runs backwards or jumps
    // forwards from the previous packet's while that one ended before the cut's end (in
    // microseconds since the source's start): a jump after the cut is none of its business.
    void check(const AVPacket *packet, AVRational timeBase, int64_t startOffset, int64_t cutEndUs,
               const std::string &sourcePath);

private:
    struct Last
    {
        int64_t dtsUs = 0; // since the source's start
        int64_t endUs = 0; // where the packet ends, when it says
    };
    std::map<int, Last> m_last; // by stream index
};

} // namespace encoder
