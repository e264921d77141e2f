/*
 * Reads a stream's orientation from its display matrix, plans the output frame with planVideoFit,
 * and turns the plan into a filter chain with VideoFit::filters. The plan fixes the even frame
 * size and an 8-bit sample aspect first, then fits the upright picture inside the shape that
 * aspect really shows, leaving bars where the shapes differ.
 */
#include "VideoFit.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

extern "C" {
#include <libavformat/avformat.h>
}

namespace encoder {
namespace {

// The nearest even number of pixels, at least 2: 4:2:0 pictures and their bars come in pairs.
int evenPixels(double pixels)
{
    // Halves, rounds, then doubles: 7.0 gives lround(3.5)=4, so 8; 0.4 gives 0, so the floor of 2.
    return std::max(2, 2 * static_cast<int>(std::lround(pixels / 2.0)));
}

} // namespace

Orientation orientationOf(const AVStream *stream)
{
    size_t size = 0;
    const uint8_t *data = av_stream_get_side_data(stream, AV_PKT_DATA_DISPLAYMATRIX, &size);
    // Side data shorter than a 3x3 int32 matrix falls back to the default orientation.
    if (!data || size < 9 * sizeof(int32_t))
        return {};
    return orientationFromMatrix(reinterpret_cast<const int32_t *>(data));
}

std::string VideoFit::filters(const std::string &scaleOptions) const
{
    const bool turns = orientation.swapsSides();
    // When the turn swaps sides, the scaler works in source orientation, so it gets the picture's
    // sides swapped; the transpose then yields pictureWidth x pictureHeight.
    std::string chain = "scale=" + std::to_string(turns ? pictureHeight : pictureWidth) + ":" +
                        std::to_string(turns ? pictureWidth : pictureHeight) + ":flags=bicubic";
    if (!scaleOptions.empty())
        chain += scaleOptions + ",format=pix_fmts=yuv420p";
    // Turning after scaling moves the fewest pixels.
    if (turns)
        chain += std::string(",transpose=dir=") + orientation.transpose;
    if (orientation.hflip)
        chain += ",hflip";
    if (orientation.vflip)
        chain += ",vflip";
    if (hasBars()) {
        // Rounded down to even for 4:2:0: a 720-wide frame with a 706-wide picture gives 7, then
        // 6.
        int x = ((width - pictureWidth) / 2) & ~1;
        int y = ((height - pictureHeight) / 2) & ~1;
        chain += ",pad=width=" + std::to_string(width) + ":height=" + std::to_string(height) +
                 ":x=" + std::to_string(x) + ":y=" + std::to_string(y) + ":color=black";
    }
    return chain;
}

VideoFit planVideoFit(int sourceWidth, int sourceHeight, AVRational sourceAspect,
                      const Orientation &orientation, int frameWidth, int frameHeight,
                      AVRational displayAspect)
{
    VideoFit fit;
    fit.orientation = orientation;
    AVRational sar = sourceAspect.num > 0 && sourceAspect.den > 0 ? sourceAspect : AVRational{1, 1};
    int uprightWidth = std::max(1, sourceWidth);
    int uprightHeight = std::max(1, sourceHeight);
    if (orientation.swapsSides()) {
        std::swap(uprightWidth, uprightHeight);
        // A quarter turn also inverts the pixel aspect.
        sar = AVRational{sar.den, sar.num};
    }
    // E.g. 720x576 with 16:15 pixels: 16*720/(15*576) = 4/3.
    const AVRational pictureShape = av_mul_q(sar, AVRational{uprightWidth, uprightHeight});

    // An odd source side rounds up to even.
    fit.width = frameWidth > 0 ? frameWidth : (uprightWidth + 1) & ~1;
    fit.height = frameHeight > 0 ? frameHeight : (uprightHeight + 1) & ~1;
    AVRational dar = displayAspect.num > 0 && displayAspect.den > 0 ? displayAspect : pictureShape;
    // MPEG-4 Part 2 and H.263 keep the pixel aspect in 8 bits each.
    AVRational frameSar = av_mul_q(dar, AVRational{fit.height, fit.width});
    av_reduce(&fit.sampleAspect.num, &fit.sampleAspect.den, frameSar.num, frameSar.den, 255);
    if (fit.sampleAspect.num <= 0 || fit.sampleAspect.den <= 0)
        fit.sampleAspect = AVRational{1, 1};

    // Fit against the aspect the frame will really show, after that rounding.
    const double frameShape = av_q2d(fit.sampleAspect) * fit.width / fit.height;
    const double shape = av_q2d(pictureShape);
    fit.pictureWidth = fit.width;
    fit.pictureHeight = fit.height;
    // E.g. frame shape 4/3, picture 16/9: height 576*(4/3)/(16/9) = 432, bars above and below.
    if (shape > frameShape)
        fit.pictureHeight = std::min(fit.height, evenPixels(fit.height * frameShape / shape));
    else if (shape < frameShape)
        fit.pictureWidth = std::min(fit.width, evenPixels(fit.width * shape / frameShape));
    // Bars thinner than a pixel pair would only show as a dark seam.
    if (fit.width - fit.pictureWidth < 2)
        fit.pictureWidth = fit.width;
    if (fit.height - fit.pictureHeight < 2)
        fit.pictureHeight = fit.height;
    return fit;
}

} // namespace encoder
