// Two passes in one run (-pass 2) for H.264 and H.265: the first only analyses, the second
// lands on the asked bitrate; the progress runs once from start to end over both passes, and
// the pass log is gone afterwards, whether tcore chose its folder or was given a prefix.

#include "EncoderTestSupport.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <regex>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using namespace enctest;

namespace {

struct PassCase
{
    const char *name;
    const char *codecArgs;
    bool namedLog; // -passlogfile given
};

const PassCase kCases[] = {
    {"H264", "-vcodec h264 -vprofile high -level 3.1", false},
    {"H265", "-vcodec hevc -vtag hvc1 -vprofile main -level 3.0", true},
};

class EncoderTwoPass : public ::testing::TestWithParam<PassCase>
{
protected:
    static void SetUpTestSuite()
    {
        s_dir = new TempDir;
        // 8 s of moving, noisy pictures: hard enough that the bitrate decides the size.
        ffmpeg({"-f", "lavfi", "-i", "testsrc2=size=640x360:rate=25:duration=8", "-f", "lavfi",
                "-i", "anoisesrc=d=8:c=pink:r=48000:a=0.2", "-vf", "noise=alls=40:allf=t",
                "-c:v", "libx264", "-preset", "ultrafast", "-qp", "10", "-c:a", "aac", "-ac", "2",
                "-shortest", s_dir->file("source.mp4")});
    }
    static void TearDownTestSuite()
    {
        delete s_dir;
        s_dir = nullptr;
    }
    static TempDir *s_dir;
};

TempDir *EncoderTwoPass::s_dir = nullptr;

TEST_P(EncoderTwoPass, LandsOnTheBitrateAndLeavesNoLog)
{
    const PassCase &c = GetParam();
    TempDir out;
    TempDir logs;
    ASSERT_EQ(::setenv("TMPDIR", logs.path().c_str(), 1), 0);
    std::string args = std::string(c.codecArgs) +
                       " -acodec aac -movflags faststart -b 600 -s 640x360 -fpsmax 30 -maxrate "
                       "900 -bufsize 1200 -ab 64 -ac 2 -ar 44100 -pass 2";
    if (c.namedLog)
        args += " -passlogfile " + logs.file("clip");
    RunResult r = convert(s_dir->file("source.mp4"), args, out.file("clip.mp4"));
    ::unsetenv("TMPDIR");
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_TRUE(errorLines(r.output).empty()) << r.output;
    EXPECT_EQ(out.entries(), std::vector<std::string>{"clip.mp4"});
    EXPECT_TRUE(logs.entries().empty()) << logs.entries().front();

    auto v = probe(out.file("clip.mp4"), "v:0");
    EXPECT_NEAR(toDouble(v["bit_rate"]), 600000.0, 60000.0);
    EXPECT_EQ(decodedFrames(out.file("clip.mp4")), 200);

    // One run of times from 0 to 8 s over both passes, never going back.
    double last = -1;
    std::regex time("time=([0-9.]+)");
    for (const std::string &report : progressReports(r.output)) {
        std::smatch m;
        ASSERT_TRUE(std::regex_search(report, m, time)) << report;
        const double t = toDouble(m[1]);
        EXPECT_GE(t, last) << r.output;
        last = t;
    }
    EXPECT_NEAR(last, 8.0, 0.05);
}

// An encoder ended by a signal it can catch in the middle of its first pass takes its pass
// log with it; one killed outright leaves its folder, and the next two-pass run removes it.
TEST_F(EncoderTwoPass, NoPassLogOutlivesTheEncoder)
{
    TempDir out;
    TempDir logs;
    ASSERT_EQ(::setenv("TMPDIR", logs.path().c_str(), 1), 0);
    const std::string args = "-vcodec h264 -vprofile high -level 3.1 -acodec aac -b 600 -s "
                             "640x360 -maxrate 900 -bufsize 1200 -ab 64 -pass 2";
    // Starts a conversion and waits until its pass log holds something.
    auto startAndWaitForLog = [&]() -> int {
        std::vector<std::string> argv = {tcorePath(), "-y", "-i", s_dir->file("source.mp4")};
        for (const std::string &w : words(args))
            argv.push_back(w);
        argv.push_back(out.file("clip.mp4"));
        const int sink = ::open("/dev/null", O_WRONLY);
        const int pid = spawn(argv, sink);
        ::close(sink);
        for (int i = 0; i < 600 && logs.entries().empty(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return pid;
    };
    for (int sig : {SIGINT, SIGTERM, SIGHUP}) {
        SCOPED_TRACE(sig);
        const int pid = startAndWaitForLog();
        ASSERT_GT(pid, 0);
        EXPECT_FALSE(logs.entries().empty());
        ::kill(pid, sig);
        int status = 0;
        ::waitpid(pid, &status, 0);
        EXPECT_TRUE(logs.entries().empty()) << logs.entries().front();
    }
    const int killed = startAndWaitForLog();
    ::kill(killed, SIGKILL);
    ::waitpid(killed, nullptr, 0);
    ASSERT_EQ(logs.entries().size(), 1u);
    RunResult r = convert(s_dir->file("source.mp4"), args, out.file("clip.mp4"));
    ::unsetenv("TMPDIR");
    EXPECT_EQ(r.exitCode, 0) << r.output;
    EXPECT_TRUE(logs.entries().empty()) << logs.entries().front();
}

INSTANTIATE_TEST_SUITE_P(Codecs, EncoderTwoPass, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<PassCase> &info) {
                             return std::string(info.param.name);
                         });

} // namespace

// Rate control lands near the bitrate, not on it: an output over its size limit is converted
// again with less and ends within the limit; one that cannot get there fails and leaves
// nothing behind.
TEST_F(EncoderTwoPass, AnOutputOverItsSizeLimitIsConvertedAgainOrRefused)
{
    TempDir out;
    const std::string args = "-vcodec h264 -vprofile high -level 3.1 -acodec aac -b 600 "
                             "-s 640x360 -fpsmax 30 -maxrate 900 -bufsize 1200 -ab 64 -ac 2 "
                             "-ar 44100 -pass 2 -sizelimit ";
    // 600 kbit/s for 8 s make about 660 KB; the limit leaves two thirds of that.
    RunResult r = convert(s_dir->file("source.mp4"), args + "450000", out.file("clip.mp4"));
    ASSERT_EQ(r.exitCode, 0) << r.output;
    struct stat info
    {
    };
    ASSERT_EQ(::stat(out.file("clip.mp4").c_str(), &info), 0);
    EXPECT_LE(info.st_size, 450000);
    EXPECT_GE(info.st_size, 450000 * 0.9);

    r = convert(s_dir->file("source.mp4"), args + "20000", out.file("tiny.mp4"));
    EXPECT_NE(r.exitCode, 0);
    const std::vector<std::string> errors = errorLines(r.output);
    ASSERT_EQ(errors.size(), 1u) << r.output;
    EXPECT_NE(errors[0].find("over the size limit of 20000 bytes"), std::string::npos)
        << errors[0];
    EXPECT_EQ(out.entries(), std::vector<std::string>{"clip.mp4"});
}
