#pragma once

#include <QString>

#include <optional>

// What the progress refresh reads and moves: the batch counters, the two bars, the job
// counter text and the time the encoder last reported. The dialog keeps one and draws it.
struct ProgressState
{
    // Batch state.
    int RefreshCount = 0;
    int ConvertedCount = 0;
    int CheckedCount = 0;
    QString CutSeconds;
    // The output's time the encoder reported last (its out_time_us), in seconds; none
    // before its first report.
    std::optional<double> ReportedSeconds;
    // Current-file bar (ProgressBar1) and batch bar (pbTotal).
    int CurrentMin = 0;
    int CurrentMax = 1;
    int CurrentPos = 0;
    int TotalMax = 1;
    int TotalPos = 0;
    // The job counter (lblPersent).
    QString CounterText;

    bool operator==(const ProgressState &other) const = default;
};

// One progress refresh on the time in ReportedSeconds. The first refresh of a job is
// skipped; later ones first move the batch bar and counter from the current bar as the
// previous refresh left it, then set the current bar to the reported time in whole seconds
// (held within its range).
void RefreshProgress(ProgressState &state);

// The reported time in seconds of an encoder's keys; none before its first report.
std::optional<double> ReportedSecondsOf(const std::optional<qint64> &outTimeUs);

// The busy indicator's next step: 1 to 5, wrapping after 5.
int NextSpinnerStep(int step);
// The busy indicator's text for a step while the current bar stands at currentPos.
QString BusyIndicatorText(int step, int currentPos);

// The job counter text that the dialog shows when it opens.
QString InitialCounterText(int checkedCount);
