#pragma once
// A word from outside (an input script, the command line, scene data) as an error line
// quotes it: in single quotes, cut after kMaxQuotedBytes with "..." so that a huge word
// cannot flood the terminal, and with every byte a terminal could take as a command (C0
// and C1 controls, DEL, bytes that are not well-formed UTF-8) written as \xNN, so that a
// word cannot move the cursor or retitle the window. A backslash is written \\, so the
// escapes are never ambiguous. Printable UTF-8 text comes out as it went in.
#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

inline constexpr std::size_t kMaxQuotedBytes = 64;

std::string Quoted(std::string_view word);

}  // namespace engine
