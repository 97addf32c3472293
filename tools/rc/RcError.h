#pragma once

#include <stdexcept>
#include <string>

// A fault in the script. The compiler stops at the first one: a resource script is short,
// and a message about the first mistake is the one that helps.
class RcError : public std::runtime_error {
  public:
    RcError(int line, const std::string& message) : std::runtime_error(message), line_(line) {}
    int GetLine() const { return line_; }

  private:
    int line_;
};
