#include "w/system/WSharedFile.h"

#include <optional>

#include "w/core/WFilePath.h"
#include "w/system/WAtomicFile.h"
#include "w/system/WFileLock.h"
#include "w/system/WOwnedLinks.h"

namespace {
WString FolderOf(const WString& path) {
    const WFilePath parts(path);
    return parts.GetDrive() + parts.GetDirectory();
}

WSharedFileUpdate WithoutTheLock(WFileLock::State state) {
    return state == WFileLock::State::Busy ? WSharedFileUpdate::Busy : WSharedFileUpdate::NoLock;
}
}  // namespace

WSharedFileUpdate UpdateSharedFile(const WSharedFile& file, int lockWaitMs,
                                   const WSharedFileTransform& transform) {
    WFileOps system;
    return UpdateSharedFile(file, lockWaitMs, transform, system);
}

WSharedFileUpdate UpdateSharedFile(const WSharedFile& file, int lockWaitMs,
                                   const WSharedFileTransform& transform, WFileOps& ops) {
    // Through the user's own link, the file it leads to is replaced, and the link stays.
    const WOwnedLinkTarget target = FollowOwnedLinks(file.path);
    if (!target.trusted) {
        return WSharedFileUpdate::Untrusted;
    }
    const WFileLock folderLock = WFileLock::OnFolder(FolderOf(target.path), lockWaitMs);
    if (!folderLock.IsHeld()) {
        return WithoutTheLock(folderLock.GetState());
    }
    std::optional<WFileLock> olderLock;
    if (!file.olderLockEnding.empty()) {
        olderLock.emplace(
            WFileLock::OnExistingFile(target.path + WString(file.olderLockEnding), lockWaitMs));
        if (olderLock->GetState() == WFileLock::State::Busy) {
            return WSharedFileUpdate::Busy;
        }
    }
    // No writer of the file is running now, so any temporary file is a killed one's.
    RemoveLeftTemporaries(target.path);
    const WFileContents current = ReadFileStart(target.path, file.format, ops, WLinks::Refuse);
    if (current.outcome == WReadOutcome::Unreadable) {
        return WSharedFileUpdate::Unreadable;
    }
    const std::string bytes = transform(current);
    // Bytes after the contents are no part of them, but still a difference to the file.
    if (current.outcome == WReadOutcome::Read && !current.more && current.bytes == bytes) {
        return WSharedFileUpdate::Unchanged;
    }
    // A failed sync of the folder comes after the rename: the file is in place then.
    return WriteFileAtomically(target.path, bytes, ops) == WAtomicWrite::Failed
               ? WSharedFileUpdate::NotWritten
               : WSharedFileUpdate::Written;
}
