#pragma once

#include <string>

namespace encoder {

// Ends the presentation of the picture track of a finished MP4-family file `seconds` after
// the movie's start: the track's edit list, its header's length and the movie's length are
// shortened in place. Frames after that stay in the file, where earlier frames refer to
// them, but players do not show them. Does nothing to a track without an edit list or
// already that short. Throws EncoderError naming outputName when the file cannot be read
// or written.
void endPictureTrackAt(const std::string &path, double seconds, const std::string &outputName);

} // namespace encoder
