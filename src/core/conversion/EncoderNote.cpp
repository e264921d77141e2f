/*
 * Reads the notes of a finished encoder about its output: whether the output took another name
 * than the one claimed, and whether the source ended early. MovedOutput accepts a reported path
 * only inside the claimed file's folder, and MoveNote also requires the exact note that opening()
 * builds. Incomplete and IncompleteForUser share one pattern: the first extracts the English text,
 * the second translates it.
 */
#include "conversion/EncoderNote.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace EncoderNote {

namespace {

// Only marked for translation here; IncompleteForUser translates it when called, so the log keeps
// the English.
const char *const kIncomplete = QT_TRANSLATE_NOOP("EncoderNote",
                                                  "ended at %1 of %2: the file is incomplete");

const QRegularExpression &incompletePattern()
{
    // Group 1 is the text after "Note: ", and groups 2 and 3 are the two times; trailing
    // whitespace is allowed.
    static const QRegularExpression pattern(QStringLiteral(
        "^Note: (ended at ([0-9:]+) of ([0-9:]+): the file is incomplete)\\s*$"));
    return pattern;
}

QString opening(const QString &claimed)
{
    return QStringLiteral("Note: \"") + claimed +
           QStringLiteral("\" was written by another program meanwhile; the output is \"");
}

} // namespace

QString MovedOutput(const EncoderKeys &keys, const QString &claimed)
{
    if (claimed.isEmpty() || keys.output.isEmpty() || keys.output == claimed)
        return QString();
    // The encoder only ever moves the output within the claimed name's folder.
    const QString folder = claimed.left(claimed.lastIndexOf(QLatin1Char('/')) + 1);
    if (folder.isEmpty() || !keys.output.startsWith(folder) ||
        keys.output.indexOf(QLatin1Char('/'), folder.size()) >= 0)
        return QString();
    return keys.output;
}

QString MoveNote(const EncoderKeys &keys, const QString &claimed)
{
    const QString moved = MovedOutput(keys, claimed);
    if (moved.isEmpty())
        return QString();
    const QString note = opening(claimed) + moved + QLatin1Char('"');
    return keys.notes.contains(note) ? note : QString();
}

QString Incomplete(const EncoderKeys &keys)
{
    for (const QString &note : keys.notes) {
        // The first note that fits wins.
        const QRegularExpressionMatch match = incompletePattern().match(note.trimmed());
        if (match.hasMatch())
            return match.captured(1);
    }
    return QString();
}

QString IncompleteForUser(const QString &warning)
{
    // The warning comes without "Note: ", so it is prefixed to reuse the pattern; text that still
    // does not fit is returned unchanged.
    const QRegularExpressionMatch match = incompletePattern().match(QStringLiteral("Note: ") + warning);
    if (!match.hasMatch())
        return warning;
    return QCoreApplication::translate("EncoderNote", kIncomplete)
        .arg(match.captured(2), match.captured(3));
}

} // namespace EncoderNote
