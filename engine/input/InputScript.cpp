/*
 * Turns a text script into a list of timed input events, one for each line that is not blank or
 * only a comment. Parse cuts the text into lines, checks the time of each, and passes the line to
 * a LineReader, which chooses the event kind by the verb and checks its arguments. The reader
 * reports only a reason, to which Parse adds the file and line. The first bad line ends the parse
 * with an exception, so a caller gets a whole script or none.
 */
#include "engine/input/InputScript.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <string_view>

#include "engine/platform/DataFile.h"
#include "engine/platform/Quoted.h"

namespace engine {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Why a line is wrong; Parse adds the file and the line.
struct LineError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The cast matters where char is signed: a byte of a non-ASCII character would be negative, and
// std::isspace is undefined for such values.
bool IsSpace(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

// The words of a line without its comment; they view the line's text.
std::vector<std::string_view> Words(std::string_view line) {
  std::vector<std::string_view> words;
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && IsSpace(line[i])) ++i;
    const std::size_t start = i;
    while (i < line.size() && !IsSpace(line[i])) ++i;
    // After trailing spaces i equals start at the end of the line, and no empty word is added.
    if (i > start) words.push_back(line.substr(start, i - start));
  }
  return words;
}

bool ParseNumber(std::string_view word, double& out) {
  const char* end = word.data() + word.size();
  const auto [ptr, ec] = std::from_chars(word.data(), end, out);
  // The whole word must be used up, so "1.5s" is refused; isfinite refuses "inf" and "nan", which
  // from_chars accepts.
  return ec == std::errc() && ptr == end && std::isfinite(out);
}

// Reads one line's event after its time; throws LineError with the reason.
class LineReader {
 public:
  // The words must be views into this same line, since the tap branch works out an offset from
  // their addresses.
  LineReader(std::string_view line, std::vector<std::string_view> words) : line_(line), words_(std::move(words)) {}

  void Read(ScriptEvent& event) {
    // Word 0 is the time and word 1 the verb. Parse has already made sure that both exist.
    const std::string_view verb = words_[1];
    if (verb == "key") {
      event.kind = Pick(2, ScriptEvent::Kind::KeyDown, ScriptEvent::Kind::KeyUp, ScriptEvent::Kind::KeyTap);
      const std::string_view name = Word(3, "a key name");
      const auto key = KeyFromName(name);
      if (!key || *key == KeyCode::None) throw LineError("unknown key " + Quoted(name));
      event.key = *key;
      // Time, verb, action and key make four words; a fifth is an error.
      End(4);
    } else if (verb == "button") {
      event.kind = Pick(2, ScriptEvent::Kind::ButtonDown, ScriptEvent::Kind::ButtonUp, ScriptEvent::Kind::ButtonTap);
      event.name = Word(3, "a button name");
      End(4);
    } else if (verb == "axis") {
      event.kind = ScriptEvent::Kind::Axis;
      event.name = Word(2, "an axis name");
      const std::string_view text = Word(3, "a value");
      double value = 0;
      // The limit is checked on the double, before it is narrowed to float.
      if (!ParseNumber(text, value) || std::abs(value) > 1e6) throw LineError(Quoted(text) + " is not an axis value");
      event.value = static_cast<float>(value);
      End(4);
    } else if (verb == "tap") {
      // Object names may hold spaces: the path is the rest of the line.
      event.kind = ScriptEvent::Kind::ElementTap;
      const std::string_view first = Word(2, "an object path");
      // In "2 tap HUD/Shop Button" the word "HUD/Shop" starts at offset 6, so the path is
      // "HUD/Shop Button", with its inner spaces kept. The path starts with a character that is
      // not a space, so the trimming loop below stops before it is empty.
      std::string_view path = line_.substr(static_cast<std::size_t>(first.data() - line_.data()));
      while (IsSpace(path.back())) path.remove_suffix(1);
      event.name = path;
    } else {
      throw LineError("unknown event " + Quoted(verb));
    }
  }

 private:
  std::string_view Word(std::size_t index, const char* what) const {
    if (index >= words_.size()) throw LineError(Quoted(words_[1]) + " needs " + what);
    return words_[index];
  }

  ScriptEvent::Kind Pick(std::size_t index, ScriptEvent::Kind down, ScriptEvent::Kind up, ScriptEvent::Kind tap) const {
    const std::string_view action = Word(index, "down, up or tap");
    if (action == "down") return down;
    if (action == "up") return up;
    if (action == "tap") return tap;
    throw LineError("expected down, up or tap after " + Quoted(words_[1]) + ", got " + Quoted(action));
  }

  void End(std::size_t count) const {
    if (words_.size() > count) throw LineError("unexpected " + Quoted(words_[count]) + " at the end of the line");
  }

  std::string_view line_;
  std::vector<std::string_view> words_;
};

}  // namespace

InputScriptError::InputScriptError(const std::string& file, int line, const std::string& reason)
    : std::runtime_error(file + (line > 0 ? ":" + std::to_string(line) : std::string()) + ": " + reason) {}

InputScript InputScript::LoadFile(const std::string& path) {
  std::string text;
  try {
    text = ReadDataFile(path, DataKind::InputScript);
  } catch (const DataFileError& e) {
    const std::string message = e.what();  // "<path>: <reason>"
    // Drops the path and the ": " after it, because InputScriptError puts the path in front again.
    // The min keeps substr from throwing if the message is shorter than that.
    throw InputScriptError(path, 0, message.substr(std::min(message.size(), path.size() + 2)));
  }
  return Parse(text, path);
}

InputScript InputScript::Parse(std::string_view text, const std::string& fileName) {
  // A byte-order mark, as some editors write, is no part of the first line.
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
  InputScript script;
  script.file_ = fileName;
  int lineNumber = 0;
  double previousTime = 0;
  std::string previousWord = "0";
  while (!text.empty()) {
    // Counted before blank and comment lines are skipped, so the numbers match those in an editor.
    ++lineNumber;
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    // The cut comes before any event is read, so an object path cannot contain '#'.
    if (auto hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);

    std::vector<std::string_view> words = Words(line);
    if (words.empty()) continue;
    // Always throws, so the code after a failed check can rely on the check having passed.
    auto fail = [&](const std::string& reason) { throw InputScriptError(fileName, lineNumber, reason); };
    const std::string timeWord(words[0]);
    if (words.size() < 2) fail("expected a time and an event, got " + Quoted(timeWord));

    ScriptEvent event;
    event.line = lineNumber;
    if (!ParseNumber(words[0], event.time) || event.time < 0) fail(Quoted(timeWord) + " is not a time in seconds");
    // Equal times are allowed and keep their order in the file, so events_ ends up sorted by time.
    if (event.time < previousTime)
      fail("time " + Quoted(timeWord) + " is before the previous event's " + Quoted(previousWord));
    previousTime = event.time;
    previousWord = timeWord;
    try {
      // words is moved away here; timeWord and previousWord are copies and stay usable for
      // messages.
      LineReader(line, std::move(words)).Read(event);
    } catch (const LineError& e) {
      fail(e.what());
    }
    script.events_.push_back(std::move(event));
  }
  return script;
}

}  // namespace engine
