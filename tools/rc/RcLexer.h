#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "tools/rc/RcToken.h"

// Splits a script into tokens. Comments disappear; of the preprocessor, #include and
// #pragma are ignored (our scripts need no headers) and #define records a numeric name.
// Throws RcError.
class RcLexer {
  public:
    explicit RcLexer(std::string_view text) : text_(text) {}

    std::vector<RcToken> Tokenize();
    const std::map<std::string, std::int64_t>& GetDefines() const { return defines_; }

  private:
    bool AtEnd() const { return pos_ >= text_.size(); }
    char Peek(std::size_t ahead = 0) const;
    void SkipSpaceAndComments();
    void Directive();
    RcToken String();
    RcToken Number();
    RcToken Identifier();

    std::string_view text_;
    std::size_t pos_ = 0;
    int line_ = 1;
    bool lineStart_ = true;
    std::map<std::string, std::int64_t> defines_;
};
