// SPDX-License-Identifier: GPL-3.0-or-later
// Interposes the file calls named in faultshim.h. Disarmed, every call goes straight on
// to the C library; armed, only the chosen kind of call on the chosen folder fails.
#include "faultshim.h"

#include <atomic>
#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/uio.h>
#include <unistd.h>

namespace {

std::atomic<int> g_fault{HuebixFaultNone};
std::atomic<int> g_count{0};
std::atomic<int> g_errno{EIO};
char g_prefix[4096] = {};

// The C library's own function of that name, found once.
template <typename Function>
Function nextSymbol(const char* name, std::atomic<Function>& slot)
{
    Function found = slot.load(std::memory_order_acquire);
    if (!found) {
        found = reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
        slot.store(found, std::memory_order_release);
    }
    return found;
}

bool pathUnderPrefix(const char* path)
{
    const std::size_t length = std::strlen(g_prefix);
    return path && length > 0 && std::strncmp(path, g_prefix, length) == 0;
}

// The path an open file descriptor stands for; a file without a name yet (O_TMPFILE)
// reads as "<folder>/#<number> (deleted)", still under its folder.
bool descriptorUnderPrefix(int fd)
{
    char link[64];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    char target[4096];
    const ssize_t length = readlink(link, target, sizeof target - 1);
    if (length <= 0)
        return false;
    target[length] = '\0';
    return pathUnderPrefix(target);
}

bool fails(int fault, bool underPrefix)
{
    if (g_fault.load(std::memory_order_acquire) != fault || !underPrefix)
        return false;
    g_count.fetch_add(1);
    errno = g_errno.load();
    return true;
}

bool failsOnDescriptor(int fault, int fd)
{
    return g_fault.load(std::memory_order_acquire) == fault && fails(fault, descriptorUnderPrefix(fd));
}

bool failsOnPath(int fault, const char* path)
{
    return g_fault.load(std::memory_order_acquire) == fault && fails(fault, pathUnderPrefix(path));
}

using WriteFunction = ssize_t (*)(int, const void*, size_t);
using PwriteFunction = ssize_t (*)(int, const void*, size_t, off_t);
using Pwrite64Function = ssize_t (*)(int, const void*, size_t, off64_t);
using WritevFunction = ssize_t (*)(int, const iovec*, int);
using SyncFunction = int (*)(int);
using RenameFunction = int (*)(const char*, const char*);
using RenameatFunction = int (*)(int, const char*, int, const char*);
using Renameat2Function = int (*)(int, const char*, int, const char*, unsigned int);
using LinkatFunction = int (*)(int, const char*, int, const char*, int);
using StatFunction = int (*)(const char*, struct stat*);
using Stat64Function = int (*)(const char*, struct stat64*);
using FstatatFunction = int (*)(int, const char*, struct stat*, int);
using Fstatat64Function = int (*)(int, const char*, struct stat64*, int);
using StatxFunction = int (*)(int, const char*, int, unsigned int, struct statx*);
using OpenFunction = int (*)(const char*, int, ...);
using OpenatFunction = int (*)(int, const char*, int, ...);
using ReadFunction = ssize_t (*)(int, void*, size_t);
using PreadFunction = ssize_t (*)(int, void*, size_t, off_t);
using Pread64Function = ssize_t (*)(int, void*, size_t, off64_t);
using ReadvFunction = ssize_t (*)(int, const iovec*, int);

std::atomic<WriteFunction> g_write{nullptr};
std::atomic<PwriteFunction> g_pwrite{nullptr};
std::atomic<Pwrite64Function> g_pwrite64{nullptr};
std::atomic<WritevFunction> g_writev{nullptr};
std::atomic<SyncFunction> g_fsync{nullptr};
std::atomic<SyncFunction> g_fdatasync{nullptr};
std::atomic<RenameFunction> g_rename{nullptr};
std::atomic<RenameatFunction> g_renameat{nullptr};
std::atomic<Renameat2Function> g_renameat2{nullptr};
std::atomic<LinkatFunction> g_linkat{nullptr};
std::atomic<StatFunction> g_stat{nullptr};
std::atomic<StatFunction> g_lstat{nullptr};
std::atomic<Stat64Function> g_stat64{nullptr};
std::atomic<Stat64Function> g_lstat64{nullptr};
std::atomic<FstatatFunction> g_fstatat{nullptr};
std::atomic<Fstatat64Function> g_fstatat64{nullptr};
std::atomic<StatxFunction> g_statx{nullptr};
std::atomic<OpenFunction> g_open{nullptr};
std::atomic<OpenFunction> g_open64{nullptr};
std::atomic<OpenatFunction> g_openat{nullptr};
std::atomic<OpenatFunction> g_openat64{nullptr};
std::atomic<ReadFunction> g_read{nullptr};
std::atomic<PreadFunction> g_pread{nullptr};
std::atomic<Pread64Function> g_pread64{nullptr};
std::atomic<ReadvFunction> g_readv{nullptr};

// An open that asks for a file without a name; such an open, like one that creates, passes
// a mode.
bool wantsUnnamedFile(int flags)
{
#ifdef O_TMPFILE
    return (flags & O_TMPFILE) == O_TMPFILE;
#else
    (void)flags;
    return false;
#endif
}

bool passesMode(int flags)
{
    return (flags & O_CREAT) != 0 || wantsUnnamedFile(flags);
}

bool refusesUnnamedFile(const char* path, int flags)
{
    return wantsUnnamedFile(flags) && failsOnPath(HuebixFaultNoUnnamedFiles, path);
}

// A read of a file under the folder waits as long as the fault is armed (at most a minute,
// so a forgotten fault cannot hang a test for ever), then fails.
bool readBlocks(int fd)
{
    if (g_fault.load(std::memory_order_acquire) != HuebixFaultBlockingRead || !descriptorUnderPrefix(fd))
        return false;
    g_count.fetch_add(1);
    for (int waited = 0; waited < 6000 && g_fault.load(std::memory_order_acquire) == HuebixFaultBlockingRead;
         ++waited)
        usleep(10000);
    errno = g_errno.load();
    return true;
}

// A successful look at a path under the folder reports a regular file; an empty path is a
// look at an open file, which is left true.
template <typename Mode>
int looksRegular(int result, const char* path, Mode& mode)
{
    if (result == 0 && path && *path && g_fault.load(std::memory_order_acquire) == HuebixFaultLooksRegular
        && pathUnderPrefix(path)) {
        g_count.fetch_add(1);
        mode = static_cast<Mode>((mode & ~static_cast<Mode>(S_IFMT)) | S_IFREG);
    }
    return result;
}

} // namespace

extern "C" {

void huebix_fault_inject(int fault, const char* pathPrefix)
{
    huebix_fault_inject_errno(fault, pathPrefix, fault == HuebixFaultNoUnnamedFiles ? EOPNOTSUPP : EIO);
}

void huebix_fault_inject_errno(int fault, const char* pathPrefix, int error)
{
    g_fault.store(HuebixFaultNone, std::memory_order_release);
    g_errno.store(error);
    std::snprintf(g_prefix, sizeof g_prefix, "%s", pathPrefix ? pathPrefix : "");
    g_count.store(0);
    g_fault.store(fault, std::memory_order_release);
}

void huebix_fault_clear()
{
    g_fault.store(HuebixFaultNone, std::memory_order_release);
}

int huebix_fault_count()
{
    return g_count.load();
}

ssize_t write(int fd, const void* buffer, size_t count)
{
    if (failsOnDescriptor(HuebixFaultWrite, fd))
        return -1;
    return nextSymbol("write", g_write)(fd, buffer, count);
}

ssize_t pwrite(int fd, const void* buffer, size_t count, off_t offset)
{
    if (failsOnDescriptor(HuebixFaultWrite, fd))
        return -1;
    return nextSymbol("pwrite", g_pwrite)(fd, buffer, count, offset);
}

ssize_t pwrite64(int fd, const void* buffer, size_t count, off64_t offset)
{
    if (failsOnDescriptor(HuebixFaultWrite, fd))
        return -1;
    return nextSymbol("pwrite64", g_pwrite64)(fd, buffer, count, offset);
}

ssize_t writev(int fd, const iovec* vectors, int count)
{
    if (failsOnDescriptor(HuebixFaultWrite, fd))
        return -1;
    return nextSymbol("writev", g_writev)(fd, vectors, count);
}

int fsync(int fd)
{
    if (failsOnDescriptor(HuebixFaultSync, fd))
        return -1;
    return nextSymbol("fsync", g_fsync)(fd);
}

int fdatasync(int fd)
{
    if (failsOnDescriptor(HuebixFaultSync, fd))
        return -1;
    return nextSymbol("fdatasync", g_fdatasync)(fd);
}

int rename(const char* from, const char* to)
{
    if (failsOnPath(HuebixFaultRename, to))
        return -1;
    return nextSymbol("rename", g_rename)(from, to);
}

int renameat(int fromFolder, const char* from, int toFolder, const char* to)
{
    if (failsOnPath(HuebixFaultRename, to))
        return -1;
    return nextSymbol("renameat", g_renameat)(fromFolder, from, toFolder, to);
}

int renameat2(int fromFolder, const char* from, int toFolder, const char* to, unsigned int flags)
{
    if (failsOnPath(HuebixFaultRename, to))
        return -1;
    return nextSymbol("renameat2", g_renameat2)(fromFolder, from, toFolder, to, flags);
}

// Giving a nameless temporary file its final name is the rename of such a save.
int linkat(int fromFolder, const char* from, int toFolder, const char* to, int flags)
{
    if (failsOnPath(HuebixFaultRename, to))
        return -1;
    return nextSymbol("linkat", g_linkat)(fromFolder, from, toFolder, to, flags);
}

int stat(const char* path, struct stat* status)
{
    return looksRegular(nextSymbol("stat", g_stat)(path, status), path, status->st_mode);
}

int lstat(const char* path, struct stat* status)
{
    return looksRegular(nextSymbol("lstat", g_lstat)(path, status), path, status->st_mode);
}

int stat64(const char* path, struct stat64* status)
{
    return looksRegular(nextSymbol("stat64", g_stat64)(path, status), path, status->st_mode);
}

int lstat64(const char* path, struct stat64* status)
{
    return looksRegular(nextSymbol("lstat64", g_lstat64)(path, status), path, status->st_mode);
}

int fstatat(int folder, const char* path, struct stat* status, int flags)
{
    return looksRegular(nextSymbol("fstatat", g_fstatat)(folder, path, status, flags), path, status->st_mode);
}

int fstatat64(int folder, const char* path, struct stat64* status, int flags)
{
    return looksRegular(nextSymbol("fstatat64", g_fstatat64)(folder, path, status, flags), path, status->st_mode);
}

int statx(int folder, const char* path, int flags, unsigned int mask, struct statx* status)
{
    return looksRegular(nextSymbol("statx", g_statx)(folder, path, flags, mask, status), path, status->stx_mode);
}

int open(const char* path, int flags, ...)
{
    mode_t mode = 0;
    if (passesMode(flags)) {
        va_list arguments;
        va_start(arguments, flags);
        mode = static_cast<mode_t>(va_arg(arguments, int));
        va_end(arguments);
    }
    if (refusesUnnamedFile(path, flags))
        return -1;
    return nextSymbol("open", g_open)(path, flags, mode);
}

int open64(const char* path, int flags, ...)
{
    mode_t mode = 0;
    if (passesMode(flags)) {
        va_list arguments;
        va_start(arguments, flags);
        mode = static_cast<mode_t>(va_arg(arguments, int));
        va_end(arguments);
    }
    if (refusesUnnamedFile(path, flags))
        return -1;
    return nextSymbol("open64", g_open64)(path, flags, mode);
}

int openat(int folder, const char* path, int flags, ...)
{
    mode_t mode = 0;
    if (passesMode(flags)) {
        va_list arguments;
        va_start(arguments, flags);
        mode = static_cast<mode_t>(va_arg(arguments, int));
        va_end(arguments);
    }
    if (refusesUnnamedFile(path, flags))
        return -1;
    return nextSymbol("openat", g_openat)(folder, path, flags, mode);
}

int openat64(int folder, const char* path, int flags, ...)
{
    mode_t mode = 0;
    if (passesMode(flags)) {
        va_list arguments;
        va_start(arguments, flags);
        mode = static_cast<mode_t>(va_arg(arguments, int));
        va_end(arguments);
    }
    if (refusesUnnamedFile(path, flags))
        return -1;
    return nextSymbol("openat64", g_openat64)(folder, path, flags, mode);
}

ssize_t read(int fd, void* buffer, size_t count)
{
    if (readBlocks(fd))
        return -1;
    return nextSymbol("read", g_read)(fd, buffer, count);
}

ssize_t pread(int fd, void* buffer, size_t count, off_t offset)
{
    if (readBlocks(fd))
        return -1;
    return nextSymbol("pread", g_pread)(fd, buffer, count, offset);
}

ssize_t pread64(int fd, void* buffer, size_t count, off64_t offset)
{
    if (readBlocks(fd))
        return -1;
    return nextSymbol("pread64", g_pread64)(fd, buffer, count, offset);
}

ssize_t readv(int fd, const iovec* vectors, int count)
{
    if (readBlocks(fd))
        return -1;
    return nextSymbol("readv", g_readv)(fd, vectors, count);
}

} // extern "C"
