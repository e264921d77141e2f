// The reports for programs (-progress): key=value blocks that end with progress=end, the
// file actually written, and a failure's reason, whatever way the encoder ends.

#include "EncoderTestSupport.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fcntl.h>
#include <signal.h>
#include <sstream>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using namespace enctest;

namespace {

using Block = std::map<std::string, std::string>;

// The blocks of a keys file, each up to and with its "progress" key; our own keys (output,
// note, error) land in the block they precede.
std::vector<Block> blocksOf(const std::string &text)
{
    // The first, empty block takes the lines until the first progress key.
    std::vector<Block> blocks(1);
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        const size_t eq = line.find('=');
        // A line with no '=' fails the test but is skipped, so parsing goes on.
        EXPECT_NE(eq, std::string::npos) << line;
        if (eq == std::string::npos)
            continue;
        // A key repeated within one block keeps its last value.
        blocks.back()[line.substr(0, eq)] = line.substr(eq + 1);
        // A progress line closes the current block and opens a new, empty one.
        if (line.rfind("progress=", 0) == 0)
            blocks.emplace_back();
    }
    // In a well-formed file the last block is the empty one opened by the final progress line;
    // anything in it is text after the end.
    EXPECT_TRUE(blocks.back().empty()) << "text after the last block: " << text;
    // The trailing block is dropped either way, after any failure has been recorded.
    blocks.pop_back();
    return blocks;
}

class ProgressKeys : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        s_dir = new TempDir;
        std::vector<std::string> args = rampInputs("320x240", 25, 4, 44100, 2);
        // A keyframe every 25 frames, that is once a second at 25 fps.
        for (const char *word : {"-c:v", "libx264", "-g", "25", "-c:a", "aac"})
            args.push_back(word);
        args.push_back(s_dir->file("clip.mp4"));
        ffmpeg(args);
        // Long enough to be stopped midway.
        ffmpeg({"-f", "lavfi", "-i", "testsrc2=size=320x240:rate=25:duration=60", "-c:v",
                "libx264", "-preset", "ultrafast", s_dir->file("long.mp4")});
    }
    static void TearDownTestSuite()
    {
        delete s_dir;
        s_dir = nullptr;
    }
    // Created once for the whole suite and shared by its tests; deleted in TearDownTestSuite.
    static TempDir *s_dir;
};

TempDir *ProgressKeys::s_dir = nullptr;

TEST_F(ProgressKeys, BlocksRunToTheEndAndNameTheFileWritten)
{
    const struct
    {
        const char *name;
        const char *options;
        const char *output;
        bool frames;
    } cases[] = {
        {"converted", "-vcodec h264 -acodec aac -s 160x120 -ss 1 -t 2", "out.mp4", true},
        {"copied", "-vcodec copy -acodec copy -ss 1 -t 2", "cut.mp4", true},
        {"sound only", "-acodec aac -vn -ss 1 -t 2", "sound.m4a", false},
        // Line breaks and backslashes in a value are escaped: the value stays on its line.
        {"an odd name", "-acodec aac -vn -ss 1 -t 2", "two\nlines\\.m4a", false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const std::string keys = s_dir->file("keys.txt");
        const std::string out = s_dir->file(c.output);
        std::vector<std::string> argv = {tcorePath(), "-y", "-i", s_dir->file("clip.mp4")};
        for (const std::string &w : words(c.options))
            argv.push_back(w);
        // -progress and its file come just before the output, so the output path stays the last
        // word.
        for (const std::string &w : {std::string("-progress"), keys, out})
            argv.push_back(w);
        const RunResult r = run(argv);
        ASSERT_EQ(r.exitCode, 0) << r.output;

        const std::vector<Block> blocks = blocksOf(readFile(keys));
        ASSERT_FALSE(blocks.empty());
        // Starting at -1 lets a first block at time 0 pass the rising check.
        long long before = -1;
        for (size_t i = 0; i < blocks.size(); ++i) {
            const Block &b = blocks[i];
            // Only the last block says "end"; every block before it says "continue".
            EXPECT_EQ(b.at("progress"), i + 1 < blocks.size() ? "continue" : "end");
            // A frame key appears only when video is written.
            EXPECT_EQ(b.count("frame"), c.frames ? 1u : 0u);
            const long long us = std::stoll(b.at("out_time_us"));
            EXPECT_GE(us, before);
            before = us;
        }
        const Block &last = blocks.back();
        // -t 2 asks for 2 s, so the last reported time must be within 0.1 s of that.
        EXPECT_NEAR(std::stoll(last.at("out_time_us")) / 1e6, 2.0, 0.1);
        // Times under 10 s print as "00:00:0…", which shows the HH:MM:SS form.
        EXPECT_EQ(last.at("out_time").rfind("00:00:0", 0), 0u) << last.at("out_time");
        std::string escaped;
        // A line break becomes backslash-n and a backslash becomes two backslashes, so
        // "two\nlines\.m4a" is expected as "two\nlines\\.m4a" written on one line.
        for (const char ch : out)
            escaped += ch == '\n' ? std::string("\\n") : ch == '\\' ? std::string("\\\\") : std::string(1, ch);
        EXPECT_EQ(last.at("output"), escaped);
        // A run that succeeds reports no error key.
        EXPECT_EQ(last.count("error"), 0u);
    }
}

TEST_F(ProgressKeys, AFailureEndsThemWithItsReason)
{
    // The same keys file serves both cases, so each run must rewrite it rather than add to it.
    const std::string keys = s_dir->file("failed.txt");
    // Read before anything else, so that even a command line the encoder cannot read says why.
    const struct
    {
        std::vector<std::string> args;
        const char *reason;
    } cases[] = {
        {{"-y", "-i", s_dir->file("missing.mp4"), "-acodec", "aac", "-vn", "-progress", keys,
          s_dir->file("x.m4a")},
         "does not exist"},
        {{"-y", "-progress", keys, "-i", s_dir->file("clip.mp4"), "-frobnicate", "1",
          s_dir->file("x.m4a")},
         "unknown option -frobnicate"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.reason);
        std::vector<std::string> argv = {tcorePath()};
        argv.insert(argv.end(), c.args.begin(), c.args.end());
        const RunResult r = run(argv);
        // Both a missing input and an unknown option end with exit code 1.
        EXPECT_EQ(r.exitCode, 1) << r.output;
        const std::vector<Block> blocks = blocksOf(readFile(keys));
        // Failing before any work gives exactly one block, the final one.
        ASSERT_EQ(blocks.size(), 1u);
        EXPECT_EQ(blocks.back().at("progress"), "end");
        EXPECT_NE(blocks.back().at("error").find(c.reason), std::string::npos)
            << blocks.back().at("error");
        // Nothing was written, so no output key is given.
        EXPECT_EQ(blocks.back().count("output"), 0u);
    }
    // A descriptor that is not open is refused on stderr: there is nowhere else to say it.
    const RunResult r = run({tcorePath(), "-y", "-i", s_dir->file("clip.mp4"), "-progress",
                             "pipe:97", "-acodec", "aac", "-vn", s_dir->file("x.m4a")});
    EXPECT_EQ(r.exitCode, 1);
    // Descriptor 97 is not open in the child, so the refusal can only go to stderr.
    EXPECT_NE(r.output.find("Error: -progress pipe:97: no such open descriptor"),
              std::string::npos)
        << r.output;
}

TEST_F(ProgressKeys, AnInterruptionEndsThem)
{
    const std::string keys = s_dir->file("stopped.txt");
    const std::string log = s_dir->file("stopped.log");
    std::vector<std::string> argv = {tcorePath(), "-y", "-i", s_dir->file("long.mp4"),
                                     "-vcodec", "h264", "-progress", keys,
                                     s_dir->file("long-out.mp4")};
    // The encoder's console output goes to this log, which is shown if the exit status is wrong.
    const int fd = ::open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const pid_t pid = spawn(argv, fd);
    ::close(fd);
    ASSERT_GT(pid, 0);
    // Stopped once the first block is out.
    for (int i = 0; i < 600 && readFile(keys).find("progress=continue") == std::string::npos; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    ::kill(pid, SIGINT);
    int status = 0;
    // Waiting on the child both reaps it and provides the status that is checked below.
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    const std::string text = readFile(keys);
    // A conversion that finished before SIGINT arrived cannot show an interruption, so the test is
    // skipped.
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0)
        GTEST_SKIP() << "the conversion ended before it could be interrupted";
    // An interrupted conversion exits with 2.
    EXPECT_EQ(WEXITSTATUS(status), 2) << readFile(log);
    const std::vector<Block> blocks = blocksOf(text);
    ASSERT_FALSE(blocks.empty());
    // The last block names the interruption as its error and still ends with progress=end.
    EXPECT_EQ(blocks.back().at("error"), "interrupted");
    EXPECT_EQ(blocks.back().at("progress"), "end");
}

} // namespace
