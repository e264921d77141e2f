#pragma once

#include <QString>

#include <map>
#include <optional>

// The pace of a batch, for the progress dialog and clipwright-cli: the speed of the jobs
// running now (together, as a multiple of real time), a lone job's time left, the batch's
// elapsed time, its share done and its time left. It is fed the moments of the batch
// (milliseconds on a steady clock), the work of each job (its cut's length in seconds) and
// how much of it is done. Jobs are told apart by a number (the window uses their rows), so
// that several can run at once. A figure is given only once it is sound: at least 3 s and
// 2% of the work behind it; before that it is empty, never a wild guess.
//
// The batch's share done and time left weigh each job by its work: a long clip counts for
// what it is, not as one file among many. A batch told its whole work at the start
// (StartBatch with work) measures against that, less the work of jobs refused before they
// ran; one told only each job's later work (the one-job StartJob) against what it heard
// last. The time left takes the work still to do at the rate the batch converted so far
// (a failed job's work is not counted as converted). Once the batch has ended its clock
// stands still.
class BatchPace
{
public:
    struct Figures
    {
        std::optional<double> speed;         // the running jobs' speed together, x real time
        std::optional<qint64> jobLeftMs;     // the running job's time left, when one runs
        qint64 elapsedMs = 0;                // since the batch started, until it ended
        std::optional<qint64> batchLeftMs;   // the batch's time left; none once it ended
        std::optional<int> batchPercent;     // of the batch's work, done
        std::optional<double> batchShare;    // the same, 0 to 1
        int running = 0;                     // jobs running now
    };

    // A batch starts; work is the cut seconds of all its jobs, or none when each StartJob
    // tells the work after its job.
    void StartBatch(qint64 nowMs, std::optional<double> work = std::nullopt);
    // The one-job form: a job of cutSeconds starts; laterSeconds are the cut lengths of the
    // jobs after it.
    void StartJob(qint64 nowMs, double cutSeconds, double laterSeconds);
    // Job `job` of cutSeconds starts, beside any others running.
    void StartJob(qint64 nowMs, int job, double cutSeconds);
    // doneSeconds of a job's cut are converted (the one-job form: of the job running).
    void Progress(qint64 nowMs, double doneSeconds);
    void Progress(qint64 nowMs, int job, double doneSeconds);
    // A job ended; a failed one's work does not count as converted.
    void EndJob(qint64 nowMs, bool succeeded);
    void EndJob(qint64 nowMs, int job, bool succeeded);
    // A job of cutSeconds was refused before it ran: its work leaves the batch.
    void DropJob(double cutSeconds);
    // The last job ended: the clock stops, and no time is left.
    void EndBatch(qint64 nowMs);

    Figures At(qint64 nowMs) const;

    // Whether a figure taken from work that ran elapsedMs and did `done` of `total` is sound:
    // at least 3 s and 2% of the work behind it.
    static bool Sound(qint64 elapsedMs, double done, double total);

    // "2.4x"
    static QString SpeedText(double speed);
    // "12 s", "3:05", "1:02:03"
    static QString DurationText(qint64 ms);
    // "About 40 s left", "About 3 min left", "About 1 h 5 min left"
    static QString TimeLeftText(qint64 ms);

private:
    struct Running
    {
        qint64 startMs = 0;
        double cut = 0;
        double done = 0;
    };
    // The number the one-job form gives its job.
    static constexpr int kOnlyJob = -1;

    double totalWork() const;

    qint64 m_batchStart = -1;
    qint64 m_batchEnd = -1;
    std::optional<double> m_work; // the whole batch's work, when told at the start
    double m_later = 0;           // the one-job form: the work after the running job
    std::map<int, Running> m_running;
    double m_ended = 0;     // cut seconds of the jobs that ended
    double m_converted = 0; // of them, those of succeeded jobs
};
