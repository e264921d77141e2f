#pragma once

#include <QtGlobal>

// What the program reads of processes from /proc: its own id, and when a process started,
// which with its id names one process for good (ids are used again). Used to tell a living
// program's files (a session list, a run folder) from a dead one's.
class ProcessTable
{
public:
    static qint64 CurrentProcessId();

    // When the process with that id started (clock ticks after boot). 0 when no such
    // process runs.
    static qint64 StartTime(qint64 pid);
};
