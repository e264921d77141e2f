#pragma once

#include <QString>
#include <QtGlobal>

class OptionLists;

// What an output will weigh before it is converted: the bitrates the encoder will use times
// the cut's length, plus what its container adds. Sound is written at a constant bitrate, so
// audio-only outputs come out within a few per cent; pictures that are easy to encode (a
// still or a cartoon) may come out smaller than their bitrate allows.
namespace OutputSizeEstimate {

// The estimated bytes of output type t for a cut of seconds, with the option lists as they
// stand (their selected entries, or the command line's defaults where none is selected).
// copiedSoundBitrate: the bits per second of a source's sound copied as it is beside the
// converted pictures; 0 when the sound is converted too. copiedPictureBitrate: the same for
// a source's pictures copied beside the converted sound.
qint64 Bytes(OptionLists &boxes, int t, double seconds, qint64 copiedSoundBitrate = 0,
             qint64 copiedPictureBitrate = 0);

// The bytes of a lossless cut of seconds from a source of sourceBytes lasting sourceMs: the
// source's share for the cut (its packets are copied as they are); 0 when either is not
// known.
qint64 CopyBytes(qint64 sourceBytes, qint64 sourceMs, double seconds);

// Whether Bytes is a bound rather than an estimate: H.264 and H.265 without a size limit
// encode at constant quality under their bitrate as a cap, so an easy clip comes out
// smaller and no clip larger.
bool IsUpperBound(int t, bool sizeLimit);

// A row's Output Size: "3.2 MB", or "up to 3.2 MB" for a bound.
QString RowText(qint64 bytes, bool upperBound);

// The status line's total for files ticked rows: "3 files, about 42 MB", or "3 files, up to
// 42 MB" for a bound.
QString TotalText(int files, qint64 bytes, bool upperBound = false);

} // namespace OutputSizeEstimate
