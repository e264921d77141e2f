#pragma once

#include <functional>
#include <optional>

#include <QString>
#include <QtGlobal>

#include "sources/StreamFacts.h"

// Measures source files for the source list: renders a file to learn its duration and reads
// its size from the file system. The real one sits on libavformat; tests hand in fakes.
class IMediaProbe
{
public:
    virtual ~IMediaProbe() = default;

    // What a rendered file holds: pictures, sound or both. A probe that cannot tell says both.
    struct Streams
    {
        bool pictures = true;
        bool sound = true;
        // The first picture and sound streams' codecs and values, as far as known.
        StreamFacts facts;
        bool operator==(const Streams &) const = default;
    };

    // The media duration of path in 100-nanosecond units, or nothing when the file cannot be
    // rendered (not a readable media file, or an audio or video stream without a decoder)
    // or reports no duration.
    virtual std::optional<qint64> RenderDuration(const QString &path) = 0;

    // The same, calling answering (from the measuring thread) whenever the file shows a sign
    // of life, so that a caller with a time limit can tell a slow file from one that does
    // not answer at all (a probe that cannot tell calls it never); when it gives nothing,
    // why, when given, receives what was wrong in a few words ("no decoder for cook"), or
    // stays empty when the probe cannot say. streams, when given, receives what a file that
    // renders holds.
    virtual std::optional<qint64> RenderDuration(const QString &path,
                                                 const std::function<void()> &answering,
                                                 QString *why, Streams *streams = nullptr)
    {
        (void)answering;
        (void)why;
        (void)streams;
        return RenderDuration(path);
    }

    // The size of path in bytes, or nothing when the file cannot be opened for reading; then
    // reason, when given, receives the system's reason.
    virtual std::optional<qint64> FileSize(const QString &path, QString *reason) = 0;
};
