/*
 * Pure functions that move a ProgressState, which the dialog keeps and draws. RefreshProgress
 * folds the current bar, as the previous call left it, into the batch bar and counter, then sets
 * the current bar from the encoder's last reported time, which ReportedSecondsOf gives in seconds.
 * The spinner and counter texts are built apart from it.
 */
#include "conversion/ProgressRefresh.h"


#include <algorithm>
#include <cmath>
#include <QCoreApplication>

namespace {

// NaN gives low. Truncating and clamping in double before the cast keeps a time beyond int's range
// from overflowing.
int clampToInt(double value, int low, int high)
{
    if (std::isnan(value))
        return low;
    return static_cast<int>(std::clamp(std::trunc(value), double(low), double(high)));
}

} // namespace

std::optional<double> ReportedSecondsOf(const std::optional<qint64> &outTimeUs)
{
    if (!outTimeUs)
        return std::nullopt;
    // Microseconds to seconds: 2500000 gives 2.5.
    return double(*outTimeUs) / 1e6;
}

void RefreshProgress(ProgressState &s)
{
    s.RefreshCount += 1;
    // Only the call that takes RefreshCount from 0 to 1 is skipped; the count is never reset here.
    if (s.RefreshCount <= 1)
        return;

    // Batch bar and counter, from the current bar as the previous refresh left it.
    s.TotalMax = std::max(0, s.CheckedCount) * 100;
    // The +1 keeps the divisor above zero when the range is empty, and long long keeps the
    // products from overflowing. For example, position 30 of max 59 gives 3000 / 60 = 50; with 2
    // jobs converted the batch bar then stands at 250.
    const long long part =
        static_cast<long long>(s.CurrentPos) * 100 / (static_cast<long long>(s.CurrentMax) + 1);
    s.TotalPos = static_cast<int>(std::clamp(part + static_cast<long long>(s.ConvertedCount) * 100,
                                             0LL, static_cast<long long>(s.TotalMax)));
    s.CounterText = QCoreApplication::translate("ProgressRefresh", "Current: %1 , Total: %2.")
                        .arg(s.ConvertedCount + 1)
                        .arg(s.CheckedCount);

    // Current bar range: the job's length in whole seconds. A length that is no number or
    // not positive gives an empty range rather than an error.
    bool ok = false;
    const int seconds = s.CutSeconds.trimmed().toInt(&ok);
    s.CurrentMin = 0;
    s.CurrentMax = ok ? std::max(0, seconds) : 0;
    // Keeps a position from an earlier, longer cut inside a shorter range.
    s.CurrentPos = std::clamp(s.CurrentPos, s.CurrentMin, s.CurrentMax);

    if (s.ReportedSeconds)
        s.CurrentPos = clampToInt(std::floor(*s.ReportedSeconds), s.CurrentMin, s.CurrentMax);
}

int NextSpinnerStep(int step)
{
    // 5 wraps to 1, so 0 is never returned.
    return step + 1 > 5 ? 1 : step + 1;
}

QString BusyIndicatorText(int step, int currentPos)
{
    static const char *const signs[] = {"|", "|", "/", "-", "\\", "|"};
    // Six signs, indexes 0 to 5; the clamp keeps any step inside the array.
    const QString sign = QLatin1String(signs[std::clamp(step, 0, 5)]);
    return (currentPos < 3 ? QCoreApplication::translate("ProgressRefresh", "Installing convert information  ")
                           : QCoreApplication::translate("ProgressRefresh", "Converting  ")) +
           sign;
}

QString InitialCounterText(int checkedCount)
{
    return QCoreApplication::translate("ProgressRefresh", "Current: 1, Total: %1").arg(checkedCount);
}
