#pragma once

#include "conversion/ConversionJob.h"
#include "sources/StreamFacts.h"

struct SourceRow;

// Pass-through: a source whose streams already are what a job would write is copied, not
// converted. The H.264, H.265 and M4A types, and AAC and MP3 for their own codecs, take it.
namespace PassThrough {

// Whether the output type may copy streams that fit.
bool TypeTakesIt(int outputType);

// Whether every stream the job's type writes is in the source as the job's options would
// write it: the codec; for H.264 Constrained Baseline where the job writes that, else up to
// High; H.265 Main; a level, frame size (either way round), frame rate and average bitrate
// not above the job's (its cap); sound at no more than the job's sample rate, channels and
// bitrate. The volume is not weighed: a copied stream keeps the source's loudness, which the
// levels' gain is there to raise for small speakers. The job is one built for the type, before any size limit;
// facts not known never fit, and a source must hold what the type writes (pictures for a
// video type, sound for a sound type).
bool Fits(const ConversionJob &job, int outputType, const StreamFacts &facts, bool hasPictures,
          bool hasSound);

// What of a source goes into the job's output as it is.
enum class Copy { Nothing, Sound, Pictures, All };

// For a source row and a job of the type (before any size limit): All when Fits and the
// cut of seconds ends within the size limit (in MB, 0 for none) as it is, by its share of
// the source's bytes, which must be known then. Else, for H.264 and H.265 with both kinds
// of media and no size limit (which may need either lowered): Sound when the row's AAC is
// within the job's sound, Pictures when its pictures are within the job's; else Nothing.
Copy Decide(const ConversionJob &job, int outputType, const SourceRow &row, double seconds,
            double limitMB);

// What a built job copies, as its command line says.
Copy CopiedBy(const ConversionJob &job);

} // namespace PassThrough
