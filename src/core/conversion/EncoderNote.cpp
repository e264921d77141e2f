#include "conversion/EncoderNote.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace EncoderNote {

namespace {

const char *const kIncomplete = QT_TRANSLATE_NOOP("EncoderNote",
                                                  "ended at %1 of %2: the file is incomplete");

const QRegularExpression &incompletePattern()
{
    static const QRegularExpression pattern(QStringLiteral(
        "^Note: (ended at ([0-9:]+) of ([0-9:]+): the file is incomplete)\\s*$"));
    return pattern;
}

QString opening(const QString &claimed)
{
    return QStringLiteral("Note: \"") + claimed +
           QStringLiteral("\" was written by another program meanwhile; the output is \"");
}

// Where the note about claimed begins in the output, or -1.
qsizetype noteStart(const QString &lastOutput, const QString &claimed)
{
    if (claimed.isEmpty())
        return -1;
    const qsizetype at = lastOutput.lastIndexOf(opening(claimed));
    // The note is a line of its own.
    if (at < 0 || (at > 0 && lastOutput.at(at - 1) != QLatin1Char('\n') &&
                   lastOutput.at(at - 1) != QLatin1Char('\r')))
        return -1;
    return at;
}

// The output with the encoder's own line end taken off.
QString withoutLineEnd(const QString &text)
{
    QString out = text;
    if (out.endsWith(QLatin1Char('\n')))
        out.chop(1);
    if (out.endsWith(QLatin1Char('\r')))
        out.chop(1);
    return out;
}

} // namespace

QString FromOutput(const QString &lastOutput, const QString &claimed)
{
    const qsizetype at = noteStart(lastOutput, claimed);
    if (at < 0)
        return QString();
    const QString note = withoutLineEnd(lastOutput.mid(at));
    return note.endsWith(QLatin1Char('"')) ? note : QString();
}

QString MovedOutput(const QString &lastOutput, const QString &claimed)
{
    const QString note = FromOutput(lastOutput, claimed);
    if (note.isEmpty())
        return QString();
    const qsizetype start = opening(claimed).size();
    const QString moved = note.mid(start, note.size() - start - 1);
    // The encoder only ever moves the output within the claimed name's folder.
    const QString folder = claimed.left(claimed.lastIndexOf(QLatin1Char('/')) + 1);
    if (folder.isEmpty() || !moved.startsWith(folder) ||
        moved.indexOf(QLatin1Char('/'), folder.size()) >= 0)
        return QString();
    return moved;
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
