/*
 * Reads the script once from front to back. Tokenize alternates between skipping what yields no
 * token and handing the next character to String, Number or Identifier, all of which advance the
 * shared pos_. Directives are handled during the skipping and fill defines_, so GetDefines is
 * complete only after Tokenize has returned. Numbers carry no sign: a minus is a token of its own,
 * left to the parser.
 */
#include "tools/rc/RcLexer.h"

#include <cstdio>

#include "tools/rc/RcError.h"
#include "tools/rc/RcText.h"

namespace {

bool IsIdentStart(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}
bool IsIdentChar(char c) {
    return IsIdentStart(c) || IsDigit(c);
}

// Pads to at least four digits, so 0x3B1 becomes U+03B1.
std::string CodePointName(char32_t c) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "U+%04X", static_cast<unsigned>(c));
    return buffer;
}

// Reads the value of a #define: a number, perhaps negative or in parentheses.
bool ParseDefineValue(std::string_view text, std::int64_t& value) {
    std::string digits;
    // Parentheses and blanks are dropped before the number is read: " (-0x10L)" becomes "-0x10L",
    // then loses its sign and suffix and gives -16.
    for (char c : text) {
        if (c != '(' && c != ')' && c != ' ' && c != '\t' && c != '\r')
            digits.push_back(c);
    }
    if (digits.empty())
        return false;
    bool negative = digits[0] == '-';
    if (negative)
        digits.erase(0, 1);
    while (!digits.empty() && (digits.back() == 'L' || digits.back() == 'l' ||
                               digits.back() == 'U' || digits.back() == 'u')) {
        digits.pop_back();
    }
    if (digits.empty())
        return false;
    // A leading zero does not mean octal: 010 is ten, as it is in Number.
    const int base =
        digits.size() > 2 && digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X') ? 16 : 10;
    std::size_t used = 0;
    try {
        // stoll throws when there are no digits or the value does not fit, and both count as a bad
        // define. It also stops quietly at the first character it cannot use, so the length check
        // below is what rejects "12ab".
        value = std::stoll(digits, &used, base);
    } catch (...) {
        return false;
    }
    if (used != digits.size())
        return false;
    if (negative)
        value = -value;
    return true;
}

}  // namespace

// Past the end this gives a NUL, so callers can look one character ahead without a bounds check.
char RcLexer::Peek(std::size_t ahead) const {
    return pos_ + ahead < text_.size() ? text_[pos_ + ahead] : '\0';
}

void RcLexer::SkipSpaceAndComments() {
    while (!AtEnd()) {
        const char c = Peek();
        if (c == '\n') {
            ++line_;
            ++pos_;
            // A # counts as a directive only while this is set. Blanks and comments leave it
            // alone, so a directive may be indented; Tokenize clears it at the first token of a
            // line.
            lineStart_ = true;
        } else if (c == ' ' || c == '\t' || c == '\r' || c == '\f') {
            ++pos_;
        } else if (c == '/' && Peek(1) == '/') {
            while (!AtEnd() && Peek() != '\n')
                ++pos_;
        } else if (c == '/' && Peek(1) == '*') {
            // Kept so that the error names the line where the comment opens, not the end of the
            // file.
            const int startLine = line_;
            pos_ += 2;
            while (!AtEnd() && !(Peek() == '*' && Peek(1) == '/')) {
                if (Peek() == '\n')
                    ++line_;
                ++pos_;
            }
            if (AtEnd())
                throw RcError(startLine, "comment is not closed");
            pos_ += 2;
        } else if (c == '#' && lineStart_) {
            Directive();
        } else {
            return;
        }
    }
}

void RcLexer::Directive() {
    const std::size_t end = text_.find('\n', pos_);
    std::string_view line =
        text_.substr(pos_ + 1, end == std::string_view::npos ? end : end - pos_ - 1);
    // Stops on the newline instead of after it, so that SkipSpaceAndComments counts the line and
    // sets lineStart_ again.
    pos_ = end == std::string_view::npos ? text_.size() : end;
    std::size_t i = 0;
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t'))
        ++i;
    std::size_t wordEnd = i;
    while (wordEnd < line.size() && IsIdentChar(line[wordEnd]))
        ++wordEnd;
    const std::string_view word = line.substr(i, wordEnd - i);
    if (word == "include" || word == "pragma")
        return;
    if (word != "define") {
        throw RcError(line_, "unsupported preprocessor directive '#" + std::string(word) + "'");
    }
    std::size_t nameStart = wordEnd;
    while (nameStart < line.size() && (line[nameStart] == ' ' || line[nameStart] == '\t')) {
        ++nameStart;
    }
    std::size_t nameEnd = nameStart;
    while (nameEnd < line.size() && IsIdentChar(line[nameEnd]))
        ++nameEnd;
    const std::string name(line.substr(nameStart, nameEnd - nameStart));
    std::int64_t value = 0;
    if (name.empty() || !ParseDefineValue(line.substr(nameEnd), value)) {
        throw RcError(line_, "#define needs a name and a number");
    }
    // A later #define of the same name replaces the earlier value.
    defines_[name] = value;
}

// Expects pos_ on the opening quote; for a wide string Tokenize has already stepped over the L.
// The token keeps the line of that quote and holds the text with its escapes resolved.
RcToken RcLexer::String() {
    RcToken token{RcToken::Kind::String, {}, 0, false, line_};
    ++pos_;  // the opening quote
    for (;;) {
        if (AtEnd() || Peek() == '\n')
            throw RcError(token.line, "string is not closed");
        const char c = text_[pos_++];
        if (c == '"') {
            if (Peek() != '"')
                break;
            token.text.push_back('"');  // "" is a quote inside the string
            ++pos_;
        } else if (c == '\\') {
            // A backslash at the very end of the script gives a NUL here, which no case matches,
            // so it is reported as an unknown escape.
            const char e = AtEnd() ? '\0' : text_[pos_++];
            switch (e) {
                case 'n':
                    token.text.push_back('\n');
                    break;
                case 't':
                    token.text.push_back('\t');
                    break;
                case 'r':
                    token.text.push_back('\r');
                    break;
                case 'a':
                    token.text.push_back('\a');
                    break;
                case '0':
                    // The NUL becomes part of the text, which std::string can hold. Only one digit
                    // is read: \012 gives a NUL followed by "12".
                    token.text.push_back('\0');
                    break;
                case '\\':
                    token.text.push_back('\\');
                    break;
                case '"':
                    token.text.push_back('"');
                    break;
                default:
                    throw RcError(line_, std::string("unknown escape '\\") + e + "' in string");
            }
        } else {
            token.text.push_back(c);
        }
    }
    if (const auto bad = FindNonWindows1252(token.text)) {
        throw RcError(token.line,
                      "character " + CodePointName(*bad) + " in string is not in Windows-1252");
    }
    return token;
}

RcToken RcLexer::Number() {
    RcToken token{RcToken::Kind::Number, {}, 0, false, line_};
    const std::size_t start = pos_;
    int base = 10;
    if (Peek() == '0' && (Peek(1) == 'x' || Peek(1) == 'X')) {
        base = 16;
        pos_ += 2;
    }
    std::uint64_t value = 0;
    std::size_t digits = 0;
    for (;; ++pos_, ++digits) {
        const char c = Peek();
        int d = -1;
        if (IsDigit(c))
            d = c - '0';
        if (base == 16 && c >= 'a' && c <= 'f')
            d = c - 'a' + 10;
        if (base == 16 && c >= 'A' && c <= 'F')
            d = c - 'A' + 10;
        if (d < 0)
            break;
        value = value * static_cast<unsigned>(base) + static_cast<unsigned>(d);
        // Checking after each digit keeps the 64-bit sum from overflowing, because value is at
        // most 0xFFFFFFFF before the next multiplication.
        if (value > 0xFFFFFFFFu)
            throw RcError(line_, "number is too large");
    }
    while (Peek() == 'L' || Peek() == 'l' || Peek() == 'U' || Peek() == 'u') {
        // Only an L marks the token as long; a U is accepted and has no effect.
        token.isLong = token.isLong || Peek() == 'L' || Peek() == 'l';
        ++pos_;
    }
    // Catches "0x" without digits and numbers that run into letters. The rest of the word is
    // consumed first, so 12ab is reported whole.
    if (digits == 0 || IsIdentChar(Peek())) {
        while (IsIdentChar(Peek()))
            ++pos_;
        throw RcError(line_, "bad number '" + std::string(text_.substr(start, pos_ - start)) + "'");
    }
    token.number = static_cast<std::int64_t>(value);
    token.text = std::string(text_.substr(start, pos_ - start));
    return token;
}

RcToken RcLexer::Identifier() {
    RcToken token{RcToken::Kind::Identifier, {}, 0, false, line_};
    const std::size_t start = pos_;
    while (IsIdentChar(Peek()))
        ++pos_;
    token.text = std::string(text_.substr(start, pos_ - start));
    return token;
}

std::vector<RcToken> RcLexer::Tokenize() {
    std::vector<RcToken> tokens;
    for (;;) {
        SkipSpaceAndComments();
        if (AtEnd())
            break;
        lineStart_ = false;
        const char c = Peek();
        if (c == '"') {
            tokens.push_back(String());
        } else if (c == 'L' && Peek(1) == '"') {
            ++pos_;  // a wide string: every string becomes UTF-16 anyway
            tokens.push_back(String());
        } else if (IsDigit(c)) {
            tokens.push_back(Number());
        } else if (IsIdentStart(c)) {
            tokens.push_back(Identifier());
        } else if (std::string_view(",|{}()-+~").find(c) != std::string_view::npos) {
            tokens.push_back(RcToken{RcToken::Kind::Punct, std::string(1, c), 0, false, line_});
            ++pos_;
        } else {
            // The cast keeps a byte above 0x7F from being sign-extended, so 0xE9 prints as 0xE9.
            const auto byte = static_cast<unsigned char>(c);
            char buffer[8];
            std::snprintf(buffer, sizeof buffer, "0x%02X", byte);
            throw RcError(line_, byte >= 0x20 && byte < 0x7F
                                     ? std::string("unexpected character '") + c + "'"
                                     : std::string("unexpected byte ") + buffer);
        }
    }
    // The End token means the list is never empty and gives the parser a place to stop, with a
    // line for errors at the end of the file.
    tokens.push_back(RcToken{RcToken::Kind::End, {}, 0, false, line_});
    return tokens;
}
