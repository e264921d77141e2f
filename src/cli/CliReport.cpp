/*
 * Writes clipwright-cli's per-file results as text or as JSON lines on one output stream, and
 * refusals on the error stream. Every finished line goes through line, which first erases a live
 * progress line left by Progress, so results never run into the percent text. Progress is
 * throttled by the last percent and time shown; Done and Failed reset both, so each new file's
 * first progress appears at once. Done, Failed and Refused keep the counts that Summary and the
 * exit status read.
 */
#include "CliReport.h"

#include "text/FileSizeText.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>

#include <cmath>

#include <vector>
#include <utility>

namespace {

// Least time between two progress events.
constexpr qint64 kProgressPauseMs = 500;

// One JSON object on one line, its members in the order given ("event" first, as readers
// of the lines by eye expect).
using JsonMembers = std::vector<std::pair<const char *, QJsonValue>>;

// Builds the object by hand to keep the given member order, since QJsonObject sorts its keys by
// name.
QByteArray jsonLine(const JsonMembers &members)
{
    QByteArray line = "{";
    for (const auto &[name, value] : members) {
        if (line.size() > 1)
            line += ',';
        line += '"';
        line += name;
        line += "\":";
        // A value's JSON text: the one element of an array, without the brackets.
        const QByteArray array = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
        // QJsonDocument writes only arrays and objects, so the value is wrapped: "a" gives ["a"],
        // and mid drops the first and last byte, leaving "a"; numbers and null work the same way.
        line += array.mid(1, array.size() - 2);
    }
    return line + '}';
}

// A file name as a line of text shows it: unchanged, unless it holds control characters (a
// line break, a tab, an escape), which would break the line or the terminal; then it is
// quoted as the shell reads it back and as ls shows it: $'two\nlines.mp4'.
QString shownName(const QString &name)
{
    bool control = false;
    for (const QChar c : name)
        control = control || c.unicode() < 0x20 || c.unicode() == 0x7f;
    if (!control)
        return name;
    QString quoted = QStringLiteral("$'");
    for (const QChar c : name) {
        switch (c.unicode()) {
        case '\n': quoted += QStringLiteral("\\n"); break;
        case '\t': quoted += QStringLiteral("\\t"); break;
        case '\r': quoted += QStringLiteral("\\r"); break;
        case '\\': quoted += QStringLiteral("\\\\"); break;
        case '\'': quoted += QStringLiteral("\\'"); break;
        default:
            // Controls without a short escape become two hex digits, e.g. escape 0x1b gives \x1b.
            if (c.unicode() < 0x20 || c.unicode() == 0x7f)
                quoted += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
            else
                quoted += c;
        }
    }
    return quoted + QLatin1Char('\'');
}

} // namespace

CliReport::CliReport(bool json, bool liveProgress, std::FILE *out, std::FILE *err)
    : m_json(json), m_live(liveProgress && !json), m_out(out), m_err(err)
{
}

void CliReport::line(const QByteArray &text)
{
    clearProgressLine();
    std::fwrite(text.constData(), 1, size_t(text.size()), m_out);
    std::fputc('\n', m_out);
    // Flushed at once, so a reader on a pipe sees each line as it is written.
    std::fflush(m_out);
}

void CliReport::clearProgressLine()
{
    if (!m_progressShown)
        return;
    // A carriage return, then the ANSI erase-to-end-of-line sequence.
    std::fputs("\r\033[K", m_out);
    m_progressShown = false;
}

void CliReport::Refused(const QString &file, const QString &reason)
{
    std::fprintf(m_err, "clipwright-cli: %s: %s\n", shownName(file).toLocal8Bit().constData(),
                 reason.toLocal8Bit().constData());
    std::fflush(m_err);
    // In JSON the refusal also becomes a failed event, which counts it; in text only the count
    // grows. Either way m_failed rises by one.
    if (m_json) {
        Failed(file, reason);
    } else {
        ++m_failed;
    }
}

void CliReport::Progress(const QString &file, int percent, std::optional<double> speed,
                         std::optional<qint64> runLeftMs)
{
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    // Skips a repeat of the last percent and anything within 500 ms of the last shown progress; -1
    // means nothing has been shown yet for this file.
    if (percent == m_lastPercent ||
        (m_lastProgressMs >= 0 && now - m_lastProgressMs < kProgressPauseMs))
        return;
    // Time and percent are recorded only when something is written, so in text mode without a
    // terminal nothing is tracked.
    if (m_json) {
        m_lastProgressMs = now;
        m_lastPercent = percent;
        // Speed is rounded to two decimals (1.237 gives 1.24) and time left to whole seconds, half
        // up: 1499 ms gives 1, 1500 gives 2. Unknown values become JSON null.
        line(jsonLine({{"event", "progress"},
                       {"file", file},
                       {"percent", percent},
                       {"speed", speed ? QJsonValue(std::round(*speed * 100) / 100) : QJsonValue()},
                       {"eta_seconds", runLeftMs ? QJsonValue(qint64((*runLeftMs + 500) / 1000))
                                                 : QJsonValue()}}));
    } else if (m_live) {
        m_lastProgressMs = now;
        m_lastPercent = percent;
        std::fprintf(m_out, "\r\033[K%3d%%  %s", percent, shownName(file).toLocal8Bit().constData());
        std::fflush(m_out);
        m_progressShown = true;
    }
}

void CliReport::Done(const QString &file, const QString &output, qint64 bytes, double seconds,
                     const QString &warning, PassThrough::Copy copied)
{
    ++m_converted;
    // Resets the throttle, so the next file's first progress shows even if it repeats this file's
    // last percent.
    m_lastPercent = -1;
    m_lastProgressMs = -1;
    if (m_json) {
        JsonMembers done{{"event", "done"}, {"file", file}, {"output", output}, {"bytes", bytes}};
        // copied is left out for Copy::Nothing; otherwise it names what went across unchanged.
        if (copied != PassThrough::Copy::Nothing)
            done.emplace_back("copied", copied == PassThrough::Copy::All     ? "all"
                                        : copied == PassThrough::Copy::Sound ? "sound"
                                                                             : "pictures");
        if (!warning.isEmpty())
            done.emplace_back("warning", warning);
        line(jsonLine(done));
    } else {
        // E.g. "ok  a.mov -> a.mp4 (SIZE, 12.3 s, sound copied)"; the last argument is empty when
        // nothing was copied.
        QString text = QStringLiteral("ok  %1 -> %2 (%3, %4 s%5)")
                           .arg(shownName(file), shownName(output), FileSizeText::Of(bytes),
                                QString::number(seconds, 'f', 1),
                                copied == PassThrough::Copy::All     ? QStringLiteral(", copied")
                                : copied == PassThrough::Copy::Sound ? QStringLiteral(", sound copied")
                                : copied == PassThrough::Copy::Pictures
                                    ? QStringLiteral(", pictures copied")
                                                          : QString());
        if (!warning.isEmpty())
            text += QStringLiteral("; warning: ") + warning;
        line(text.toLocal8Bit());
    }
}

void CliReport::Failed(const QString &file, const QString &reason)
{
    ++m_failed;
    m_lastPercent = -1;
    m_lastProgressMs = -1;
    if (m_json) {
        line(jsonLine({{"event", "failed"}, {"file", file}, {"reason", reason}}));
    } else {
        line(QStringLiteral("failed  %1: %2").arg(shownName(file), reason).toLocal8Bit());
    }
}

void CliReport::Summary()
{
    clearProgressLine();
    // Text mode has no summary line; only a progress line left on the terminal is erased.
    if (m_json) {
        line(jsonLine({{"event", "summary"}, {"converted", m_converted}, {"failed", m_failed}}));
    }
}
