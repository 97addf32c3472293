#pragma once

#include <string_view>

// The type of a resource as Win32 names it: a number (RT_RCDATA is 10) or, for a type of
// the program's own such as "WAVE", a name. Names are compared without regard to case.
class WResourceType {
  public:
    constexpr explicit WResourceType(int number) : number_(number) {}
    constexpr explicit WResourceType(std::string_view name) : name_(name) {}

    constexpr bool IsNamed() const { return !name_.empty(); }
    constexpr int GetNumber() const { return number_; }
    constexpr std::string_view GetName() const { return name_; }

    bool operator==(const WResourceType& other) const;

    static const WResourceType Bitmap;
    static const WResourceType Dialog;
    static const WResourceType RCData;
    static const WResourceType GroupCursor;
    static const WResourceType GroupIcon;
    static const WResourceType Version;
    static const WResourceType Wave;

  private:
    int number_ = 0;
    std::string_view name_;
};

inline constexpr WResourceType WResourceType::Bitmap{2};
inline constexpr WResourceType WResourceType::Dialog{5};
inline constexpr WResourceType WResourceType::RCData{10};
inline constexpr WResourceType WResourceType::GroupCursor{12};
inline constexpr WResourceType WResourceType::GroupIcon{14};
inline constexpr WResourceType WResourceType::Version{16};
inline constexpr WResourceType WResourceType::Wave{std::string_view("WAVE")};
