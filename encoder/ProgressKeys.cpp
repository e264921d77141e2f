/*
 * Writes the machine-readable progress reports to a descriptor chosen from the -progress URL.
 * write() sends a block and keeps it as m_last, so end() and endText() repeat that block with
 * progress=end. say() writes one escaped key line. All text goes out through put(), which drops it
 * silently when the reader has gone.
 */
#include "ProgressKeys.h"

#include "EncoderError.h"

#include <cerrno>
#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace encoder {

ProgressKeys::ProgressKeys(const std::string &url)
{
    static const std::string kPipe = "pipe:";
    if (url.compare(0, kPipe.size(), kPipe) == 0) {
        const std::string number = url.substr(kPipe.size());
        if (number.empty()) {
            m_fd = STDOUT_FILENO;
        } else {
            char *end = nullptr;
            errno = 0;
            const long fd = std::strtol(number.c_str(), &end, 10);
            // Rejects trailing characters, negatives, numbers above 1<<20 and descriptors that are
            // not open (F_GETFD fails), so "pipe:3x" or a closed 3 throws.
            if (errno || *end || fd < 0 || fd > 1 << 20 || ::fcntl(int(fd), F_GETFD) < 0)
                throw EncoderError("-progress " + url + ": no such open descriptor");
            m_fd = int(fd);
        }
        return;
    }
    m_fd = ::open(url.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOCTTY, 0644);
    if (m_fd < 0)
        throw EncoderError("cannot open the progress file \"" + url + "\": " + std::strerror(errno));
    // Only a file opened here is owned, so the destructor never closes standard output or a
    // descriptor handed in.
    m_owned = true;
}

ProgressKeys::~ProgressKeys()
{
    if (m_owned)
        ::close(m_fd);
}

std::string ProgressKeys::format(const Block &block, bool last)
{
    // Negative times count as 0; 4.8 seconds gives 4800000 microseconds.
    const long long us = std::llround(std::max(0.0, block.seconds) * 1e6);
    char text[512];
    int n = 0;
    if (block.withVideo)
        n += std::snprintf(text + n, sizeof text - n, "frame=%lld\n", block.frames);
    // For 4800000 us, whole is 4: hours 0, minutes 0, seconds 4, fraction 800000, printed as
    // 00:00:04.800000.
    const long long whole = us / 1000000;
    n += std::snprintf(text + n, sizeof text - n,
                       "total_size=%lld\nout_time_us=%lld\nout_time_ms=%lld\n"
                       "out_time=%02lld:%02lld:%02lld.%06lld\n",
                       block.bytes, us, us, whole / 3600, whole / 60 % 60, whole % 60,
                       us % 1000000);
    // Needs both times positive: 4.8 s of output in 1.5 s elapsed gives "speed=3.2x".
    if (block.elapsedSeconds > 0 && block.seconds > 0)
        n += std::snprintf(text + n, sizeof text - n, "speed=%.3gx\n",
                           block.seconds / block.elapsedSeconds);
    else
        n += std::snprintf(text + n, sizeof text - n, "speed=N/A\n");
    n += std::snprintf(text + n, sizeof text - n, "progress=%s\n", last ? "end" : "continue");
    // snprintf returns the length it would have written, so n is clamped to the buffer's text.
    return std::string(text, static_cast<size_t>(std::min<int>(n, sizeof text - 1)));
}

std::string ProgressKeys::escape(const std::string &value)
{
    std::string out;
    out.reserve(value.size());
    for (const char c : value) {
        switch (c) {
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        default:
            out += c;
        }
    }
    return out;
}

void ProgressKeys::write(const Block &block)
{
    m_last = block;
    put(format(block, false));
}

std::string ProgressKeys::keyText(const std::string &key, const std::string &value)
{
    return key + "=" + escape(value) + "\n";
}

void ProgressKeys::say(const std::string &key, const std::string &value)
{
    put(keyText(key, value));
}

void ProgressKeys::end()
{
    put(endText());
}

void ProgressKeys::put(const std::string &text)
{
    // A reader that went away must not end the conversion: the keys are only a report.
    const char *data = text.data();
    size_t left = text.size();
    // A partial write advances and continues, EINTR retries, and an error or a zero-byte write
    // drops the rest.
    while (left > 0) {
        const ssize_t n = ::write(m_fd, data, left);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return;
        data += n;
        left -= static_cast<size_t>(n);
    }
}

} // namespace encoder
