#pragma once

#include "w/core/WString.h"

// A full path taken apart into drive, directory, file name and extension, to be changed
// piecewise and joined again. Linux has no drives: the drive of a parsed path is empty,
// though one that is set is put in front on joining. The directory keeps its trailing
// '/'; the extension starts at the last '.' of the last component and includes it. A
// leading '.' (".profile") names a file, it does not start an extension.
class WFilePath {
  public:
    explicit WFilePath(const WString& full);

    const WString& GetDrive() const { return drive_; }
    const WString& GetDirectory() const { return directory_; }
    const WString& GetFileName() const { return fileName_; }
    const WString& GetExtension() const { return extension_; }

    void SetDrive(const WString& drive) { drive_ = drive; }
    void SetDirectory(const WString& directory) { directory_ = directory; }
    void SetFileName(const WString& fileName) { fileName_ = fileName; }
    void SetExtension(const WString& extension) { extension_ = extension; }

    WString GetFullPath() const;

  private:
    WString drive_;
    WString directory_;
    WString fileName_;
    WString extension_;
};
