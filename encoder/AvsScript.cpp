/*
 * Reads a one-line script of the form DirectShowSource("path", fps=N), optionally ending in ",
 * convertfps=true)", and returns the quoted source path and the frame rate. readAvsScript opens
 * the file, refuses it unless its type, owner and permissions pass, reads at most one buffer of
 * bytes and hands them to parseAvsScript. parseAvsScript checks the exact shape and throws
 * EncoderError with a reason for each mismatch.
 */
#include "AvsScript.h"

#include "EncoderError.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace encoder {
namespace {

// The script must start with exactly this text; the source path begins right after it.
const char kOpening[] = "DirectShowSource(\"";
// This text closes the quoted path. It is searched from the end, so the path is everything between
// the opening and the last occurrence of this text.
const char kFpsKey[] = "\", fps=";

std::string trimLineEnd(std::string text)
{
    // Only trailing line ends and blanks go, so a file that ends in a newline or CRLF still counts
    // as one line. Leading blanks stay, and then the opening check fails.
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' ' ||
                             text.back() == '\t'))
        text.pop_back();
    return text;
}

} // namespace

AvsScript parseAvsScript(const std::string &text)
{
    std::string line = trimLineEnd(text);
    if (line.find_first_of("\r\n") != std::string::npos)
        throw EncoderError("malformed script: more than one line");
    if (line.compare(0, std::strlen(kOpening), kOpening) != 0)
        throw EncoderError("malformed script: it does not begin with DirectShowSource(\"");
    size_t fpsAt = line.rfind(kFpsKey);
    // The key must start after the opening. In DirectShowSource(", fps=30) the key is found at 17,
    // inside the 18-character opening, so the script is refused rather than giving a negative path
    // length.
    if (fpsAt == std::string::npos || fpsAt < std::strlen(kOpening) || line.back() != ')')
        throw EncoderError("malformed script: no fps= after the quoted source path");

    AvsScript script;
    script.sourcePath = line.substr(std::strlen(kOpening), fpsAt - std::strlen(kOpening));
    if (script.sourcePath.empty())
        throw EncoderError("malformed script: the source path is empty");

    // This is what follows "fps=", for example "29.97, convertfps=true)".
    std::string rest = line.substr(fpsAt + std::strlen(kFpsKey));
    errno = 0;
    char *end = nullptr;
    double fps = std::strtod(rest.c_str(), &end);
    // errno catches overflow, end catches a missing number, and the range test also refuses NaN.
    if (errno != 0 || end == rest.c_str() || !(fps >= 1.0 && fps <= 120.0))
        throw EncoderError("malformed script: the fps value is not a frame rate");
    std::string tail(end);
    // Only these two exact tails pass. For example, "30)" leaves ")", while "30 )" or
    // "30,convertfps=true)" fails.
    if (tail != ")" && tail != ", convertfps=true)")
        throw EncoderError("malformed script: unexpected text after the frame rate");
    script.fps = fps;
    return script;
}

AvsScript readAvsScript(const std::string &path)
{
    // The script names the file we convert, so only one that this user wrote and no one
    // else can change is read: never through a link, never another user's file, never one
    // that others may rewrite while we read it.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    // A symbolic link fails here through O_NOFOLLOW. O_NONBLOCK keeps a FIFO from blocking the
    // open before the regular-file check runs.
    if (fd < 0)
        throw EncoderError("cannot open the script \"" + path + "\": " + std::strerror(errno));
    struct stat info
    {
    };
    // The first check that fails gives the reason, and the descriptor is closed before throwing.
    std::string refusal;
    if (::fstat(fd, &info) != 0)
        refusal = std::strerror(errno);
    else if (!S_ISREG(info.st_mode))
        refusal = "it is not a regular file";
    else if (info.st_uid != ::geteuid())
        refusal = "it belongs to another user";
    else if ((info.st_mode & 022) != 0)
        refusal = "other users may change it";
    if (!refusal.empty()) {
        ::close(fd);
        throw EncoderError("the script \"" + path + "\" is not used: " + refusal);
    }
    // The script is one short line; a long file is not one.
    char buffer[8192];
    size_t got = 0;
    // The loop stops at end of file or when the buffer is full, adding up short reads and retrying
    // after EINTR.
    for (ssize_t n; got < sizeof buffer && (n = ::read(fd, buffer + got, sizeof buffer - got)) != 0;) {
        if (n < 0) {
            if (errno == EINTR)
                continue;
            const int error = errno;
            ::close(fd);
            throw EncoderError("cannot read the script \"" + path + "\": " + std::strerror(error));
        }
        got += size_t(n);
    }
    ::close(fd);
    // A full buffer counts as too long, because the loop stops there without seeing end of file.
    if (got == sizeof buffer)
        throw EncoderError("malformed script \"" + path + "\": too long");
    return parseAvsScript(std::string(buffer, got));
}

} // namespace encoder
