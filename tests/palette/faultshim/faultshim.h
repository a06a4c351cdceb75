// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A shared library that stands between the program and the C library's file calls and
// makes one kind of call fail (with EIO, or an error of the test's choice) on files under one folder, as a failing disk would,
// or makes a look at a path lie, as when another program swaps the file right after it.
// It is linked ahead of the C library (or preloaded), so Qt's own calls go through it too.
extern "C" {

// Which calls fail.
enum HuebixFault {
    HuebixFaultNone = 0,
    HuebixFaultWrite = 1,  // write, pwrite, writev on a file under the folder
    HuebixFaultSync = 2,   // fsync, fdatasync on such a file
    HuebixFaultRename = 3, // rename, renameat, renameat2, linkat onto a path under the folder
    // stat, lstat, fstatat, statx of a path under the folder report a regular file, whatever
    // is there (a look at an open file, fstat, tells the truth)
    HuebixFaultLooksRegular = 4,
    // open, openat for a file without a name (O_TMPFILE) in a folder whose path starts with
    // the prefix fail with EOPNOTSUPP, as on a file system that has no such files (NFS, vfat)
    HuebixFaultNoUnnamedFiles = 5,
    // read, pread, readv of a file under the folder wait while the fault stays armed (as on a
    // stalled network file system), then fail
    HuebixFaultBlockingRead = 6,
};

// From now on the calls of that kind on paths starting with pathPrefix fail with EIO (or lie,
// or, for unnamed files, fail with EOPNOTSUPP).
void huebix_fault_inject(int fault, const char* pathPrefix);
// Every call passes through again.
void huebix_fault_clear();
// As huebix_fault_inject, with error as the failing calls' errno instead of EIO.
void huebix_fault_inject_errno(int fault, const char* pathPrefix, int error);
// How many calls failed since the last huebix_fault_inject.
int huebix_fault_count();
}
