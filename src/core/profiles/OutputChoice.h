#pragma once

#include <QString>

// What the user chose for the next conversions on the main window: the output type, and
// the quality level, custom profile or settings of the user's own that are in effect.
// Exactly one of quality, customProfile and settings holds a value once it is taken from
// the lists; a choice with no output type is none (the program starts as it first did).
struct OutputChoice
{
    int outputType = -1;   // index in the output type list, -1 for none
    int quality = -1;      // quality level 0 (Low) to 4 (Superb), -1 for none
    QString customProfile; // name of the custom profile, when no level is in effect
    QString settings;      // the six profile selections joined by "|", when neither is
};
