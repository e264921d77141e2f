#pragma once

#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

// What an encoder reported in keys (-progress pipe:3) so far: the last block it finished,
// and its own keys about the end.
struct EncoderKeys
{
    std::optional<qint64> outTimeUs;  // the output's time reached
    std::optional<qint64> totalBytes; // the output's bytes so far
    std::optional<double> speed;      // output time per wall-clock time
    bool ended = false;               // the last block said progress=end
    QString output;                   // the file the output was written to
    QStringList notes;                // what the user should know about it
    QString error;                    // why the conversion failed
};

// One delivery: the encoder's latest console output, the bytes of one read, at most 1023,
// cut at a zero byte (it may hold several reports or end in the middle of one), and the keys
// the encoder has reported so far.
struct EncoderReport
{
    QString chunk;
    EncoderKeys keys;
};

// Called on the runner's thread with each delivery.
using EncoderOutputCallback = std::function<void(const EncoderReport &report)>;

// The pauses of the polling loop. Tests shorten them; the program uses the defaults.
struct EncoderTimings
{
    int deliveryPauseMs = 500; // least time between two deliveries
    int idleWaitMs = 100;      // longest sleep while the encoder is quiet (it wakes on output)
    int stopGraceMs = 500;     // after asking a stopped encoder to end, before ending it
};

// What became of one encoder run, beyond the plain success of RunAndCapture.
struct EncoderResult
{
    bool started = false; // the process was created
    bool ended = false;   // it was seen to end
    qint64 pid = 0;       // its process id
    int exitCode = -1;    // its exit code; 128 + signal when a signal ended it
    bool stopped = false; // it was asked to stop before it ended
    QString errorText;    // why it could not be started
    QString lastOutput;   // the last bytes it wrote (up to 12 KiB), delivered or not
    EncoderKeys keys;     // what it reported in keys, when it was asked to
};

// Starts program hidden with the arguments that follow it in cmdLine (which begins with
// program, unquoted, as the log shows it), with its output joined into one pipe, polls it
// until it ends and hands the output to callback: at most one chunk per delivery pause, the
// latest block of any backlog. Once stop is set, the encoder's process group is asked to end
// (SIGTERM, so the encoder removes its partial output) and, if it is still there after the
// stop grace, ended (SIGKILL). Returns true when the process was started and has ended,
// false when a pipe or the process could not be made, or cmdLine does not begin with
// program (then no chunk is delivered). The program folder (workDir; empty for the
// executable's folder) is the current directory. reportsInKeys gives the encoder
// "-progress pipe:3" after its arguments, and a pipe there, and hands what it reports with
// each delivery and in the result.
bool RunAndCapture(const QString &program, const QString &cmdLine, const EncoderOutputCallback &callback,
                   EncoderResult *result = nullptr, const QString &workDir = QString(),
                   const EncoderTimings &timings = EncoderTimings(),
                   const std::atomic<bool> *stop = nullptr, bool reportsInKeys = false);

// The runner of one job: a worker thread that runs RunAndCapture once with the job's
// encoder file and command line, and owns that encoder. Created suspended; Resume starts
// it; Stop ends the encoder (and what it started) from the runner's own thread, by its
// process id while that still names it; destroying the runner waits for its thread.
class EncoderProcess
{
public:
    EncoderProcess(const QString &encoderFile, const QString &cmdLine,
                   EncoderOutputCallback outputCallback);
    ~EncoderProcess();
    EncoderProcess(const EncoderProcess &) = delete;
    EncoderProcess &operator=(const EncoderProcess &) = delete;

    // Settings that apply from the next Resume.
    void SetWorkDir(const QString &dir) { m_workDir = dir; }
    void SetTimings(const EncoderTimings &timings) { m_timings = timings; }
    // Called on the runner's thread once the run has ended and its result is complete.
    void SetFinishedCallback(std::function<void()> finished) { m_onFinished = std::move(finished); }

    // Starts the thread; a second call does nothing.
    void Resume();
    // Asks the encoder to end and ends it after the stop grace; returns at once. The result
    // says stopped.
    void Stop() { m_stop = true; }
    // True once Execute has returned.
    bool Finished() const { return m_finished; }
    // The run's outcome; complete once Finished is true.
    EncoderResult Result() const;

    const QString EncoderFile;
    const QString CmdLine;
    const EncoderOutputCallback OutputCallback;

private:
    void Execute();

    QString m_workDir;
    EncoderTimings m_timings;
    std::function<void()> m_onFinished;
    std::thread m_thread;
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_finished{false};
    mutable std::mutex m_resultMutex;
    EncoderResult m_result;
};
