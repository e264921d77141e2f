#include "conversion/EncoderProcess.h"

#include "conversion/CommandLineSplitter.h"
#include "platform/ChildProcess.h"

#include <QCoreApplication>
#include <QFile>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstring>
#include <optional>
#include <thread>

namespace {

constexpr int kBlockSize = 1023;
// The end of the output kept for the job's report: long enough for a note that names two
// paths of the longest length a folder allows.
constexpr int kTailSize = 3 * 4096;

using Clock = std::chrono::steady_clock;

int msSince(Clock::time_point t)
{
    return static_cast<int>(
        std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - t).count());
}

std::string toNative(const QString &text)
{
    return QFile::encodeName(text).toStdString();
}

QString programFolder(const QString &workDir)
{
    QString dir = workDir;
    if (dir.isEmpty() && QCoreApplication::instance())
        dir = QCoreApplication::applicationDirPath();
    // The folder without its trailing separator, as a current directory is given.
    while (dir.size() > 1 && dir.endsWith(QLatin1Char('/')))
        dir.chop(1);
    return dir;
}

// The descriptor an encoder writes its keys to.
constexpr int kKeysDescriptor = 3;

// Undoes the escapes of the encoder's own keys: \n, \r and \\.
QString unescaped(const QByteArray &value)
{
    QByteArray out;
    out.reserve(value.size());
    for (qsizetype i = 0; i < value.size(); ++i) {
        if (value[i] == '\\' && i + 1 < value.size()) {
            const char next = value[++i];
            out += next == 'n' ? '\n' : next == 'r' ? '\r' : next;
        } else {
            out += value[i];
        }
    }
    return QString::fromLocal8Bit(out);
}

// Reads the key=value lines an encoder writes to its report pipe. The progress values of a
// block take effect at its "progress=" line, so that a delivery never mixes two blocks.
class KeyReader
{
public:
    void feed(const char *data, int size)
    {
        m_line.append(data, size);
        qsizetype end;
        while ((end = m_line.indexOf('\n')) >= 0) {
            readLine(m_line.left(end));
            m_line.remove(0, end + 1);
        }
    }
    const EncoderKeys &keys() const { return m_keys; }

private:
    void readLine(const QByteArray &line)
    {
        const qsizetype eq = line.indexOf('=');
        if (eq <= 0)
            return;
        const QByteArray key = line.left(eq);
        const QByteArray value = line.mid(eq + 1);
        bool ok = false;
        if (key == "out_time_us") {
            const qint64 us = value.toLongLong(&ok);
            m_block.outTimeUs = ok ? std::optional<qint64>(us) : std::nullopt;
        } else if (key == "total_size") {
            const qint64 bytes = value.toLongLong(&ok);
            m_block.totalBytes = ok ? std::optional<qint64>(bytes) : std::nullopt;
        } else if (key == "speed") {
            const double speed = value.endsWith('x') ? value.chopped(1).toDouble(&ok) : 0.0;
            m_block.speed = ok ? std::optional<double>(speed) : std::nullopt;
        } else if (key == "output") {
            m_keys.output = unescaped(value);
        } else if (key == "note") {
            m_keys.notes << unescaped(value);
        } else if (key == "error") {
            m_keys.error = unescaped(value);
        } else if (key == "progress") {
            if (m_block.outTimeUs)
                m_keys.outTimeUs = m_block.outTimeUs;
            if (m_block.totalBytes)
                m_keys.totalBytes = m_block.totalBytes;
            m_keys.speed = m_block.speed;
            m_keys.ended = value == "end";
            m_block = EncoderKeys();
        }
    }

    QByteArray m_line;
    EncoderKeys m_block;
    EncoderKeys m_keys;
};

} // namespace

bool RunAndCapture(const QString &program, const QString &cmdLine, const EncoderOutputCallback &callback,
                   EncoderResult *result, const QString &workDir, const EncoderTimings &timings,
                   const std::atomic<bool> *stop, bool reportsInKeys)
{
    EncoderResult local;
    EncoderResult &res = result ? *result : local;
    res = EncoderResult();

    // The program is the job's encoder file, never a guess at where a blank ends it.
    const CommandLineSplitter::Result split = CommandLineSplitter::Split(cmdLine, program);
    if (!split.ok) {
        res.errorText =
            QStringLiteral("the command line does not begin with the encoder \"%1\"").arg(program);
        return false;
    }
    std::vector<std::string> argv;
    argv.push_back(toNative(split.program));
    for (const QString &arg : split.arguments)
        argv.push_back(toNative(arg));
    if (reportsInKeys) {
        argv.push_back("-progress");
        argv.push_back("pipe:" + std::to_string(kKeysDescriptor));
    }

    ChildProcess child;
    if (!child.start(argv, toNative(programFolder(workDir)),
                     reportsInKeys ? kKeysDescriptor : -1)) {
        res.errorText = QString::fromLocal8Bit(child.errorText().c_str());
        return false;
    }
    res.started = true;
    res.pid = child.pid();

    // One read buffer for the whole run: at most 1023 bytes per read, always zero-ended.
    char buffer[kBlockSize + 2];
    QByteArray tail;
    std::optional<Clock::time_point> lastDelivery;
    // When the encoder was asked to end, and whether it was ended outright since.
    std::optional<Clock::time_point> askedToEnd;
    bool killed = false;
    KeyReader keys;
    const auto readKeys = [&child, &keys] {
        char block[4096];
        int got;
        while ((got = child.readReport(block, int(sizeof block))) > 0)
            keys.feed(block, got);
    };

    for (;;) {
        const bool exited = child.pollExited();
        if (!exited && stop && stop->load()) {
            if (!askedToEnd) {
                res.stopped = true;
                child.signalGroup(SIGTERM);
                askedToEnd = Clock::now();
            } else if (!killed && msSince(*askedToEnd) >= timings.stopGraceMs) {
                child.signalGroup(SIGKILL);
                killed = true;
            }
        }
        readKeys();
        int waiting = child.bytesWaiting();
        if (waiting > 0) {
            // Only the pass that saw the end can get here early; the spacing still holds.
            if (lastDelivery) {
                const int rest = timings.deliveryPauseMs - msSince(*lastDelivery);
                if (rest > 0) {
                    std::this_thread::sleep_for(std::chrono::milliseconds(rest));
                    waiting = std::max(waiting, child.bytesWaiting());
                }
            }
            // A backlog is drained block by block and only its last block is delivered.
            // Every read is bounded by what the peek reported, so none can wait.
            const bool backlog = waiting > kBlockSize;
            int got = 0;
            for (;;) {
                std::memset(buffer, 0, sizeof buffer);
                got = child.readWaiting(buffer, std::min(waiting, kBlockSize));
                tail.append(buffer, got);
                if (!backlog || got < kBlockSize)
                    break;
                waiting = child.bytesWaiting();
                if (waiting == 0)
                    break;
            }
            if (tail.size() > kTailSize)
                tail.remove(0, tail.size() - kTailSize);
            if (got > 0) {
                readKeys();
                EncoderReport report;
                report.chunk =
                    QString::fromLocal8Bit(buffer, static_cast<qsizetype>(std::strlen(buffer)));
                report.keys = keys.keys();
                if (callback)
                    callback(report);
                lastDelivery = Clock::now();
                if (!exited)
                    child.waitForExit(timings.deliveryPauseMs);
            }
        } else if (!exited) {
            // Quiet encoder: sleep until it writes or ends instead of spinning.
            child.waitForActivity(timings.idleWaitMs);
        }
        if (exited)
            break;
    }
    // What the encoder said last in keys is still in the pipe after its end.
    readKeys();
    child.closePipes();
    res.keys = keys.keys();
    res.ended = true;
    res.exitCode = child.exitCode();
    res.lastOutput = QString::fromLocal8Bit(tail);
    return true;
}

EncoderProcess::EncoderProcess(const QString &encoderFile, const QString &cmdLine,
                               EncoderOutputCallback outputCallback)
    : EncoderFile(encoderFile), CmdLine(cmdLine), OutputCallback(std::move(outputCallback))
{
}

EncoderProcess::~EncoderProcess()
{
    if (m_thread.joinable())
        m_thread.join();
}

void EncoderProcess::Resume()
{
    if (m_thread.joinable() || m_finished)
        return;
    m_thread = std::thread([this] { Execute(); });
}

EncoderResult EncoderProcess::Result() const
{
    std::lock_guard<std::mutex> lock(m_resultMutex);
    return m_result;
}

void EncoderProcess::Execute()
{
    EncoderResult result;
    try {
        RunAndCapture(EncoderFile, CmdLine, OutputCallback, &result, m_workDir, m_timings,
                      &m_stop, true);
    } catch (...) {
        // A failing callback ends this run; the encoder is left to end on its own.
        result.errorText = QStringLiteral("output handler failed");
    }
    {
        std::lock_guard<std::mutex> lock(m_resultMutex);
        m_result = result;
    }
    m_finished = true;
    if (m_onFinished)
        m_onFinished();
}
