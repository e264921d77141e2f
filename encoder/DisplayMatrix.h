#pragma once

// How a display matrix turns the stored pictures upright. The encoder turns the pictures it
// converts by it and the window's preview turns what it shows by it, so both show a source
// the same way. Plain C++, so the program's core and windows can share it.

#include <cmath>
#include <cstdint>

namespace encoder {

// A quarter turn or transposition (the transpose filter's direction), then mirroring.
struct Orientation
{
    const char *transpose = nullptr; // nullptr: rows stay rows
    bool hflip = false;
    bool vflip = false;

    bool swapsSides() const { return transpose != nullptr; }
    bool isUpright() const { return !transpose && !hflip && !vflip; }
};

// Reads a display matrix (libavutil's 3x3 layout, 16.16 fixed point). A matrix that is not a
// whole quarter turn is taken as the nearest one; no matrix means upright.
inline Orientation orientationFromMatrix(const int32_t *matrix)
{
    Orientation o;
    if (!matrix)
        return o;
    // A stored pixel (p, q) is shown at (a p + c q, b p + d q) plus a shift, rows going down.
    const double a = matrix[0], b = matrix[1], c = matrix[3], d = matrix[4];
    if (std::fabs(a) + std::fabs(d) >= std::fabs(b) + std::fabs(c)) {
        o.hflip = a < 0;
        o.vflip = d < 0;
        return o;
    }
    // Stored rows become columns: x' = c q, y' = b p.
    if (b > 0)
        o.transpose = c < 0 ? "clock" : "cclock_flip";
    else
        o.transpose = c > 0 ? "cclock" : "clock_flip";
    return o;
}

} // namespace encoder
