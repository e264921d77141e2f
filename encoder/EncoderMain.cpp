#include "EncoderMain.h"

#include "AvsScript.h"
#include "EncoderError.h"
#include "EncoderOptions.h"
#include "LosslessCut.h"
#include "OutputFile.h"
#include "PassLog.h"
#include "ProgressKeys.h"
#include "ProgressReporter.h"
#include "Transcoder.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <memory>
#include <new>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

extern "C" {
#include <libavutil/log.h>
}

namespace encoder {
namespace {

// The reports for programs, when the command line asks for them (-progress).
std::unique_ptr<ProgressKeys> g_keys;

// Opens the reports for programs before anything else is read, so that even a command line
// it cannot read ends them with its reason.
void openProgressKeys(const std::vector<std::string> &args)
{
    for (size_t i = 0; i + 1 < args.size(); ++i) {
        if (args[i] == "-progress" && !args[i + 1].empty()) {
            g_keys = std::make_unique<ProgressKeys>(args[i + 1]);
            return;
        }
    }
}

void writeError(const std::string &message)
{
    if (g_keys) {
        g_keys->say("error", message);
        g_keys->end();
    }
    std::string line = "Error: " + message;
    for (char &c : line) {
        if (c == '\n' || c == '\r')
            c = ' ';
    }
    // Start on a fresh line when a progress report stands before it.
    line = "\n" + line + "\n";
    ssize_t ignored = ::write(STDERR_FILENO, line.data(), line.size());
    (void)ignored;
}

// Conversions in all for an output that must end within a size limit: the first, and two
// more with less should it come out larger.
constexpr int kSizeLimitRuns = 3;

int64_t fileSize(const std::string &path)
{
    struct stat info
    {
    };
    return ::stat(path.c_str(), &info) == 0 ? static_cast<int64_t>(info.st_size) : -1;
}

// The options of the next run for an output that came out at `size` bytes over `limit` in
// `seconds`: the overshoot and 2% of the limit more come off the pictures' bitrate (the
// sound's without pictures). Throws EncoderError when too little would be left.
EncoderOptions withLess(const EncoderOptions &options, bool pictures, int64_t size,
                        double seconds)
{
    const int64_t limit = options.sizeLimitBytes;
    const std::string over = "the output came out at " + std::to_string(size) +
                             " bytes, over the size limit of " + std::to_string(limit) +
                             " bytes";
    std::optional<int> EncoderOptions::*rate =
        pictures ? &EncoderOptions::videoBitrateK : &EncoderOptions::audioBitrateK;
    if (seconds <= 0 || !(options.*rate))
        throw EncoderError(over);
    const double excessK = (size - limit * 0.98) * 8.0 / 1000.0 / seconds;
    const int lowered = *(options.*rate) - static_cast<int>(std::ceil(excessK));
    if (lowered < 8)
        throw EncoderError(over);
    EncoderOptions next = options;
    next.*rate = lowered;
    return next;
}

// Puts the complete output under its name and says the last lines: the notes follow the
// progress, and the one about the output's name comes last, where the program looks for it.
void finish(OutputFile &out, const std::string &shortfall)
{
    if (!shortfall.empty())
        out.addNote(shortfall);
    out.commit();
    const std::string end = out.endText();
    ssize_t ignored = ::write(STDERR_FILENO, end.data(), end.size());
    (void)ignored;
    if (g_keys)
        g_keys->put(out.endKeysText());
}

} // namespace

int runEncoder(int argc, char **argv, EncoderKind kind)
{
    // Library messages would break the progress reports the program reads; the one error
    // line says what went wrong. CLIPWRIGHT_ENCODER_DEBUG shows them for diagnosis.
    av_log_set_level(std::getenv("CLIPWRIGHT_ENCODER_DEBUG") ? AV_LOG_DEBUG : AV_LOG_QUIET);
    OutputFile::installSignalHandlers();
    try {
        const std::vector<std::string> args(argv + 1, argv + argc);
        openProgressKeys(args);
        EncoderOptions options = parseEncoderOptions(args);
        SourceSpec source{options.input, std::nullopt};
        if (kind == EncoderKind::Script) {
            AvsScript script = readAvsScript(options.input);
            source.path = script.sourcePath;
            source.deliveredFps = script.fps;
        }
        containerFor(options); // an unknown output type fails before any work
        if (options.copyStreams) {
            if (kind == EncoderKind::Script)
                throw EncoderError("a lossless cut (-vcodec copy -acodec copy) reads a media "
                                   "file, not a script");
            LosslessCut cut(options);
            cut.open();
            OutputFile out(options.output, options.overwrite);
            out.setProgressKeys(g_keys.get());
            ProgressReporter progress(STDERR_FILENO, cut.copiesVideo(), g_keys.get());
            cut.run(out.tempPath(), progress);
            finish(out, cut.shortfallNote());
            return 0;
        }
        std::optional<PassLog> passLog;
        if (options.twoPass) {
            passLog.emplace(options.passLogFile);
            options.passLogFile = passLog->path();
            options.passStage = 2;
        }
        Transcoder transcoder(options, source);
        transcoder.open();
        OutputFile out(options.output, options.overwrite);
        out.setProgressKeys(g_keys.get());
        ProgressReporter progress(STDERR_FILENO, transcoder.reportsVideo(), g_keys.get());
        if (options.twoPass) {
            // The first pass only analyses the pictures; each pass reports half the time.
            EncoderOptions first = options;
            first.passStage = 1;
            Transcoder analysis(first, source);
            analysis.open();
            if (analysis.convertsVideo()) {
                progress.mapTime(0.5, 0.0);
                double analysed = analysis.run(std::string(), progress);
                progress.mapTime(0.5, analysed * 0.5);
            }
        }
        double converted = transcoder.run(out.tempPath(), progress);
        const std::string shortfall = transcoder.shortfallNote();
        // Rate control lands near the bitrate, not on it: an output over its limit is
        // converted again with less, keeping the first pass's analysis.
        EncoderOptions current = options;
        for (int run = 1; current.sizeLimitBytes > 0; ++run) {
            const int64_t size = fileSize(out.tempPath());
            if (size <= current.sizeLimitBytes)
                break;
            if (run == kSizeLimitRuns)
                throw EncoderError("the output came out at " + std::to_string(size) +
                                   " bytes, over the size limit of " +
                                   std::to_string(current.sizeLimitBytes) + " bytes");
            current = withLess(current, transcoder.convertsVideo(), size, converted);
            Transcoder again(current, source);
            again.open();
            converted = again.run(out.tempPath(), progress);
        }
        finish(out, shortfall);
        return 0;
    } catch (const EncoderError &e) {
        writeError(e.what());
    } catch (const std::bad_alloc &) {
        writeError("out of memory");
    } catch (const std::exception &e) {
        writeError(e.what());
    }
    return 1;
}

} // namespace encoder
