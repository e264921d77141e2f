// The lossless cut (-vcodec copy -acodec copy): the source's own packets, cut, into a file of
// the source's kind; what it cannot do is refused before any file appears.

#include "EncoderTestSupport.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <sstream>

using namespace enctest;

namespace {

bool exists(const std::string &path)
{
    struct stat st;
    return ::stat(path.c_str(), &st) == 0;
}

std::string sideDataRotation(const std::string &file)
{
    return run({"/usr/bin/ffprobe", "-v", "error", "-select_streams", "v:0", "-show_entries",
                "stream_side_data=rotation", "-of", "default=nw=1:nk=1", file},
               60)
        .output;
}

// The video packets' sizes, each on a line of its own.
std::string packetSizes(const std::string &file)
{
    return "\n" + run({"/usr/bin/ffprobe", "-v", "error", "-select_streams", "v:0", "-show_entries",
                "packet=size", "-of", "csv=p=0", file},
               60)
        .output;
}

// Decodes the whole file, stopping at the first error; returns what ffmpeg said.
std::string decodeErrors(const std::string &file)
{
    const RunResult r =
        run({"/usr/bin/ffmpeg", "-nostdin", "-v", "error", "-xerror", "-i", file, "-f", "null", "-"});
    return r.exitCode == 0 ? r.output : "exit " + std::to_string(r.exitCode) + ": " + r.output;
}

// An H.264 phone clip with B-frames, a key frame each second and sound: a cut between key
// frames starts at the asked picture in players that follow the edit list, with nothing
// converted and the index in front.
TEST(LosslessCut, AnMp4CutStartsAtTheAskedPictureAndKeepsWhatTheClipCarries)
{
    TempDir dir;
    const std::string plain = dir.file("plain.mp4");
    std::vector<std::string> args = rampInputs("320x240", 25, 4.0, 44100, 2);
    for (const char *word : {"-c:v", "libx264", "-preset", "veryfast", "-crf", "12", "-bf", "3",
                             "-g", "25", "-keyint_min", "25", "-sc_threshold", "0", "-pix_fmt",
                             "yuv420p", "-c:a", "aac", "-metadata", "title=Beach day", "-shortest"})
        args.push_back(word);
    args.push_back(plain);
    ffmpeg(args);
    // Turned as a phone held upright says it.
    const std::string source = dir.file("phone.mp4");
    ffmpeg({"-i", plain, "-c", "copy", "-metadata:s:v:0", "rotate=90", source});

    const std::string out = dir.file("cut.mp4");
    const RunResult r = run({tcorePath(), "-y", "-i", source, "-vcodec", "copy", "-acodec", "copy",
                             "-ss", "1.32", "-t", "1", "-movflags", "faststart", out});
    ASSERT_EQ(r.exitCode, 0) << r.output;

    const auto video = probe(out, "v:0");
    EXPECT_EQ(video.at("codec_name"), "h264");
    EXPECT_EQ(video.at("profile"), probe(source, "v:0").at("profile"));
    // 1.32 s to 2.32 s at 25 fps: 25 pictures, the first one the source's at 1.32 s (the ramp
    // is 50 levels a second: 66, where the key frame before it shows 50).
    EXPECT_EQ(decodedFrames(out), 25);
    EXPECT_EQ(decodeErrors(out), "");
    EXPECT_NEAR(firstFrameBrightness(out), 66.0, 3.0);
    EXPECT_NEAR(toDouble(probe(out, "a:0").at("duration")), 1.0, 0.03);
    EXPECT_NEAR(toDouble(probe(out, "format").at("duration")), 1.0, 0.05);
    // The source's own packets, not a new encoding: their sizes run as in the source.
    const std::string kept = packetSizes(out);
    ASSERT_GT(kept.size(), 1u);
    EXPECT_NE(packetSizes(source).find(kept), std::string::npos);
    EXPECT_EQ(probe(out, "format").at("TAG:title"), "Beach day");
    ASSERT_NE(sideDataRotation(source).find("90"), std::string::npos);
    EXPECT_EQ(sideDataRotation(out), sideDataRotation(source));
    const std::string bytes = readFile(out);
    ASSERT_NE(bytes.find("moov"), std::string::npos);
    EXPECT_LT(bytes.find("moov"), bytes.find("mdat"));
    bool framesReported = false;
    for (const std::string &report : progressReports(r.output))
        framesReported = framesReported || report.find("frame=") != std::string::npos;
    EXPECT_TRUE(framesReported) << r.output;
}

// Each kind of source into a file of its own kind, the codecs as they were.
TEST(LosslessCut, KeepsTheCodecsInEachKindOfFile)
{
    struct Case
    {
        const char *source;
        const char *codecs;
        const char *output;
        const char *video; // nullptr: a sound file
        const char *audio;
    };
    const Case cases[] = {
        {"h264.mkv", "-c:v libx264 -preset ultrafast -g 25 -pix_fmt yuv420p -c:a libopus", "cut.mkv",
         "h264", "opus"},
        {"vp9.webm", "-c:v libvpx-vp9 -deadline realtime -cpu-used 8 -g 25 -c:a libopus", "cut.webm",
         "vp9", "opus"},
        {"old.avi", "-c:v mpeg4 -g 25 -c:a libmp3lame", "old.mkv", "mpeg4", "mp3"},
        {"hevc.mp4", "-c:v libx265 -preset ultrafast -x265-params log-level=none:keyint=25 -tag:v hvc1 -c:a aac",
         "cut.mp4", "hevc", "aac"},
        // Two sound tracks: the first is kept, as the phone types keep it.
        {"two.mkv", "-map 0:v -map 1:a -map 1:a -c:v libx264 -preset ultrafast -g 25 -pix_fmt yuv420p "
                    "-c:a:0 aac -c:a:1 libopus", "cut.mkv", "h264", "aac"},
        {"song.mp3", "-vn -c:a libmp3lame", "cut.mp3", nullptr, "mp3"},
        {"song.flac", "-vn -c:a flac", "cut.flac", nullptr, "flac"},
        {"song.aac", "-vn -c:a aac -f adts", "cut.aac", nullptr, "aac"},
        {"song.m4a", "-vn -c:a aac", "cut.m4a", nullptr, "aac"},
        {"song.opus", "-vn -c:a libopus", "cut.opus", nullptr, "opus"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.source);
        TempDir dir;
        std::vector<std::string> args = rampInputs("176x144", 25, 4.0, 48000, 2);
        for (const std::string &word : words(c.codecs))
            args.push_back(word);
        args.push_back("-shortest");
        args.push_back(dir.file(c.source));
        ffmpeg(args);
        const std::string out = dir.file(c.output);
        const RunResult r = run({tcorePath(), "-y", "-i", dir.file(c.source), "-vcodec", "copy",
                                 "-acodec", "copy", "-ss", "1.5", "-t", "2", out});
        ASSERT_EQ(r.exitCode, 0) << r.output;
        EXPECT_EQ(streamCount(out, 'v'), c.video ? 1 : 0);
        if (c.video)
            EXPECT_EQ(probe(out, "v:0").at("codec_name"), c.video);
        EXPECT_EQ(probe(out, "a:0").at("codec_name"), c.audio);
        EXPECT_EQ(streamCount(out, 'a'), 1);
        EXPECT_EQ(decodeErrors(out), "");
        // Without an edit list the cut starts at the key frame at or before the start.
        const double length = toDouble(probe(out, "format").at("duration"));
        EXPECT_GT(length, 1.9);
        EXPECT_LT(length, c.video ? 2.6 : 2.1);
    }
}

// The sound copied beside pictures that are converted: its packets as they were, cut at
// the frames nearest to the cut and starting with the pictures.
TEST(LosslessCut, TheSoundIsCopiedBesideConvertedPictures)
{
    TempDir dir;
    const std::string source = dir.file("clip.mp4");
    std::vector<std::string> args = rampInputs("320x240", 25, 4.0, 48000, 2);
    // A second sound track that libavformat ranks higher (the default one, with more
    // channels and bits): the first is the one copied, as the program measured it.
    for (const char *word : {"-map", "0:v", "-map", "1:a", "-map", "1:a", "-c:v", "libx264",
                             "-preset", "veryfast", "-pix_fmt", "yuv420p", "-c:a", "aac",
                             "-b:a:0", "96k", "-b:a:1", "256k", "-ac:a:1", "6", "-disposition:a:0", "0",
                             "-disposition:a:1", "default", "-shortest"})
        args.push_back(word);
    args.push_back(source);
    ffmpeg(args);
    const std::string out = dir.file("out.mp4");
    const RunResult r = run({tcorePath(), "-y", "-i", source, "-vcodec", "h264", "-acodec", "copy",
                             "-s", "176x144", "-b", "200", "-ss", "1.3", "-t", "2", out});
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_EQ(probe(out, "v:0").at("width"), "176");
    EXPECT_EQ(decodedFrames(out), 50);
    const auto soundPackets = [](const std::string &file) {
        return "\n" + run({"/usr/bin/ffprobe", "-v", "error", "-select_streams", "a:0",
                           "-show_entries", "packet=size", "-of", "csv=p=0", file},
                          60)
                          .output;
    };
    const std::string kept = soundPackets(out);
    ASSERT_GT(kept.size(), 1u);
    EXPECT_NE(soundPackets(source).find(kept), std::string::npos);
    const double frame = 1024.0 / 48000;
    EXPECT_EQ(streamCount(out, 'a'), 1);
    EXPECT_EQ(probe(out, "a:0").at("channels"), "2");
    EXPECT_NEAR(toDouble(probe(out, "a:0").at("duration")), 2.0, frame);
    EXPECT_NEAR(toDouble(probe(out, "a:0").at("start_time")), 0.0, frame);
    EXPECT_EQ(decodeErrors(out), "");
}

// The pictures copied beside sound that is converted (a phone clip whose pictures fit and
// whose sound is richer than the level's): the source's own video packets, the cut's exact
// pictures shown in players that follow the edit list, the rotation kept, and the sound as
// asked for, starting and ending with the pictures.
TEST(LosslessCut, ThePicturesAreCopiedBesideConvertedSound)
{
    TempDir dir;
    const std::string plain = dir.file("plain.mp4");
    std::vector<std::string> args = rampInputs("320x240", 25, 4.0, 48000, 2);
    for (const char *word : {"-c:v", "libx264", "-preset", "veryfast", "-crf", "12", "-bf", "3",
                             "-g", "25", "-keyint_min", "25", "-sc_threshold", "0", "-pix_fmt",
                             "yuv420p", "-c:a", "aac", "-b:a", "256k", "-shortest"})
        args.push_back(word);
    args.push_back(plain);
    ffmpeg(args);
    const std::string source = dir.file("phone.mp4");
    ffmpeg({"-i", plain, "-c", "copy", "-metadata:s:v:0", "rotate=90", source});

    const struct
    {
        const char *name;
        const char *cut;
        long long frames;
        double brightness; // of the first picture: the ramp is 50 levels a second
        double seconds;
    } cases[] = {
        {"the whole clip", "", 100, 0.0, 4.0},
        {"between key frames", "-ss 1.32 -t 2", 50, 66.0, 2.0},
        // B-frames shown after the end are decoded before frames within it: they stay in the
        // file for them, unseen.
        {"an end between B-frames", "-t 2.3", 58, 0.0, 2.32},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const std::string out = dir.file("out.mp4");
        std::vector<std::string> argv = {tcorePath(), "-y", "-i", source, "-vcodec", "copy",
                                         "-acodec", "aac", "-ab", "96", "-ar", "44100", "-ac", "1"};
        for (const std::string &word : words(c.cut))
            argv.push_back(word);
        for (const char *word : {"-movflags", "faststart"})
            argv.push_back(word);
        argv.push_back(out);
        const RunResult r = run(argv);
        ASSERT_EQ(r.exitCode, 0) << r.output;
        EXPECT_EQ(decodedFrames(out), c.frames);
        EXPECT_NEAR(firstFrameBrightness(out), c.brightness, 3.0);
        EXPECT_EQ(decodeErrors(out), "");
        EXPECT_NE(packetSizes(source).find(packetSizes(out)), std::string::npos);
        EXPECT_EQ(sideDataRotation(out), sideDataRotation(source));
        const auto sound = probe(out, "a:0");
        EXPECT_EQ(sound.at("codec_name"), "aac");
        // As beside converted pictures of today's types: the source's own rate where AAC
        // has it, the channels at most what was asked.
        EXPECT_EQ(sound.at("sample_rate"), "48000");
        EXPECT_EQ(sound.at("channels"), "1");
        EXPECT_NEAR(toDouble(sound.at("start_time")), 0.0, 0.001);
        EXPECT_NEAR(toDouble(sound.at("duration")), c.seconds, 0.05);
        EXPECT_NEAR(toDouble(probe(out, "format").at("duration")), c.seconds, 0.05);
    }
}

// Asked for what a cut cannot do, tcore says why on one "Error:" line and leaves no file.
TEST(LosslessCut, RefusesWhatItCannotDoAndLeavesNoFile)
{
    TempDir dir;
    const std::string clip = dir.file("clip.mp4");
    std::vector<std::string> args = rampInputs("176x144", 25, 2.0, 44100, 1);
    for (const char *word : {"-c:v", "libx264", "-preset", "ultrafast", "-c:a", "aac", "-shortest"})
        args.push_back(word);
    args.push_back(clip);
    ffmpeg(args);
    const std::string wmv = dir.file("old.wmv");
    args = rampInputs("176x144", 25, 2.0, 44100, 1);
    for (const char *word : {"-c:v", "wmv2", "-c:a", "wmav2", "-shortest"})
        args.push_back(word);
    args.push_back(wmv);
    ffmpeg(args);
    // Two recordings joined as broadcasts and cameras join them: the second one's clock
    // starts 100 s on, or 100 s back.
    const std::string later = dir.file("later.ts"), sooner = dir.file("sooner.ts");
    for (const auto &[file, offset] : {std::pair{sooner, "0"}, std::pair{later, "100"}}) {
        args = rampInputs("176x144", 25, 2.0, 44100, 1);
        for (const char *word : {"-c:v", "libx264", "-preset", "ultrafast", "-c:a", "aac",
                                 "-shortest", "-output_ts_offset", offset})
            args.push_back(word);
        args.push_back(file);
        ffmpeg(args);
    }
    const std::string jumping = dir.file("jumping.ts"), backwards = dir.file("backwards.ts");
    writeFile(jumping, readFile(sooner) + readFile(later));
    writeFile(backwards, readFile(later) + readFile(sooner));
    for (const std::string &part : {sooner, later})
        ::unlink(part.c_str());

    const struct
    {
        const char *name;
        std::string input;
        std::string options;
        const char *output;
        const char *reason;
    } cases[] = {
        {"timestamps that jump", jumping, "-vcodec copy -acodec copy -ss 1 -t 2", "i.mkv", "jump forwards at 1.9"},
        {"timestamps that run back", backwards, "-vcodec copy -acodec copy -ss 1 -t 2", "j.mkv", "cannot be cut without converting"},
        {"the pictures copied alone", clip, "-vcodec copy", "a.mp4", "goes with -acodec copy"},
        {"copied pictures resized", clip, "-vcodec copy -acodec aac -s 320x240", "h.mp4", "-s cannot go"},
        {"a copied sound resampled", clip, "-vcodec h264 -acodec copy -ar 22050", "g.mp4", "-ar cannot go"},
        {"a frame size", clip, "-vcodec copy -acodec copy -s 320x240", "b.mp4", "-s cannot go"},
        {"a bitrate", clip, "-vcodec copy -acodec copy -b 300", "c.mp4", "-b cannot go"},
        {"past the end", clip, "-vcodec copy -acodec copy -ss 10 -t 2", "d.mp4", "past the end"},
        {"WMV into MP4", wmv, "-vcodec copy -acodec copy", "e.mp4", "cannot be copied into mp4"},
        {"an unknown file kind", clip, "-vcodec copy -acodec copy", "f.xyz", "output format"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> argv = {tcorePath(), "-y", "-i", c.input};
        for (const std::string &word : words(c.options))
            argv.push_back(word);
        argv.push_back(dir.file(c.output));
        const RunResult r = run(argv);
        EXPECT_NE(r.exitCode, 0);
        const std::vector<std::string> errors = errorLines(r.output);
        ASSERT_EQ(errors.size(), 1u) << r.output;
        EXPECT_NE(errors[0].find(c.reason), std::string::npos) << errors[0];
        EXPECT_FALSE(exists(dir.file(c.output)));
    }
    // Only the four files made above are left: no temporary file either.
    EXPECT_EQ(dir.entries().size(), 4u);
}

// A phone's variable frame rate (25 frames a second, then 10): the MP4 cut holds exactly the
// source's pictures shown from the start to the end, however far apart they are.
TEST(LosslessCut, AVariableFrameRateCutHoldsTheAskedPictures)
{
    TempDir dir;
    const std::string source = dir.file("vfr.mp4");
    ffmpeg({"-f", "lavfi", "-i", "testsrc2=size=320x240:rate=25:duration=6", "-vf",
            "setpts='if(lt(N,75),N/25,3+(N-75)/10)/TB'", "-fps_mode", "vfr", "-c:v", "libx264",
            "-preset", "veryfast", "-g", "30", "-pix_fmt", "yuv420p", source});
    const std::string out = dir.file("cut.mp4");
    const RunResult r = run({tcorePath(), "-y", "-i", source, "-vcodec", "copy", "-acodec", "copy",
                             "-ss", "2.3", "-t", "2", out});
    ASSERT_EQ(r.exitCode, 0) << r.output;
    // The source's pictures shown in [2.3, 4.3).
    const RunResult times = run({"/usr/bin/ffprobe", "-v", "error", "-select_streams", "v:0",
                                 "-show_entries", "frame=pts_time", "-of", "csv=p=0", source});
    long long expected = 0;
    std::istringstream lines(times.output);
    for (std::string line; std::getline(lines, line);) {
        const double at = toDouble(line);
        expected += at >= 2.3 - 1e-6 && at < 4.3 - 1e-6;
    }
    ASSERT_GT(expected, 20);
    EXPECT_EQ(decodedFrames(out), expected);
    EXPECT_EQ(decodeErrors(out), "");
}

} // namespace
