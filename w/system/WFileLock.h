#pragma once

#include "w/core/WString.h"

// An advisory lock (flock), held from construction to destruction, so that programs
// sharing a file take turns at reading and replacing it.
class WFileLock {
  public:
    enum class State {
        Held,
        Busy,      // another holder kept it for the whole wait
        Unusable,  // nothing there that can be locked
    };

    // The lock on the folder itself. A lock file would be a file beside the shared one
    // that another user of the folder could make unusable for everyone: a directory, a
    // FIFO, a link or a file of theirs that no one else may open stands at its name for
    // good. The folder is there as long as the shared file is, everyone who may read
    // the file's name from it may lock it, and nothing put into it changes what it is.
    static WFileLock OnFolder(const WString& folder, int waitMs);
    // The lock on a regular file already at path, never one made there, never through a
    // link: Unusable when there is no such file or it cannot be opened for reading.
    static WFileLock OnExistingFile(const WString& path, int waitMs);

    WFileLock(WFileLock&& other) noexcept;
    WFileLock& operator=(WFileLock&&) = delete;
    WFileLock(const WFileLock&) = delete;
    WFileLock& operator=(const WFileLock&) = delete;
    ~WFileLock();

    State GetState() const { return state_; }
    bool IsHeld() const { return state_ == State::Held; }

  private:
    // Takes over fd, which may be -1 (Unusable), and waits at most about waitMs for
    // the lock on it; a holder that keeps it longer is stopped or hung.
    WFileLock(int fd, int waitMs);

    int fd_ = -1;
    State state_ = State::Unusable;
};
