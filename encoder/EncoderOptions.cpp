/*
 * Turns command-line arguments into EncoderOptions and answers questions about the container they
 * choose. parseEncoderOptions walks the arguments once, checking each value's form and range with
 * small parse helpers. It then checks combinations: copying one stream refuses that stream's
 * options, copying both makes a lossless cut that refuses every converting option, and the
 * H.264/H.265 options are refused for other codecs. containerFor maps -f or the output's extension
 * to a libavformat muxer name, with a separate list for cuts. The remaining predicates classify
 * that name.
 */
#include "EncoderOptions.h"

#include "EncoderError.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cmath>
#include <cstdlib>

extern "C" {
#include <libavformat/avformat.h>
#include <libavutil/parseutils.h>
}

namespace encoder {
namespace {

// These muxer names are accepted by -f; all but adts and ipod are also accepted as output
// extensions.
const std::array<const char *, 9> kContainers = {"3gp", "3g2", "mp4", "mov", "ipod",
                                                 "avi", "amr", "adts", "mp3"};

// The containers a lossless cut is copied into: the MP4 family, Matroska and WebM, and the
// sound files.
const std::array<const char *, 12> kCopyContainers = {"3gp", "3g2",      "mp4",  "mov",
                                                      "ipod", "matroska", "webm", "mp3",
                                                      "adts", "flac",     "ogg",  "opus"};

// Options that change the streams, which a lossless cut keeps as they are.
const std::array<const char *, 21> kConvertingOptions = {
    "-s",      "-b",      "-b:v",   "-ab",      "-r",       "-ar",     "-ac",
    "-vol",    "-aspect", "-crf",   "-pass",    "-vprofile", "-level", "-fpsmax",
    "-sizelimit", "-vtag", "-f",    "-maxrate", "-bufsize", "-vn",     "-passlogfile"};

// Every failed value check ends here. [[noreturn]] lets callers use it where a value would
// otherwise be needed.
[[noreturn]] void badValue(const std::string &option, const std::string &value)
{
    throw EncoderError("invalid value \"" + value + "\" for option " + option);
}

// A whole or decimal number, optionally followed by "k", read as kbit/s.
int parseKbits(const std::string &option, const std::string &value, int maxK)
{
    // One trailing k or K is dropped, so "128k" and "128" both read as 128 kbit/s.
    std::string digits = value;
    if (!digits.empty() && (digits.back() == 'k' || digits.back() == 'K'))
        digits.pop_back();
    // Only digits and dots pass, so signs, exponents and hex forms that strtod would accept are
    // refused first.
    if (digits.empty() || digits.find_first_not_of("0123456789.") != std::string::npos)
        badValue(option, value);
    errno = 0;
    char *end = nullptr;
    double kbits = std::strtod(digits.c_str(), &end);
    // *end catches a second dot: "1.2.3" stops at the second dot and is refused. Values under 1 or
    // above maxK are refused too.
    if (errno != 0 || *end != '\0' || !(kbits >= 1.0) || kbits > maxK)
        badValue(option, value);
    // The value is rounded to a whole kbit/s; for example, "96.5k" gives 97, since lround rounds
    // halves away from zero.
    return static_cast<int>(std::lround(kbits));
}

int parseInt(const std::string &option, const std::string &value, int minValue, int maxValue)
{
    // Nine digits at most keep atoi inside int (999999999 fits). No sign is accepted, so the
    // result is never negative.
    if (value.empty() || value.size() > 9 || value.find_first_not_of("0123456789") != std::string::npos)
        badValue(option, value);
    int number = std::atoi(value.c_str());
    if (number < minValue || number > maxValue)
        badValue(option, value);
    return number;
}

double parseTime(const std::string &option, const std::string &value)
{
    int64_t micros = 0;
    // With the duration flag, forms such as "90", "1:30" or "00:01:30.5" are read as microseconds.
    // Callers check the sign themselves.
    if (value.empty() || av_parse_time(&micros, value.c_str(), 1) < 0)
        badValue(option, value);
    // For example, "1:30.5" gives 90500000 microseconds, which is 90.5 seconds.
    return static_cast<double>(micros) / 1e6;
}

std::string lowerExtension(const std::string &path)
{
    size_t slash = path.find_last_of('/');
    size_t dot = path.find_last_of('.');
    // A dot before the last slash belongs to a directory, so "a.b/out" has no extension and gives
    // an empty string.
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash))
        return {};
    std::string ext = path.substr(dot + 1);
    // Casting to unsigned char keeps tolower from being called with a negative char.
    std::transform(ext.begin(), ext.end(), ext.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return ext;
}

} // namespace

EncoderOptions parseEncoderOptions(const std::vector<std::string> &args)
{
    EncoderOptions o;
    bool haveInput = false;
    bool haveOutput = false;
    bool copyVideo = false;
    bool copyAudio = false;
    std::vector<std::string> given; // the options named, in their order
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string &arg = args[i];
        if (arg.empty())
            continue; // an empty fragment, such as the volume with no selection
        // Each option name is recorded in order, so the combination checks after the loop can name
        // the option that clashes.
        if (arg.size() >= 2 && arg[0] == '-')
            given.push_back(arg);
        // Any argument that is not an option, including a lone "-", is the output file; a second
        // one is an error.
        if (arg.size() < 2 || arg[0] != '-') {
            if (haveOutput)
                throw EncoderError("more than one output file: \"" + o.output + "\" and \"" +
                                   arg + "\"");
            o.output = arg;
            haveOutput = true;
            continue;
        }
        if (arg == "-y") {
            o.overwrite = true;
            continue;
        }
        if (arg == "-vn") {
            o.noVideo = true;
            continue;
        }
        // These options take a value. The next argument is consumed as the value even if it starts
        // with a dash, so "-t -5" reaches the -t check and fails there.
        static const std::array<const char *, 27> kValued = {
            "-i",     "-vcodec",  "-acodec",  "-b",    "-ab",       "-s",      "-r",
            "-aspect", "-vol",    "-ac",      "-ar",   "-f",        "-ss",     "-t",
            "-b:v",   "-vprofile", "-level",  "-maxrate", "-bufsize", "-vtag", "-movflags",
            "-fpsmax", "-pass",   "-passlogfile", "-sizelimit", "-crf", "-progress"};
        if (std::find_if(kValued.begin(), kValued.end(),
                         [&](const char *name) { return arg == name; }) == kValued.end())
            throw EncoderError("unknown option " + arg);
        if (i + 1 >= args.size())
            throw EncoderError("option " + arg + " needs a value");
        // The pre-increment skips the value, so the loop resumes at the option after it.
        const std::string &value = args[++i];

        if (arg == "-i") {
            if (haveInput)
                throw EncoderError("more than one input file");
            if (value.empty())
                throw EncoderError("the input file name is empty");
            o.input = value;
            haveInput = true;
        } else if (arg == "-vcodec") {
            // A later -vcodec replaces an earlier one; naming a codec after "copy" resets
            // copyVideo to false.
            copyVideo = value == "copy";
            if (copyVideo)
                o.videoCodec.clear();
            else if (value == "mpeg4" || value == "h263")
                o.videoCodec = value;
            else if (value == "h264" || value == "libx264")
                o.videoCodec = "h264";
            else if (value == "hevc" || value == "h265" || value == "libx265")
                o.videoCodec = "hevc";
            else if (value == "xvid" || value == "libxvid")
                o.videoCodec = "xvid";
            else
                throw EncoderError("unknown video codec \"" + value + "\"");
        } else if (arg == "-acodec") {
            copyAudio = value == "copy";
            if (copyAudio)
                o.audioCodec.clear();
            else if (value == "aac" || value == "mp3" || value == "amr_nb")
                o.audioCodec = value;
            else if (value == "libmp3lame")
                o.audioCodec = "mp3";
            else if (value == "libopencore_amrnb")
                o.audioCodec = "amr_nb";
            else
                throw EncoderError("unknown audio codec \"" + value + "\"");
        } else if (arg == "-b" || arg == "-b:v") {
            // Both spellings set the same video bitrate, at most 100000 kbit/s.
            o.videoBitrateK = parseKbits(arg, value, 100000);
        } else if (arg == "-ab") {
            o.audioBitrateK = parseKbits(arg, value, 1000);
        } else if (arg == "-s") {
            int w = 0, h = 0;
            // The size may be written as "640x480" or as a named size. Both sides must be even and
            // lie between 16 and 4096, so "641x480" fails.
            if (av_parse_video_size(&w, &h, value.c_str()) < 0 || w < 16 || h < 16 ||
                w > 4096 || h > 4096 || w % 2 || h % 2)
                badValue(arg, value);
            o.width = w;
            o.height = h;
        } else if (arg == "-r") {
            AVRational rate{0, 1};
            // Forms such as "25" or "30000/1001" are accepted. The rate must lie between 1 and 120
            // frames per second; for example, 30000/1001 is about 29.97.
            if (value.empty() || av_parse_video_rate(&rate, value.c_str()) < 0 || rate.num <= 0 ||
                rate.den <= 0 || av_q2d(rate) < 1.0 || av_q2d(rate) > 120.0)
                badValue(arg, value);
            o.frameRateNum = rate.num;
            o.frameRateDen = rate.den;
        } else if (arg == "-fpsmax") {
            o.maxFrameRate = parseInt(arg, value, 1, 120);
        } else if (arg == "-vprofile") {
            if (value != "baseline" && value != "main" && value != "high")
                badValue(arg, value);
            o.videoProfile = value;
        } else if (arg == "-level") {
            // "3", "3.1" or "31"
            const bool dotted = value.size() == 3 && value[1] == '.';
            // dotted is true only for three characters with a dot in the middle. Otherwise only
            // digits pass, so "3", "31" and "3.1" pass while ".31" and "3.." fail.
            if (value.empty() || value.size() > 3 ||
                value.find_first_not_of(dotted ? "0123456789." : "0123456789") !=
                    std::string::npos ||
                (dotted && (value[0] == '.' || value[2] == '.')))
                badValue(arg, value);
            o.level = value;
        } else if (arg == "-maxrate") {
            o.maxRateK = parseKbits(arg, value, 100000);
        } else if (arg == "-bufsize") {
            o.bufSizeK = parseKbits(arg, value, 200000);
        } else if (arg == "-crf") {
            o.crf = parseInt(arg, value, 0, 51);
        } else if (arg == "-vtag") {
            // Only the length is checked; any four characters pass.
            if (value.size() != 4)
                badValue(arg, value);
            o.videoTag = value;
        } else if (arg == "-movflags") {
            if (value != "faststart" && value != "+faststart")
                badValue(arg, value);
            o.frontIndex = true;
        } else if (arg == "-pass") {
            // "-pass 1" is accepted but leaves twoPass false; only 2 asks for two passes.
            o.twoPass = parseInt(arg, value, 1, 2) == 2;
        } else if (arg == "-sizelimit") {
            // Fifteen digits at most keep strtoll inside int64_t. Zero is refused because 0 stands
            // for no limit.
            if (value.empty() || value.size() > 15 ||
                value.find_first_not_of("0123456789") != std::string::npos)
                badValue(arg, value);
            o.sizeLimitBytes = std::strtoll(value.c_str(), nullptr, 10);
            if (o.sizeLimitBytes <= 0)
                badValue(arg, value);
        } else if (arg == "-progress") {
            if (value.empty())
                badValue(arg, value);
            o.progressUrl = value;
        } else if (arg == "-passlogfile") {
            if (value.empty())
                badValue(arg, value);
            o.passLogFile = value;
        } else if (arg == "-aspect") {
            AVRational dar{0, 1};
            // Ratios such as "16:9", "4/3" or "1.7778" are accepted, with terms up to 10000, and
            // the value must lie between 0.1 and 10.
            if (value.empty() ||
                av_parse_ratio(&dar, value.c_str(), 10000, 0, nullptr) < 0 || dar.num <= 0 ||
                dar.den <= 0 || av_q2d(dar) < 0.1 || av_q2d(dar) > 10.0)
                badValue(arg, value);
            o.aspectNum = dar.num;
            o.aspectDen = dar.den;
        } else if (arg == "-vol") {
            o.volumePercent = parseInt(arg, value, 0, 1000);
        } else if (arg == "-ac") {
            o.channels = parseInt(arg, value, 1, 2);
        } else if (arg == "-ar") {
            static const std::array<int, 9> kRates = {8000,  11025, 12000, 16000, 22050,
                                                      24000, 32000, 44100, 48000};
            // parseInt bounds the number at 48000 first; then only the listed rates pass, so 44000
            // fails.
            int rate = parseInt(arg, value, 1, 48000);
            if (std::find(kRates.begin(), kRates.end(), rate) == kRates.end())
                badValue(arg, value);
            o.sampleRate = rate;
        } else if (arg == "-f") {
            if (std::find_if(kContainers.begin(), kContainers.end(),
                             [&](const char *name) { return value == name; }) == kContainers.end())
                throw EncoderError("unknown output format \"" + value + "\"");
            o.format = value;
        } else if (arg == "-ss") {
            double start = parseTime(arg, value);
            // A start of zero is allowed; only negative times are refused.
            if (start < 0)
                badValue(arg, value);
            o.startSeconds = start;
        } else if (arg == "-t") {
            double length = parseTime(arg, value);
            if (length <= 0)
                throw EncoderError("nothing to convert: the length -t " + value +
                                   " is not above zero");
            o.durationSeconds = length;
        }
    }
    if (!haveInput)
        throw EncoderError("no input file (-i) given");
    if (!haveOutput)
        throw EncoderError("no output file given");
    // This branch is taken only when a video codec is named and the pictures are not copied, as in
    // "-vcodec h264 -acodec copy". With "-acodec copy" and no -vcodec, the last branch throws.
    if (copyAudio && !copyVideo && !o.videoCodec.empty()) {
        // The sound copied beside pictures that are converted: the sound's options and a
        // size limit (which would lower its bitrate) do not apply.
        for (const std::string &name : given) {
            // -vol is refused only when its final value is not 100, so "-vol 100" passes.
            if (name == "-ab" || name == "-ar" || name == "-ac" || name == "-sizelimit" ||
                name == "-vn" || (name == "-vol" && o.volumePercent != 100))
                throw EncoderError(name + " cannot go with -acodec copy: the sound is kept as "
                                          "it is");
        }
        o.copyAudio = true;
    } else if (copyVideo && !copyAudio && !o.audioCodec.empty()) {
        // The pictures copied beside sound that is converted: the pictures' options and a
        // size limit (which would lower their bitrate) do not apply.
        for (const std::string &name : given) {
            if (name == "-s" || name == "-b" || name == "-b:v" || name == "-r" ||
                name == "-aspect" || name == "-crf" || name == "-pass" || name == "-vprofile" ||
                name == "-level" || name == "-fpsmax" || name == "-sizelimit" || name == "-vtag" ||
                name == "-maxrate" || name == "-bufsize" || name == "-vn" || name == "-passlogfile")
                throw EncoderError(name + " cannot go with -vcodec copy: the pictures are kept "
                                          "as they are");
        }
        o.copyVideo = true;
    } else if (copyVideo || copyAudio) {
        // Copying one stream goes with converting the other; copying both is a cut.
        if (!copyVideo || !copyAudio)
            throw EncoderError("-vcodec copy goes with -acodec copy or a sound codec, and "
                               "-acodec copy alone with a video codec");
        o.copyStreams = true;
        // Each recorded option on the converting list refuses the cut, except -vol whose final
        // value is 100. The early return below skips the codec checks.
        for (const std::string &name : given) {
            if (std::find_if(kConvertingOptions.begin(), kConvertingOptions.end(),
                             [&](const char *option) { return name == option; }) ==
                kConvertingOptions.end())
                continue;
            if (name == "-vol" && o.volumePercent == 100)
                continue;
            throw EncoderError(name + " cannot go with -vcodec copy -acodec copy: a lossless "
                                      "cut keeps the streams as they are");
        }
        return o;
    }
    // The checks below cover every conversion, including one that copies a single stream.
    const bool h26x = o.videoCodec == "h264" || o.videoCodec == "hevc";
    if (!h26x && (!o.videoProfile.empty() || !o.level.empty()))
        throw EncoderError("-vprofile and -level apply to the h264 and hevc video codecs only");
    if (o.videoCodec == "hevc" && !o.videoProfile.empty() && o.videoProfile != "main")
        throw EncoderError("the hevc video codec has no profile \"" + o.videoProfile + "\"");
    if (o.twoPass && !h26x)
        throw EncoderError("two passes (-pass 2) apply to the h264 and hevc video codecs only");
    // -bufsize alone is refused, but -maxrate alone passes.
    if (o.bufSizeK && !o.maxRateK)
        throw EncoderError("-bufsize needs -maxrate");
    // crf is optional, so "-crf 0" still counts as given here.
    if (o.crf && !h26x)
        throw EncoderError("constant quality (-crf) applies to the h264 and hevc video codecs only");
    if (o.crf && o.twoPass)
        throw EncoderError("-crf and -pass 2 cannot go together: two passes aim at a bitrate");
    return o;
}

std::string containerFor(const EncoderOptions &options)
{
    // For a cut, libavformat guesses the muxer from the output name and it must be on the copy
    // list; for example, "clip.mkv" gives matroska. -f was already refused for cuts.
    if (options.copyStreams) {
        const AVOutputFormat *format = av_guess_format(nullptr, options.output.c_str(), nullptr);
        if (format && std::find_if(kCopyContainers.begin(), kCopyContainers.end(),
                                   [&](const char *name) {
                                       return std::string(format->name) == name;
                                   }) != kCopyContainers.end())
            return format->name;
        throw EncoderError("cannot tell the output format of a lossless cut from the file name \"" +
                           options.output + "\"");
    }
    // -f wins over the extension, so "out.dat" with -f mp4 is written as mp4.
    if (!options.format.empty())
        return options.format;
    std::string ext = lowerExtension(options.output);
    if (ext == "aac")
        return "adts";
    if (ext == "m4a")
        return "ipod"; // MP4 branded as an audio file, as phones keep music and voice notes
    if (ext == "m4v")
        return "mp4";
    // Other extensions are used as the muxer name when they are on the list, except adts and ipod.
    // So "out.mp3" gives mp3, while "out.ipod" falls through and fails.
    if (std::find_if(kContainers.begin(), kContainers.end(),
                     [&](const char *name) { return ext == name; }) != kContainers.end() &&
        ext != "adts" && ext != "ipod")
        return ext;
    throw EncoderError("cannot tell the output format from the file name \"" + options.output +
                       "\"");
}

bool isMp4Family(const std::string &container)
{
    // ipod is counted here, since it is the MP4 muxer branded for sound files.
    return container == "3gp" || container == "3g2" || container == "mp4" ||
           container == "mov" || container == "ipod";
}

bool containerHoldsVideo(const std::string &container)
{
    // ipod, amr, adts and mp3 are not on this list; avi is, though it is not in the MP4 family.
    return container == "3gp" || container == "3g2" || container == "mp4" ||
           container == "mov" || container == "avi";
}

bool keepsSourceShape(const EncoderOptions &options, const std::string &container)
{
    // Returns true for H.264 or H.265 pictures, for copied pictures, or for an ipod container,
    // whatever the other options are.
    return options.videoCodec == "h264" || options.videoCodec == "hevc" || options.copyVideo ||
           container == "ipod";
}

} // namespace encoder
