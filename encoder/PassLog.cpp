#include "PassLog.h"

#include "EncoderError.h"
#include "EncoderRuns.h"

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace encoder {
namespace {

constexpr char kFolderPrefix[] = "tcore-pass-";
constexpr char kLogName[] = "pass-0.log";
// What the H.264 and H.265 encoders write beside the log.
const char *const kSuffixes[] = {"", ".temp", ".mbtree", ".mbtree.temp", ".cutree", ".cutree.temp"};

// The folder a signal handler removes; none while no private folder is in use.
char g_folder[4096];
std::atomic<bool> g_pending{false};

// Removes the pass log's files inside folderFd and then the folder. Only calls that are
// safe in a signal handler.
void removeFolder(int folderFd, const char *folder)
{
    char name[64];
    for (const char *suffix : kSuffixes) {
        const size_t base = sizeof kLogName - 1;
        std::memcpy(name, kLogName, base);
        const size_t extra = std::strlen(suffix);
        std::memcpy(name + base, suffix, extra + 1);
        ::unlinkat(folderFd, name, 0);
    }
    ::rmdir(folder);
}

// Removes the private folders that encoders killed outright left in tmp: only this user's
// own folders (never a link) whose encoder no longer runs.
void removeLeftovers(const std::string &tmp)
{
    DIR *dir = ::opendir(tmp.c_str());
    if (!dir)
        return;
    const size_t prefix = sizeof kFolderPrefix - 1;
    while (const dirent *entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        if (name.compare(0, prefix, kFolderPrefix) != 0)
            continue;
        const size_t dash = name.find('-', prefix);
        const std::string digits = name.substr(prefix, dash == std::string::npos ? 0 : dash - prefix);
        if (digits.empty() || digits.size() > 9 ||
            digits.find_first_not_of("0123456789") != std::string::npos || name.size() != dash + 7)
            continue;
        const long pid = std::atol(digits.c_str());
        if (pid == ::getpid() || encoderRuns(pid))
            continue;
        const std::string folder = tmp + "/" + name;
        const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0)
            continue;
        struct stat info{};
        if (::fstat(fd, &info) == 0 && info.st_uid == ::geteuid() && (info.st_mode & 077) == 0)
            removeFolder(fd, folder.c_str());
        ::close(fd);
    }
    ::closedir(dir);
}

} // namespace

PassLog::PassLog(const std::string &prefix)
{
    if (prefix.empty()) {
        const char *tmpEnv = std::getenv("TMPDIR");
        const std::string tmp = tmpEnv && *tmpEnv ? tmpEnv : "/tmp";
        removeLeftovers(tmp);
        std::string pattern = tmp + "/" + kFolderPrefix + std::to_string(::getpid()) + "-XXXXXX";
        std::vector<char> name(pattern.begin(), pattern.end());
        name.push_back('\0');
        if (name.size() > sizeof g_folder || !::mkdtemp(name.data()))
            throw EncoderError("cannot make a folder for the pass log in \"" + pattern +
                               "\": " + std::strerror(errno));
        m_folder = name.data();
        m_path = m_folder + "/" + kLogName;
        std::memcpy(g_folder, m_folder.c_str(), m_folder.size() + 1);
        g_pending.store(true);
    } else {
        m_path = prefix + "-0.log";
    }
}

PassLog::~PassLog()
{
    if (!m_folder.empty())
        g_pending.store(false);
    for (const char *suffix : kSuffixes)
        ::unlink((m_path + suffix).c_str());
    if (!m_folder.empty())
        ::rmdir(m_folder.c_str());
}

void PassLog::removeAfterSignal()
{
    if (!g_pending.load())
        return;
    const int fd = ::open(g_folder, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return;
    removeFolder(fd, g_folder);
    ::close(fd);
}

} // namespace encoder
