#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "tools/rc/RcToken.h"

// Walks the tokens of a script for the statement compilers: keywords (which ignore case,
// as rc's do), strings, and numeric and style expressions over named constants.
// Every fault throws RcError with the line of the offending token.
class RcParser {
  public:
    RcParser(std::vector<RcToken> tokens, std::map<std::string, std::int64_t> defines);

    const RcToken& Peek() const { return tokens_[pos_]; }
    const RcToken& Next();
    int Line() const { return Peek().line; }
    bool AtEnd() const { return Peek().kind == RcToken::Kind::End; }

    bool IsPunct(char c) const;
    bool AcceptPunct(char c);
    void ExpectPunct(char c);
    bool IsKeyword(std::string_view keyword) const;
    bool AcceptKeyword(std::string_view keyword);

    // BEGIN or {, and END or }.
    void ExpectBlockOpen();
    bool AcceptBlockClose();

    std::string ExpectString(std::string_view what);
    std::string ExpectIdentifier(std::string_view what);

    // A numeric expression: numbers and constants joined by |, + and -.
    std::int64_t Number(std::string_view what);
    std::int16_t Short(std::string_view what);
    std::uint16_t Word(std::string_view what);
    std::uint32_t Dword(std::string_view what);

    // A style expression, starting from the statement's default bits: each term is
    // added with |, and NOT removes a term's bits, as rc does it.
    std::uint32_t Style(std::uint32_t defaults);

    // A named constant: a #define of the script or one of Win32's names.
    bool LookUp(std::string_view name, std::int64_t& value) const;

    [[noreturn]] void Fail(const std::string& message) const;

  private:
    std::int64_t Term(std::string_view what);
    std::int64_t Ranged(std::string_view what, std::int64_t low, std::int64_t high);

    std::vector<RcToken> tokens_;
    std::size_t pos_ = 0;
    std::map<std::string, std::int64_t> defines_;
};
