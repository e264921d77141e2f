#include "conversion/EncoderNote.h"

#include "conversion/JobFailure.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace EncoderNote {

namespace {
const QString kMoved = QStringLiteral("; the output is \"");
const char *const kIncomplete = QT_TRANSLATE_NOOP("EncoderNote",
                                                  "ended at %1 of %2: the file is incomplete");

const QRegularExpression &incompletePattern()
{
    static const QRegularExpression pattern(QStringLiteral(
        "^Note: (ended at ([0-9:]+) of ([0-9:]+): the file is incomplete)\\s*$"));
    return pattern;
}
} // namespace

QString FromOutput(const QString &lastOutput)
{
    const QString line = JobFailure::LastLine(lastOutput);
    // The warning about a cut-off source is read by Incomplete.
    return line.startsWith(QLatin1String("Note: ")) && !incompletePattern().match(line).hasMatch()
               ? line
               : QString();
}

QString MovedOutput(const QString &note)
{
    const qsizetype at = note.lastIndexOf(kMoved);
    if (at < 0 || !note.endsWith(QLatin1Char('"')))
        return QString();
    const qsizetype start = at + kMoved.size();
    return note.mid(start, note.size() - start - 1);
}

QString Incomplete(const QString &lastOutput)
{
    const QStringList lines =
        lastOutput.split(QRegularExpression(QStringLiteral("[\r\n]+")), Qt::SkipEmptyParts);
    for (const QString &line : lines) {
        const QRegularExpressionMatch match = incompletePattern().match(line.trimmed());
        if (match.hasMatch())
            return match.captured(1);
    }
    return QString();
}

QString IncompleteForUser(const QString &warning)
{
    const QRegularExpressionMatch match = incompletePattern().match(QStringLiteral("Note: ") + warning);
    if (!match.hasMatch())
        return warning;
    return QCoreApplication::translate("EncoderNote", kIncomplete)
        .arg(match.captured(2), match.captured(3));
}

} // namespace EncoderNote
