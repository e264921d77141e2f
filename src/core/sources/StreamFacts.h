#pragma once

#include <QString>
#include <QtGlobal>

// What a source's first picture stream and first sound stream are, as measured when the
// source was added: what decides whether a stream can go into an output as it is. Zero and
// empty values are not known.
struct PictureFacts
{
    QString codec;   // the decoder's name: "h264", "hevc", "mpeg4"
    QString profile; // as decoders name it: "Constrained Baseline", "Main", "High"
    int level = 0;   // as the stream says it: H.264 ten times the level (31 for 3.1), H.265
                     // thirty times (93 for 3.1)
    int width = 0;   // as stored, before any turn the file asks for
    int height = 0;
    double fps = 0;
    qint64 bitrate = 0; // bits per second, on average

    bool operator==(const PictureFacts &) const = default;
};

struct SoundFacts
{
    QString codec; // "aac", "mp3"
    int sampleRate = 0;
    int channels = 0;
    qint64 bitrate = 0; // bits per second, on average

    bool operator==(const SoundFacts &) const = default;
};

struct StreamFacts
{
    PictureFacts pictures; // empty codec: none, or not known
    SoundFacts sound;

    bool operator==(const StreamFacts &) const = default;
};
