/*
 * Fits a job's bitrates into a size limit, and reads and shows the limit as the window offers it.
 * FitInto starts from the profile's bitrates and only ever lowers them, or fills both refusal
 * texts when even the lowest useful rate leaves no room. Choices, Parse, Text and RefusalOf all
 * use Text(0) as the translated "None", so Parse accepts what the window shows.
 */
#include "conversion/SizeLimit.h"

#include <QCoreApplication>
#include <QLocale>

#include <algorithm>
#include <cmath>

namespace SizeLimit {

Fit FitInto(double limitMB, double seconds, int videoK, int audioK, int audioFixedK)
{
    Fit fit;
    fit.videoK = videoK;
    fit.audioK = audioK;
    // With no limit or no length, the profile's bitrates come back unchanged, not limited and with
    // no refusal.
    if (limitMB <= 0 || seconds <= 0)
        return fit;
    // For example, 8 MB and 60 s: 8388608 × 0.985 − 4096 − 60000 ≈ 8198683 bytes, × 8 / 1000 / 60
    // ≈ 1093.16, so totalK is 1093.
    const double usableBytes = limitMB * 1048576.0 * 0.985 - 4096 - 1000 * seconds;
    const int totalK = int(std::floor(usableBytes * 8 / 1000 / seconds));
    // Marked for translation but kept in English, so the log text and the translated text come
    // from one format.
    static const char *const kRefusal = QT_TRANSLATE_NOOP(
        "SizeLimit", "%1 s cannot fit into %2: it leaves %3 kbit/s, below the lowest useful "
                     "%4 kbit/s of %5");
    static const char *const kBoth = QT_TRANSLATE_NOOP("SizeLimit", "pictures and sound");
    static const char *const kSound = QT_TRANSLATE_NOOP("SizeLimit", "sound");
    // The log keeps English and C numbers; the failure list speaks the user's language.
    auto refuse = [&](int neededK, const char *what) {
        // The first arg call fills %1 and %2 together; the chained calls then fill %3 to %5. A
        // negative totalK shows as 0.
        auto text = [&](const QString &format, const QLocale &locale, const QString &whatText) {
            // Tenths of a second are enough to tell why.
            return format.arg(locale.toString(std::round(seconds * 10) / 10),
                              locale.toString(limitMB) + QStringLiteral(" MB"))
                .arg(std::max(0, totalK))
                .arg(neededK)
                .arg(whatText);
        };
        fit.refusal = text(QLatin1String(kRefusal), QLocale::c(), QLatin1String(what));
        QLocale locale;
        locale.setNumberOptions(QLocale::OmitGroupSeparator);
        fit.userRefusal = text(QCoreApplication::translate("SizeLimit", kRefusal), locale,
                               QCoreApplication::translate("SizeLimit", what));
    };
    if (videoK > 0) {
        // The floor the sound may be lowered to: a fixed rate, else the profile's rate up to 64.
        const int soundK = audioFixedK > 0 ? audioFixedK : std::min(audioK, 64);
        // The sound keeps its bitrate while the pictures can spare it (it takes at most a
        // third of the total, or the pictures keep their own bitrate), down to 64 kbit/s.
        const int keptAudioK =
            audioFixedK > 0 ? audioFixedK
                            : std::min(audioK, std::max({soundK, totalK / 3, totalK - videoK}));
        // For example, totalK 1093, videoK 1000, audioK 128: max(64, 364, 93) is 364, so the sound
        // keeps 128 and the room is 965.
        const int room = totalK - keptAudioK;
        if (room < kLowestVideoK) {
            // The refusal names the total needed, 64 plus the sound kept. The fit keeps the
            // profile's bitrates.
            refuse(kLowestVideoK + keptAudioK, kBoth);
            return fit;
        }
        fit.limited = room < videoK || keptAudioK < audioK;
        // In the example, the pictures drop from 1000 to 965 and limited is true.
        fit.videoK = std::min(videoK, room);
        fit.audioK = keptAudioK;
        return fit;
    }
    // A fixed sound cannot be lowered: the fit stays unchanged and is refused only when even that
    // rate will not fit.
    if (audioFixedK > 0) {
        if (totalK < audioFixedK)
            refuse(audioFixedK, kSound);
        return fit;
    }
    if (totalK < kLowestAudioK) {
        refuse(kLowestAudioK, kSound);
        return fit;
    }
    // Audio-only: the sound takes the whole room, up to its own rate.
    fit.limited = totalK < audioK;
    fit.audioK = std::min(audioK, totalK);
    return fit;
}

QStringList Choices()
{
    QStringList choices{Text(0)};
    // Each size goes through Text, so it is shown in the user's locale.
    for (int mb : {8, 10, 16, 25, 50, 100})
        choices << Text(mb);
    return choices;
}

bool Parse(const QString &text, double *mb)
{
    QString number = text.trimmed();
    // An empty entry, "None" and its translation all mean no limit, in any case.
    if (number.isEmpty() || number.compare(QLatin1String("None"), Qt::CaseInsensitive) == 0 ||
        number.compare(Text(0), Qt::CaseInsensitive) == 0) {
        *mb = 0;
        return true;
    }
    // "12.5mb" becomes "12.5", and "25 MB" becomes "25".
    if (number.endsWith(QLatin1String("mb"), Qt::CaseInsensitive))
        number = number.chopped(2).trimmed();
    bool ok = false;
    // The user's locale first, then C, so a decimal point is read even where the locale uses a
    // comma.
    double value = QLocale().toDouble(number, &ok);
    if (!ok)
        value = QLocale::c().toDouble(number, &ok);
    // Beyond a terabyte no phone or messenger asks for a limit; such a number is a typo.
    if (!ok || !std::isfinite(value) || value <= 0 || value > 1048576)
        return false;
    *mb = value;
    return true;
}

QString Text(double mb)
{
    if (mb <= 0)
        return QCoreApplication::translate("SizeLimit", "None");
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    // 'g' with 6 digits writes 25 as "25" and 12.5 as "12.5", without trailing zeros.
    return locale.toString(mb, 'g', 6) + QStringLiteral(" MB");
}

QString RefusalOf(const QString &text)
{
    return QCoreApplication::translate("SizeLimit",
                                       "\"%1\" is no size limit. Type a number of MB above 0, "
                                       "such as 25, or choose %2.")
        .arg(text.trimmed(), Text(0));
}

} // namespace SizeLimit
