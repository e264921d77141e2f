#pragma once

extern "C" {
#include <libavformat/avformat.h>
}

namespace encoder {

// Gives an output stream that takes a source stream's packets as they are what describes
// them: the codec parameters, the source's four-character code where the output's container
// knows it for this codec (hvc1 rather than hev1, say), the time base, frame rates, pixel
// aspect, disposition, tags and side data such as the rotation.
void copyStreamParameters(const AVStream *in, AVStream *out, const AVFormatContext *output);

} // namespace encoder
