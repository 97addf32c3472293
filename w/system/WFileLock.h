#pragma once

#include "w/core/WString.h"

// An advisory lock (flock) on a lock file of its own, held from construction to
// destruction, so that programs sharing a file can take turns at reading and replacing
// it. The lock file is made when missing, readable by everyone: in a shared folder each
// user must be able to open it, and a lock needs no write permission. It is never
// removed; removing it would let two programs lock two different files.
class WFileLock {
  public:
    // Waits at most about waitMs for the lock; a program that holds it longer is stopped
    // or hung, and the caller goes without.
    WFileLock(const WString& path, int waitMs);
    ~WFileLock();
    WFileLock(const WFileLock&) = delete;
    WFileLock& operator=(const WFileLock&) = delete;

    bool IsHeld() const { return fd_ >= 0; }

  private:
    int fd_ = -1;
};
