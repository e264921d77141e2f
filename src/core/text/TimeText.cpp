/*
 * Turns whole seconds into hh:mm:ss text and such text back into seconds, each part built or read
 * in turn from hours down.
 */
#include "text/TimeText.h"

#include "text/NumberText.h"
#include "text/TextSplit.h"

#include <QStringList>

namespace TimeText {

// 3725 seconds: 3725 % 3600 leaves 125 for the minutes and 125 % 60 leaves 5, giving "01:02:05".
QString FromSeconds(qint64 seconds)
{
    // Counted in seconds rather than milliseconds, so that no count can overflow.
    if (seconds < 0)
        seconds = 0;
    QString text;
    // Under an hour the field is written as "00" directly.
    text += seconds < 3600 ? QStringLiteral("00") : NumberText::PadQuotient(2, 3600, seconds);
    seconds %= 3600;
    text += QLatin1Char(':');
    text += seconds < 60 ? QStringLiteral("00") : NumberText::PadQuotient(2, 60, seconds);
    seconds %= 60;
    text += QLatin1Char(':');
    text += NumberText::PadQuotient(2, 1, seconds);
    return text;
}

// A text with more or fewer than three ":" fields fails before any field is read, so badField
// stays as it was.
std::optional<qint64> ToSeconds(const QString &text, QString *badField)
{
    const QStringList fields = TextSplit::ByChar(text, QLatin1Char(':'));
    if (fields.size() != 3)
        return std::nullopt;
    qint64 seconds = 0;
    for (const QString &field : fields) {
        const QString digits = field.trimmed();
        // An empty field or one longer than 12 digits fails; at most 12 digits per field keeps the
        // running total well inside qint64.
        bool ok = !digits.isEmpty() && digits.size() <= 12;
        for (const QChar c : digits)
            ok = ok && c >= QLatin1Char('0') && c <= QLatin1Char('9');
        // badField gets the field before trimming, spaces included.
        if (!ok) {
            if (badField)
                *badField = field;
            return std::nullopt;
        }
        // Each field multiplies what came before by 60, so "1:02:03" gives (1*60+2)*60+3 = 3723;
        // minutes and seconds are not held below 60 ("0:90:00" gives 5400).
        seconds = seconds * 60 + digits.toLongLong();
    }
    return seconds;
}

} // namespace TimeText
