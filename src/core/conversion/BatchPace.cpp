/*
 * Keeps a batch's progress in cut seconds and derives the dialog's figures from it on demand.
 * StartBatch clears all state and may fix the total work. StartJob, Progress and EndJob track each
 * job in m_running by its number, and the one-job overloads use kOnlyJob as that number. DropJob
 * takes refused work off a fixed total, and EndBatch freezes the clock. At only reads this state,
 * so it may be called at any time.
 */
#include "conversion/BatchPace.h"

#include <algorithm>
#include <cmath>
#include <QCoreApplication>
#include <QLocale>

namespace {

constexpr qint64 kSoundAfterMs = 3000;
constexpr double kSoundShare = 0.02;

} // namespace

void BatchPace::StartBatch(qint64 nowMs, std::optional<double> work)
{
    *this = BatchPace();
    m_batchStart = nowMs;
    if (work)
        m_work = std::max(0.0, *work);
}

void BatchPace::StartJob(qint64 nowMs, double cutSeconds, double laterSeconds)
{
    m_later = std::max(0.0, laterSeconds);
    StartJob(nowMs, kOnlyJob, cutSeconds);
}

void BatchPace::StartJob(qint64 nowMs, int job, double cutSeconds)
{
    // Without StartBatch, the first job's start becomes the batch's start.
    if (m_batchStart < 0)
        m_batchStart = nowMs;
    // Starting a number that is already running replaces its entry and drops its progress.
    m_running[job] = Running{nowMs, std::max(0.0, cutSeconds), 0};
}

void BatchPace::Progress(qint64 nowMs, double doneSeconds)
{
    Progress(nowMs, kOnlyJob, doneSeconds);
}

void BatchPace::Progress(qint64, int job, double doneSeconds)
{
    const auto found = m_running.find(job);
    if (found == m_running.end())
        return;
    Running &r = found->second;
    // Done never goes back and never passes the cut. With cut 60 and done 20, a report of 70 gives
    // 60 and a report of 10 keeps 20. The max keeps clamp's upper bound at or above its lower one.
    r.done = std::clamp(doneSeconds, r.done, std::max(r.cut, r.done));
}

void BatchPace::EndJob(qint64 nowMs, bool succeeded)
{
    EndJob(nowMs, kOnlyJob, succeeded);
}

void BatchPace::EndJob(qint64, int job, bool succeeded)
{
    const auto found = m_running.find(job);
    // An unknown or already ended job is ignored, so its cut is never counted twice.
    if (found == m_running.end())
        return;
    // A job that succeeded converted its whole cut, whatever the last report it showed.
    m_ended += found->second.cut;
    if (succeeded)
        m_converted += found->second.cut;
    m_running.erase(found);
}

void BatchPace::DropJob(double cutSeconds)
{
    // Only affects a total told at the start; otherwise totalWork adds up the jobs instead.
    if (m_work)
        m_work = std::max(0.0, *m_work - std::max(0.0, cutSeconds));
}

void BatchPace::EndBatch(qint64 nowMs)
{
    // Only the first EndBatch after a start counts.
    if (m_batchStart >= 0 && m_batchEnd < 0)
        m_batchEnd = std::max(nowMs, m_batchStart);
}

bool BatchPace::Sound(qint64 elapsedMs, double done, double total)
{
    // For example, 1.5 s done of 60 after 4000 ms is sound, because 2% of 60 is 1.2.
    return elapsedMs >= kSoundAfterMs && total > 0 && done >= kSoundShare * total;
}

double BatchPace::totalWork() const
{
    if (m_work)
        return *m_work;
    double total = m_ended + m_later;
    for (const auto &[job, r] : m_running)
        total += r.cut;
    return total;
}

BatchPace::Figures BatchPace::At(qint64 nowMs) const
{
    Figures f;
    if (m_batchStart < 0)
        return f;
    const bool ended = m_batchEnd >= 0;
    const qint64 now = ended ? m_batchEnd : nowMs;
    f.elapsedMs = std::max<qint64>(0, now - m_batchStart);
    f.running = ended ? 0 : int(m_running.size());

    double done = m_ended;
    double converted = m_converted;
    double speed = 0;
    bool speedSound = false;
    for (const auto &[job, r] : m_running) {
        done += r.done;
        converted += r.done;
        const qint64 ran = now - r.startMs;
        if (!ended && Sound(ran, r.done, r.cut)) {
            // Adds each sound job's own speed: 30 s done in 10 s is 3x.
            speed += r.done * 1000.0 / double(ran);
            speedSound = true;
        }
    }
    const double total = totalWork();
    if (total > 0) {
        f.batchShare = std::clamp(done / total, 0.0, 1.0);
        f.batchPercent = int(std::floor(100.0 * *f.batchShare));
    } else if (ended) {
        f.batchShare = 1.0;
        f.batchPercent = 100;
    }
    if (ended)
        return f;
    if (speedSound) {
        f.speed = speed;
        if (m_running.size() == 1) {
            const Running &r = m_running.begin()->second;
            // Cut 60, done 30, speed 3 gives 10000 ms.
            f.jobLeftMs = qint64(std::llround((r.cut - r.done) / speed * 1000.0));
        }
    }
    // The rate the batch converted at so far, over all of its time.
    if (Sound(f.elapsedMs, converted, total)) {
        // Sound guarantees elapsedMs of at least 3000 and converted above zero, so the rate never
        // divides by zero.
        const double rate = converted * 1000.0 / double(f.elapsedMs);
        f.batchLeftMs = qint64(std::llround(std::max(0.0, total - done) / rate * 1000.0));
    }
    return f;
}

QString BatchPace::SpeedText(double speed)
{
    // The decimal sign of the user's locale, as the sizes beside it.
    return QLocale().toString(speed, 'f', speed < 10 ? 1 : 0) + QLatin1Char('x');
}

QString BatchPace::DurationText(qint64 ms)
{
    const qint64 s = std::max<qint64>(0, (ms + 500) / 1000);
    if (s < 60)
        return QCoreApplication::translate("BatchPace", "%1 s").arg(s);
    if (s < 3600)
        return QStringLiteral("%1:%2").arg(s / 60).arg(s % 60, 2, 10, QLatin1Char('0'));
    return QStringLiteral("%1:%2:%3")
        .arg(s / 3600)
        .arg((s % 3600) / 60, 2, 10, QLatin1Char('0'))
        .arg(s % 60, 2, 10, QLatin1Char('0'));
}

QString BatchPace::TimeLeftText(qint64 ms)
{
    const qint64 s = std::max<qint64>(0, (ms + 500) / 1000);
    if (s < 60)
        return QCoreApplication::translate("BatchPace", "About %1 s left").arg(std::max<qint64>(5, (s + 4) / 5 * 5));
    // Rounds to the nearest minute, so 3570 s gives 60 min and takes the hour form "1 h 0 min".
    const qint64 minutes = (s + 30) / 60;
    if (minutes < 60)
        return QCoreApplication::translate("BatchPace", "About %1 min left").arg(minutes);
    return QCoreApplication::translate("BatchPace", "About %1 h %2 min left").arg(minutes / 60).arg(minutes % 60);
}
