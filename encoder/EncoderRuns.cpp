/*
 * Reports whether a process id still runs as tcore or mcore, probing it with signal 0, then
 * reading its /proc name.
 */
#include "EncoderRuns.h"

#include <cerrno>
#include <csignal>
#include <fstream>
#include <string>

namespace encoder {

bool encoderRuns(long pid)
{
    // EPERM still means the process exists, just under another owner, so only other failures count
    // as ended.
    if (::kill(static_cast<pid_t>(pid), 0) != 0 && errno != EPERM)
        return false;
    std::ifstream comm("/proc/" + std::to_string(pid) + "/comm");
    std::string name;
    if (!std::getline(comm, name))
        return true; // cannot tell: leave it alone
    return name == "tcore" || name == "mcore";
}

} // namespace encoder
