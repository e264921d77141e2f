/*
 * Turns an encoder's finished result into text: the failure log line, the stopped line, and the
 * reason shown for a failed file. LastLine picks the final line of raw output. ErrorLine prefers
 * the reason the encoder reported in its keys and otherwise uses that last line. UserReason swaps
 * one known error line for advice, and ReasonFor uses it first, then falls back to the start
 * error, the error line or the exit code.
 */
#include "conversion/JobFailure.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QStringList>

namespace JobFailure {

QString LastLine(const QString &output)
{
    // Any run of CR and LF counts as one break, so progress lines ending in "\r" split apart and
    // blank lines drop out: "frame=1\rframe=2\r\n" gives "frame=2".
    const QStringList lines =
        output.split(QRegularExpression(QStringLiteral("[\r\n]+")), Qt::SkipEmptyParts);
    return lines.isEmpty() ? QString() : lines.last().trimmed();
}

QString ErrorLine(const EncoderResult &result)
{
    if (result.keys.error.isEmpty())
        return LastLine(result.lastOutput);
    // The console's line holds the reason on one line.
    QString reason = result.keys.error;
    reason.replace(QLatin1Char('\n'), QLatin1Char(' ')).replace(QLatin1Char('\r'), QLatin1Char(' '));
    return (QStringLiteral("Error: ") + reason).trimmed();
}

QString StoppedLine(const QString &source)
{
    return QStringLiteral("Conversion stopped: %1").arg(source);
}

QString LogLine(const QString &source, const EncoderResult &result, bool stoppedByUser)
{
    if (!result.started) {
        return QStringLiteral("Conversion failed: %1 | encoder not started: %2")
            .arg(source, result.errorText);
    }
    // A non-zero exit after the user stopped the job is not a failure here, so it falls through to
    // empty text.
    if (result.exitCode != 0 && !stoppedByUser) {
        return QStringLiteral("Conversion failed: %1 | exit code %2 | %3")
            .arg(source)
            .arg(result.exitCode)
            .arg(ErrorLine(result));
    }
    return QString();
}

QString UserReason(const EncoderResult &result)
{
    // RealMedia is read through a one-line script, which a line break in the name breaks.
    if (result.started && result.exitCode != 0 &&
        ErrorLine(result) == QLatin1String("Error: malformed script: more than one line"))
        return QCoreApplication::translate(
            "JobFailure", "the file's name cannot be passed to the RealMedia reader; rename it");
    return QString();
}

QString ReasonFor(const EncoderResult &result)
{
    QString reason = UserReason(result);
    if (reason.isEmpty())
        reason = !result.started ? result.errorText : ErrorLine(result);
    // Seven is the length of "Error: ". The prefix is stripped whatever branch produced the text.
    if (reason.startsWith(QLatin1String("Error: ")))
        reason = reason.mid(7);
    // For example, an exit code of 1 with no error key and no output gives "exit code 1".
    if (reason.isEmpty())
        reason = QStringLiteral("exit code %1").arg(result.exitCode);
    return reason;
}

} // namespace JobFailure
