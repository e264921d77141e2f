#pragma once

#include "EncoderOptions.h"
#include "VideoFit.h"

#include <cstdint>
#include <optional>
#include <string>

extern "C" {
#include <libavutil/pixfmt.h>
#include <libavutil/rational.h>
}

struct AVCodecParameters;
struct AVFormatContext;
struct AVStream;

namespace encoder {

// How the output's pixel values are to be read: the colour primaries, transfer, matrix and
// range written into H.264 and H.265 pictures. Unspecified when the type writes none.
struct ColourDescription
{
    AVColorPrimaries primaries = AVCOL_PRI_UNSPECIFIED;
    AVColorTransferCharacteristic transfer = AVCOL_TRC_UNSPECIFIED;
    AVColorSpace matrix = AVCOL_SPC_UNSPECIFIED;
    AVColorRange range = AVCOL_RANGE_UNSPECIFIED;

    bool isSet() const { return matrix != AVCOL_SPC_UNSPECIFIED; }
};

// The colour description of a source stream as the output carries it: what the source says,
// and where it says nothing, what players assume for its size (BT.709 from 720 lines or 1280
// columns on, else BT.601: 625 lines for 576-line pictures, 525 otherwise). The output's
// range is always limited: full-range pictures are converted.
ColourDescription colourOf(const AVCodecParameters *source);

// The output's picture stream: its constant frame rate, its frame and the picture inside
// it, how many frames the cut's length allows, and its colour description.
struct VideoPlan
{
    AVRational frameRate{25, 1}; // the rate when neither the options nor the source say one
    VideoFit fit;
    int64_t frameLimit = INT64_MAX;
    ColourDescription colour;
};

// Plans the picture stream from the options and the source stream; deliveredFps is the
// rate a script source delivers its frames at. A frame rate the source states that is no
// display rate (below 1 or above 120 frames per second, 0 or 1000 in some containers) is
// not taken: the output then runs at its cap, else at 25. Throws EncoderError when the
// output frame is larger than the video codec can hold (the source's size kept, without -s).
VideoPlan planVideo(const EncoderOptions &options, std::optional<double> deliveredFps,
                    AVFormatContext *input, AVStream *stream, const std::string &sourcePath);

// The output's sound stream: its rate, channels, and how many samples the cut allows.
struct AudioPlan
{
    int sampleRate = 0;
    int channels = 0;
    int64_t sampleLimit = INT64_MAX;
};

// Plans the sound stream from the options and the source stream's parameters. Today's types
// (keepsSourceShape) keep a mono source mono and keep the source's rate when AAC takes it.
AudioPlan planAudio(const EncoderOptions &options, const std::string &container,
                    const AVCodecParameters *source);

// The frame today's types write for an upright picture of displayWidth x displayHeight
// square pixels into the box boxWidth x boxHeight (0: no box): the box is turned to the
// picture's orientation, the picture keeps its shape inside it and is never enlarged; both
// sides even.
void boundedFrame(double displayWidth, double displayHeight, int boxWidth, int boxHeight,
                  int *width, int *height);

// A script's frame rate as a fraction; its 29.97... is the NTSC rate 30000/1001.
AVRational deliveredRate(double fps);

// Whether H.263 can hold a frame of that size.
bool isH263Size(int width, int height);

// The video codec the options ask for at that frame size: "mpeg4", "xvid", "h263", "h264"
// or "hevc". Without -vcodec: H.263 for an AMR-NB output at a size H.263 allows, else MPEG-4.
std::string videoCodecFor(const EncoderOptions &options, int width, int height);

} // namespace encoder
