#pragma once

#include "EncoderOptions.h"
#include "ProgressReporter.h"

#include <memory>
#include <string>

namespace encoder {

// A cut without converting (-vcodec copy -acodec copy): the source's first video stream
// (cover pictures aside) and first audio stream are copied packet by packet, with their
// tags, rotation and chapters, into the container the output's extension names.
//
// The pictures start at the key frame at or before the start time. In the MP4 family the
// frames before the start keep negative times, so the file's edit list starts playback at
// the first frame at or after the start, and frames kept after the end only because earlier
// ones refer to them are left out of the edit list too. Other containers cannot hide
// frames: their cut starts at that key frame. The sound is cut at the sound frames nearest
// to the pictures' start and end.
class LosslessCut
{
public:
    explicit LosslessCut(EncoderOptions options);
    ~LosslessCut();
    LosslessCut(const LosslessCut &) = delete;
    LosslessCut &operator=(const LosslessCut &) = delete;

    // Opens the source, picks its streams and checks that the container can hold them.
    // Throws EncoderError naming the source and the reason.
    void open();
    // Whether a picture stream is copied (the progress report then carries frames).
    bool copiesVideo() const;
    // Copies the cut into writePath (a complete file when it returns) and returns its
    // length in seconds. Throws EncoderError.
    double run(const std::string &writePath, ProgressReporter &progress);
    // After run: the note for a source that ended well before its stated length (see
    // incompleteSourceNote), or empty text.
    std::string shortfallNote() const;

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

} // namespace encoder
