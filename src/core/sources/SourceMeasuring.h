#pragma once

#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

#include "platform/IMediaProbe.h"

// Measures source files (duration and size) on a few threads at once, so that adding many
// files takes about as long as the slowest few, and hands the results back in the order
// the files were given. A file that shows no sign of life for the time limit counts as one
// that cannot be rendered (a slow file that keeps answering is waited for); the others go
// on. Waiting keeps the windows alive.
class SourceMeasuring
{
public:
    struct Result
    {
        // The duration in 100-nanosecond units; nothing when the file cannot be rendered
        // or took too long.
        std::optional<qint64> duration;
        // The size in bytes; nothing when it cannot be opened, with the system's reason.
        std::optional<qint64> size;
        QString sizeReason;
        // Why the file could not be measured, when the probe or the measuring knows it
        // ("no audio or video in it", "did not answer within 5 s"); else empty text.
        QString reason;
        // What the file holds, pictures or sound or both.
        IMediaProbe::Streams streams;
    };

    // Starts measuring paths on up to threads threads (at least one). The probe must be
    // safe to use from several threads and outlive the measuring of every file.
    SourceMeasuring(IMediaProbe &probe, const QStringList &paths, int threads, int limitMs);
    ~SourceMeasuring();

    SourceMeasuring(const SourceMeasuring &) = delete;
    SourceMeasuring &operator=(const SourceMeasuring &) = delete;

    // The result of file index, once measured or out of time.
    Result Take(int index);

    // The threads for measuring: one per core.
    static int DefaultThreads();
    // How long a file may stay silent.
    static constexpr int kLimitMs = 5000;

private:
    struct Shared;
    void startWorker();

    std::shared_ptr<Shared> m_shared;
    int m_limitMs;
};
