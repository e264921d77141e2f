#include "Mp4EditList.h"

#include "EncoderError.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace encoder {
namespace {

// The movie's index is read whole; no index of ours comes near this.
constexpr uint64_t kLargestIndex = 512u << 20;

uint64_t readBig(const unsigned char *p, int bytes)
{
    uint64_t value = 0;
    for (int i = 0; i < bytes; ++i)
        value = value << 8 | p[i];
    return value;
}

void writeBig(unsigned char *p, int bytes, uint64_t value)
{
    for (int i = bytes - 1; i >= 0; --i) {
        p[i] = static_cast<unsigned char>(value & 0xff);
        value >>= 8;
    }
}

struct Box
{
    size_t begin = 0;   // the header's first byte
    size_t content = 0; // the first byte after the header
    size_t end = 0;
    char type[5] = {};
};

// The boxes directly within [begin, end) of the buffer.
std::vector<Box> childBoxes(const std::vector<unsigned char> &data, size_t begin, size_t end)
{
    std::vector<Box> boxes;
    size_t at = begin;
    while (at + 8 <= end) {
        Box box;
        box.begin = at;
        uint64_t size = readBig(&data[at], 4);
        std::memcpy(box.type, &data[at + 4], 4);
        box.content = at + 8;
        if (size == 1) {
            if (at + 16 > end)
                break;
            size = readBig(&data[at + 8], 8);
            box.content = at + 16;
        } else if (size == 0) {
            size = end - at;
        }
        if (size < box.content - at || size > end - at)
            break;
        box.end = at + size;
        boxes.push_back(box);
        at = box.end;
    }
    return boxes;
}

const Box *findBox(const std::vector<Box> &boxes, const char *type)
{
    for (const Box &box : boxes) {
        if (std::memcmp(box.type, type, 4) == 0)
            return &box;
    }
    return nullptr;
}

// The duration field of a full box whose version 0 keeps it at offset0 (32 bits) and whose
// version 1 keeps it at offset1 (64 bits), counted from the content's start.
struct Field
{
    size_t at = 0;
    int bytes = 0;
};

Field durationField(const std::vector<unsigned char> &data, const Box &box, size_t offset0,
                    size_t offset1)
{
    if (box.content + 4 > box.end)
        return {};
    const bool wide = data[box.content] == 1;
    Field field{box.content + (wide ? offset1 : offset0), wide ? 8 : 4};
    return field.at + field.bytes <= box.end ? field : Field{};
}

} // namespace

void endPictureTrackAt(const std::string &path, double seconds, const std::string &outputName)
{
    auto fail = [&](int error) {
        throw EncoderError("cannot write the output \"" + outputName + "\": " +
                           std::strerror(error));
    };
    int fd = ::open(path.c_str(), O_RDWR | O_CLOEXEC);
    if (fd < 0)
        fail(errno);
    struct Closer
    {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    struct stat info{};
    if (::fstat(fd, &info) != 0)
        fail(errno);
    const uint64_t fileSize = static_cast<uint64_t>(info.st_size);

    // The movie box among the top-level boxes.
    uint64_t at = 0, moovAt = 0, moovSize = 0;
    while (at + 8 <= fileSize) {
        unsigned char head[16];
        if (::pread(fd, head, sizeof head, static_cast<off_t>(at)) < 8)
            fail(EIO);
        uint64_t size = readBig(head, 4);
        if (size == 1)
            size = readBig(head + 8, 8);
        else if (size == 0)
            size = fileSize - at;
        if (size < 8 || size > fileSize - at)
            return;
        if (std::memcmp(head + 4, "moov", 4) == 0) {
            moovAt = at;
            moovSize = size;
            break;
        }
        at += size;
    }
    if (moovSize == 0 || moovSize > kLargestIndex)
        return;
    std::vector<unsigned char> data(moovSize);
    if (::pread(fd, data.data(), data.size(), static_cast<off_t>(moovAt)) !=
        static_cast<ssize_t>(data.size()))
        fail(EIO);

    const std::vector<Box> top = childBoxes(data, 0, data.size());
    if (top.empty())
        return;
    const std::vector<Box> movie = childBoxes(data, top[0].content, top[0].end);
    const Box *mvhd = findBox(movie, "mvhd");
    if (!mvhd)
        return;
    // mvhd: version and flags, creation and change times, the time scale, the duration.
    const bool wideMovie = data[mvhd->content] == 1;
    const size_t scaleAt = mvhd->content + (wideMovie ? 20 : 12);
    const Field movieLength = durationField(data, *mvhd, 16, 24);
    if (!movieLength.bytes || scaleAt + 4 > mvhd->end)
        return;
    const uint64_t timescale = readBig(&data[scaleAt], 4);
    if (timescale == 0)
        return;
    const uint64_t wanted = static_cast<uint64_t>(std::llround(seconds * timescale));

    bool changed = false;
    uint64_t longest = 0;
    for (const Box &trak : movie) {
        if (std::memcmp(trak.type, "trak", 4) != 0)
            continue;
        const std::vector<Box> parts = childBoxes(data, trak.content, trak.end);
        const Box *tkhd = findBox(parts, "tkhd");
        // tkhd: version and flags, two times, the track id, a reserved word, the duration.
        const Field trackLength = tkhd ? durationField(data, *tkhd, 20, 28) : Field{};
        if (!trackLength.bytes)
            continue;
        uint64_t length = readBig(&data[trackLength.at], trackLength.bytes);
        const Box *mdia = findBox(parts, "mdia");
        const Box *hdlr = nullptr;
        std::vector<Box> media;
        if (mdia) {
            media = childBoxes(data, mdia->content, mdia->end);
            hdlr = findBox(media, "hdlr");
        }
        const bool pictures = hdlr && hdlr->content + 12 <= hdlr->end &&
                              std::memcmp(&data[hdlr->content + 8], "vide", 4) == 0;
        const Box *edts = findBox(parts, "edts");
        const std::vector<Box> edits =
            edts ? childBoxes(data, edts->content, edts->end) : std::vector<Box>{};
        const Box *elst = findBox(edits, "elst");
        if (pictures && elst && elst->content + 8 <= elst->end && length > wanted) {
            // elst: version and flags, the count, then per edit its length, the media time
            // it starts at (-1 for an empty edit) and the rate.
            const bool wide = data[elst->content] == 1;
            const uint64_t count = readBig(&data[elst->content + 4], 4);
            const size_t entry = wide ? 20 : 12;
            const int word = wide ? 8 : 4;
            if (elst->content + 8 + count * entry <= elst->end && count > 0) {
                // The edits before the last (an empty one that delays the start) stay; the
                // last, which shows the media, ends where the cut ends.
                uint64_t before = 0;
                for (uint64_t i = 0; i + 1 < count; ++i)
                    before += readBig(&data[elst->content + 8 + i * entry], word);
                if (wanted > before) {
                    writeBig(&data[elst->content + 8 + (count - 1) * entry], word, wanted - before);
                    writeBig(&data[trackLength.at], trackLength.bytes, wanted);
                    length = wanted;
                    changed = true;
                }
            }
        }
        longest = std::max(longest, length);
    }
    if (!changed)
        return;
    writeBig(&data[movieLength.at], movieLength.bytes, longest);
    if (::pwrite(fd, data.data(), data.size(), static_cast<off_t>(moovAt)) !=
        static_cast<ssize_t>(data.size()))
        fail(errno ? errno : EIO);
}

} // namespace encoder
