#include "OutputPlan.h"

#include "AmrNbEncoder.h"
#include "EncoderError.h"

#include <algorithm>
#include <cmath>
#include <iterator>

extern "C" {
#include <libavformat/avformat.h>
}

namespace encoder {
namespace {

// The rates a display shows: a stated rate outside them comes from a container's clock, not
// from its pictures.
constexpr double kLowestRate = 1.0;
constexpr double kHighestRate = 120.0;

// The largest frame each codec's highest level or its headers allow: pixels in all and on
// the longer side. H.264 level 6.2: 139264 macroblocks, sqrt(8 x 139264) = 1055 on a side;
// H.265 level 6.2: 35651584 luma samples, sqrt(8 x 35651584) on a side; MPEG-4 Part 2 keeps
// each side in 13 bits.
struct FrameLimit
{
    const char *codec;
    const char *name;
    int64_t pixels;
    int side;
};
constexpr FrameLimit kFrameLimits[] = {
    {"h264", "H.264", int64_t{139264} * 256, 16880},
    {"hevc", "H.265", 35651584, 16888},
    {"mpeg4", "MPEG-4", int64_t{8191} * 8191, 8191},
    {"xvid", "MPEG-4", int64_t{8191} * 8191, 8191},
};

void checkFrameLimit(const std::string &codec, int width, int height, const std::string &sourcePath)
{
    for (const FrameLimit &limit : kFrameLimits) {
        if (codec != limit.codec)
            continue;
        if (int64_t{width} * height > limit.pixels || width > limit.side || height > limit.side)
            throw EncoderError("the pictures of \"" + sourcePath + "\" are " +
                               std::to_string(width) + "x" + std::to_string(height) +
                               ", larger than " + limit.name + " can hold (" +
                               std::to_string(limit.pixels) + " pixels and " +
                               std::to_string(limit.side) + " on a side at most); give a " +
                               "smaller frame size with -s");
    }
}

// The nearest even number of pixels, at least 2 and at most `most` (0: no bound).
int evenSide(double pixels, int most)
{
    int side = 2 * static_cast<int>(std::lround(pixels / 2.0));
    if (most > 0)
        side = std::min(side, most & ~1);
    return std::max(2, side);
}

// The matrices the scaler converts with.
bool scalerKnowsMatrix(AVColorSpace matrix)
{
    return matrix == AVCOL_SPC_BT709 || matrix == AVCOL_SPC_BT470BG ||
           matrix == AVCOL_SPC_SMPTE170M || matrix == AVCOL_SPC_SMPTE240M ||
           matrix == AVCOL_SPC_FCC || matrix == AVCOL_SPC_BT2020_NCL;
}

} // namespace

ColourDescription colourOf(const AVCodecParameters *source)
{
    ColourDescription c;
    const bool hdSize = source->height >= 720 || source->width >= 1280;
    const bool pal = source->height == 576 || source->width == 576;
    c.matrix = scalerKnowsMatrix(source->color_space)
                   ? source->color_space
                   : (hdSize ? AVCOL_SPC_BT709 : pal ? AVCOL_SPC_BT470BG : AVCOL_SPC_SMPTE170M);
    const bool hd = c.matrix == AVCOL_SPC_BT709 ||
                    (hdSize && c.matrix != AVCOL_SPC_BT470BG && c.matrix != AVCOL_SPC_SMPTE170M);
    const bool known = source->color_primaries != AVCOL_PRI_UNSPECIFIED &&
                       source->color_primaries != AVCOL_PRI_RESERVED &&
                       source->color_primaries != AVCOL_PRI_RESERVED0;
    c.primaries = known ? source->color_primaries
                        : (hd ? AVCOL_PRI_BT709 : pal ? AVCOL_PRI_BT470BG : AVCOL_PRI_SMPTE170M);
    const bool knownTransfer = source->color_trc != AVCOL_TRC_UNSPECIFIED &&
                               source->color_trc != AVCOL_TRC_RESERVED &&
                               source->color_trc != AVCOL_TRC_RESERVED0;
    c.transfer = knownTransfer ? source->color_trc : (hd ? AVCOL_TRC_BT709 : AVCOL_TRC_SMPTE170M);
    c.range = AVCOL_RANGE_MPEG;
    return c;
}

void boundedFrame(double displayWidth, double displayHeight, int boxWidth, int boxHeight,
                  int *width, int *height)
{
    displayWidth = std::max(1.0, displayWidth);
    displayHeight = std::max(1.0, displayHeight);
    double scale = 1.0;
    if (boxWidth > 0 && boxHeight > 0) {
        // A portrait picture goes into the box stood on its end.
        if ((displayHeight > displayWidth) != (boxHeight > boxWidth))
            std::swap(boxWidth, boxHeight);
        scale = std::min({1.0, boxWidth / displayWidth, boxHeight / displayHeight});
    }
    // Never beyond the box, nor beyond the source's own pixels (an odd side taken up to the
    // next even one).
    const int mostWidth = (static_cast<int>(std::ceil(displayWidth)) + 1) & ~1;
    const int mostHeight = (static_cast<int>(std::ceil(displayHeight)) + 1) & ~1;
    *width = evenSide(displayWidth * scale,
                      boxWidth > 0 ? std::min(boxWidth, mostWidth) : mostWidth);
    *height = evenSide(displayHeight * scale,
                       boxHeight > 0 ? std::min(boxHeight, mostHeight) : mostHeight);
}

AVRational deliveredRate(double fps)
{
    if (std::fabs(fps - 30000.0 / 1001.0) < 0.001)
        return AVRational{30000, 1001};
    return av_d2q(fps, 65535);
}

bool isH263Size(int width, int height)
{
    return (width == 128 && height == 96) || (width == 176 && height == 144) ||
           (width == 352 && height == 288) || (width == 704 && height == 576) ||
           (width == 1408 && height == 1152);
}

std::string videoCodecFor(const EncoderOptions &options, int width, int height)
{
    if (!options.videoCodec.empty())
        return options.videoCodec;
    return options.audioCodec == "amr_nb" && isH263Size(width, height) ? "h263" : "mpeg4";
}

VideoPlan planVideo(const EncoderOptions &options, std::optional<double> deliveredFps,
                    AVFormatContext *input, AVStream *stream, const std::string &sourcePath)
{
    VideoPlan plan;
    AVRational &frameRate = plan.frameRate;
    const AVCodecParameters *par = stream->codecpar;
    if (options.frameRateNum) {
        frameRate = AVRational{options.frameRateNum, options.frameRateDen};
    } else {
        AVRational guessed = av_guess_frame_rate(input, stream, nullptr);
        if (deliveredFps)
            guessed = deliveredRate(*deliveredFps);
        const double stated = guessed.num > 0 && guessed.den > 0 ? av_q2d(guessed) : 0.0;
        if (stated >= kLowestRate && stated <= kHighestRate)
            frameRate = guessed;
        // A source faster than any display (a slow-motion clip, or a container that counts
        // in milliseconds) is shown at the cap when there is one.
        if (options.maxFrameRate &&
            (av_q2d(frameRate) > options.maxFrameRate || stated > kHighestRate))
            frameRate = AVRational{options.maxFrameRate, 1};
    }
    // MPEG-4 Part 2 and H.263 keep the time base in 16 bits.
    av_reduce(&frameRate.num, &frameRate.den, frameRate.num, frameRate.den, 65535);

    // A frame size without an aspect is shown as it is stored, with square pixels, as
    // devices show it. H.263 cannot say otherwise: its pixels are always 12:11.
    AVRational shown{options.aspectNum, options.aspectDen};
    if (options.width && !shown.num)
        shown = AVRational{options.width, options.height};
    const bool h263 = options.videoCodec == "h263" ||
                      (options.videoCodec.empty() && options.audioCodec == "amr_nb" &&
                       isH263Size(options.width, options.height));
    if (h263 && options.width)
        shown = AVRational{options.width * 12, options.height * 11};
    const AVRational sourceAspect = av_guess_sample_aspect_ratio(input, stream, nullptr);
    const Orientation orientation = orientationOf(stream);
    if (keepsSourceShape(options, std::string())) {
        // The size asked for is a box: the picture keeps its shape and orientation inside
        // it, with square pixels and no bars, and is never enlarged.
        double shownWidth = par->width;
        double shownHeight = par->height;
        AVRational sar = sourceAspect.num > 0 && sourceAspect.den > 0 ? sourceAspect
                                                                      : AVRational{1, 1};
        if (orientation.swapsSides()) {
            std::swap(shownWidth, shownHeight);
            sar = AVRational{sar.den, sar.num};
        }
        if (av_q2d(sar) >= 1.0)
            shownWidth *= av_q2d(sar);
        else
            shownHeight /= av_q2d(sar);
        int width = 0;
        int height = 0;
        boundedFrame(shownWidth, shownHeight, options.width, options.height, &width, &height);
        plan.fit = planVideoFit(par->width, par->height, sourceAspect, orientation, width, height,
                                AVRational{width, height});
        plan.colour = colourOf(par);
    } else {
        plan.fit = planVideoFit(par->width, par->height, sourceAspect, orientation,
                                options.width, options.height, shown);
    }
    checkFrameLimit(videoCodecFor(options, plan.fit.width, plan.fit.height), plan.fit.width,
                    plan.fit.height, sourcePath);
    if (options.durationSeconds)
        plan.frameLimit =
            std::max<int64_t>(1, std::llround(*options.durationSeconds * av_q2d(frameRate)));
    return plan;
}

AudioPlan planAudio(const EncoderOptions &options, const std::string &container,
                    const AVCodecParameters *source)
{
    AudioPlan plan;
    // The rates AAC is made for; a source at one of them keeps it.
    static constexpr int kAacRates[] = {8000,  11025, 12000, 16000, 22050,
                                        24000, 32000, 44100, 48000};
    if (options.audioCodec == "amr_nb") {
        plan.sampleRate = AmrNbEncoder::kSampleRate;
        plan.channels = 1;
    } else if (keepsSourceShape(options, container)) {
        const int sourceChannels = std::max(1, source->ch_layout.nb_channels);
        plan.channels = std::min(sourceChannels, options.channels ? options.channels : 2);
        const bool aacRate = std::find(std::begin(kAacRates), std::end(kAacRates),
                                       source->sample_rate) != std::end(kAacRates);
        plan.sampleRate = aacRate || !options.sampleRate ? source->sample_rate
                                                         : options.sampleRate;
    } else {
        plan.sampleRate = options.sampleRate ? options.sampleRate : source->sample_rate;
        plan.channels =
            options.channels ? options.channels : std::min(source->ch_layout.nb_channels, 2);
    }
    if (options.durationSeconds)
        plan.sampleLimit = std::llround(*options.durationSeconds * plan.sampleRate);
    return plan;
}

} // namespace encoder
