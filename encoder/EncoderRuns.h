#pragma once

namespace encoder {

// Whether the encoder (tcore or mcore) with that process id still runs. A process id that
// now belongs to some other program counts as ended; one that cannot be looked at counts
// as running, so that nothing of it is removed.
bool encoderRuns(long pid);

} // namespace encoder
