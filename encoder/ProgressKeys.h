#pragma once

#include <string>

namespace encoder {

// The reports for programs (-progress URL): blocks of key=value lines, as the ffmpeg tool
// writes them, each block ended by "progress=continue" or, at the very end,
// "progress=end":
//   frame=120                    (outputs with pictures)
//   total_size=524288            bytes written so far
//   out_time_us=4800000          the output's time reached, in microseconds
//   out_time_ms=4800000          the same (ffmpeg's name, in microseconds too)
//   out_time=00:00:04.800000
//   speed=3.2x                   output time per wall-clock time; N/A at first
// Before the last block come keys of ours: "output=" the file the output was written to
// (which may differ from the name asked for), "note=" what the user should know about it,
// "error=" why the conversion failed. Line breaks and backslashes in their values are
// written as \n, \r and \\, so every value stays on its line. The human reports on
// standard error are not changed by any of this.
class ProgressKeys
{
public:
    // "pipe:N" writes to the open descriptor N ("pipe:" alone to standard output); anything
    // else names a file, created or emptied. Throws EncoderError when it cannot be opened.
    explicit ProgressKeys(const std::string &url);
    ~ProgressKeys();
    ProgressKeys(const ProgressKeys &) = delete;
    ProgressKeys &operator=(const ProgressKeys &) = delete;

    struct Block
    {
        bool withVideo = false;
        long long frames = 0;
        long long bytes = 0;
        double seconds = 0.0;        // the output's time reached
        double elapsedSeconds = 0.0; // since the conversion began
    };
    // One block saying progress=continue; it is kept as the last one written.
    void write(const Block &block);
    // One key of ours (output, note, error), its value escaped.
    void say(const std::string &key, const std::string &value);
    // The last block again, saying progress=end.
    void end();
    // What say(key, value) and end() would write, without writing it.
    static std::string keyText(const std::string &key, const std::string &value);
    std::string endText() const { return format(m_last, true); }
    // Writes text as it is.
    void put(const std::string &text);

    // The descriptor written to, for the signal handler's last words.
    int descriptor() const { return m_fd; }

    // The block's text (no clock, no descriptor involved).
    static std::string format(const Block &block, bool last);
    // A value with line breaks and backslashes escaped.
    static std::string escape(const std::string &value);

private:
    int m_fd = -1;
    Block m_last;
    bool m_owned = false;
};

} // namespace encoder
