/*
 * Prints the human progress line to the descriptor m_fd, and passes each report to ProgressKeys as
 * a block when keys were given. update() limits the reports to one per 500 ms, while finish()
 * always writes. Before formatting, the time shown is mapped as m_offset + m_scale × seconds.
 */
#include "ProgressReporter.h"

#include "ProgressKeys.h"

#include <cerrno>
#include <cstdio>
#include <unistd.h>

namespace encoder {

ProgressReporter::ProgressReporter(int fd, bool withVideo, ProgressKeys *keys)
    : m_fd(fd), m_withVideo(withVideo), m_keys(keys), m_start(std::chrono::steady_clock::now()),
      m_last(m_start)
{
}

void ProgressReporter::update(const Status &status)
{
    auto now = std::chrono::steady_clock::now();
    // Reports within 500 ms of the last one are dropped.
    if (now - m_last < std::chrono::milliseconds(500))
        return;
    m_last = now;
    write(status);
}

void ProgressReporter::finish(const Status &status)
{
    m_last = std::chrono::steady_clock::now();
    write(status);
}

int ProgressReporter::format(char *buffer, int size, bool withVideo, const Status &status)
{
    double kbytes = static_cast<double>(status.bytes) / 1024.0;
    // For 600000 bytes over 4.8 s: 600000 × 8 / 4.8 / 1000 = 1000 kbits/s. With no time yet, it is
    // 0, so nothing is divided by zero.
    double kbits = status.seconds > 0 ? static_cast<double>(status.bytes) * 8.0 / status.seconds / 1000.0 : 0.0;
    if (withVideo)
        return std::snprintf(buffer, size,
                             "frame=%5d q=%.1f size=%8.0fkB time=%.2f bitrate=%6.1fkbits/s\r",
                             static_cast<int>(status.frames), status.quality, kbytes,
                             status.seconds, kbits);
    return std::snprintf(buffer, size, "size=%8.0fkB time=%.2f bitrate=%6.1fkbits/s\r", kbytes,
                         status.seconds, kbits);
}

void ProgressReporter::write(const Status &status)
{
    char line[256];
    Status shown = status;
    shown.seconds = m_offset + m_scale * status.seconds;
    int length = format(line, sizeof line, m_withVideo, shown);
    if (length <= 0)
        return;
    // A truncated line is cut to what the buffer holds, without its terminating zero.
    if (length >= static_cast<int>(sizeof line))
        length = sizeof line - 1;
    if (m_keys) {
        ProgressKeys::Block block;
        block.withVideo = m_withVideo;
        block.frames = shown.frames;
        block.bytes = shown.bytes;
        block.seconds = shown.seconds;
        block.elapsedSeconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - m_start).count();
        m_keys->write(block);
    }
    // One write per report; a full pipe only delays us, it never splits the report.
    ssize_t written;
    // Retried only on EINTR. Other failures and short writes are left as they are.
    do {
        written = ::write(m_fd, line, static_cast<size_t>(length));
    } while (written < 0 && errno == EINTR);
}

} // namespace encoder
