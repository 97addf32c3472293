#pragma once

#include "w/core/WString.h"

// The root keys of the registry view; the program reads only the classes root.
enum class WRegistryRoot { ClassesRoot };

// A key of the registry, opened for reading only, as the desktop answers it. Under the
// classes root the view holds what a program needs to open a file type:
//   ".html"                          the desktop entry of the default program for that
//                                    extension's content type ("firefox-esr.desktop")
//   "<entry>\shell\open\command"     that entry's Exec line
// found by the freedesktop rules (GIO), so it is the program the desktop itself would
// start. Values are the desktop's bytes, unchanged, so that paths reach the process
// start as the file system spells them.
class WRegistryKey {
  public:
    WRegistryKey() = default;
    ~WRegistryKey() = default;
    WRegistryKey(const WRegistryKey&) = delete;
    WRegistryKey& operator=(const WRegistryKey&) = delete;

    // False when the view has no such key.
    bool Open(WRegistryRoot root, const WString& path);
    bool IsOpen() const { return open_; }
    // The key's default (unnamed) value; false when the key is closed or has none.
    bool GetValue(WString& value) const;
    void Close();

  private:
    bool open_ = false;
    bool hasValue_ = false;
    WString value_;
};
