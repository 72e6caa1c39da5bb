#include "engine/input/InputScript.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>

namespace engine {
namespace {

// Scripts are written by hand or by tests; anything bigger is a mistake.
constexpr std::uintmax_t kMaxFileBytes = 1 << 20;

std::map<std::string, InputScript::VerbParser, std::less<>>& Verbs() {
  static std::map<std::string, InputScript::VerbParser, std::less<>> verbs;
  return verbs;
}

std::vector<std::string> Words(std::string_view line) {
  if (auto hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
  std::vector<std::string> words;
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && std::isspace(static_cast<unsigned char>(line[i]))) ++i;
    const std::size_t start = i;
    while (i < line.size() && !std::isspace(static_cast<unsigned char>(line[i]))) ++i;
    if (i > start) words.emplace_back(line.substr(start, i - start));
  }
  return words;
}

bool ParseNumber(const std::string& word, double& out) {
  const char* end = word.data() + word.size();
  const auto [ptr, ec] = std::from_chars(word.data(), end, out);
  return ec == std::errc() && ptr == end && std::isfinite(out);
}

// One line's words after the time; throws ScriptVerbError with the reason.
class LineReader {
 public:
  explicit LineReader(std::vector<std::string> words) : words_(std::move(words)) {}

  void Read(ScriptEvent& event) {
    const std::string& verb = words_[1];
    if (verb == "key") {
      event.kind = Pick(2, "key", ScriptEvent::Kind::KeyDown, ScriptEvent::Kind::KeyUp, ScriptEvent::Kind::KeyTap);
      const std::string& name = Word(3, "a key name");
      const auto key = KeyFromName(name);
      if (!key || *key == KeyCode::None) throw ScriptVerbError("unknown key '" + name + "'");
      event.key = *key;
      End(4);
    } else if (verb == "button") {
      event.kind =
          Pick(2, "button", ScriptEvent::Kind::ButtonDown, ScriptEvent::Kind::ButtonUp, ScriptEvent::Kind::ButtonTap);
      event.name = Word(3, "a button name");
      End(4);
    } else if (verb == "axis") {
      event.kind = ScriptEvent::Kind::Axis;
      event.name = Word(2, "an axis name");
      const std::string& text = Word(3, "a value");
      double value = 0;
      if (!ParseNumber(text, value) || std::abs(value) > 1e6)
        throw ScriptVerbError("'" + text + "' is not an axis value");
      event.value = static_cast<float>(value);
      End(4);
    } else if (auto it = Verbs().find(verb); it != Verbs().end()) {
      event.kind = ScriptEvent::Kind::Custom;
      event.custom = it->second(std::vector<std::string>(words_.begin() + 2, words_.end()));
    } else {
      throw ScriptVerbError("unknown event '" + verb + "'");
    }
  }

 private:
  const std::string& Word(std::size_t index, const char* what) const {
    if (index >= words_.size()) throw ScriptVerbError("'" + words_[1] + "' needs " + what);
    return words_[index];
  }

  ScriptEvent::Kind Pick(std::size_t index, const std::string& verb, ScriptEvent::Kind down, ScriptEvent::Kind up,
                         ScriptEvent::Kind tap) const {
    const std::string& action = Word(index, "down, up or tap");
    if (action == "down") return down;
    if (action == "up") return up;
    if (action == "tap") return tap;
    throw ScriptVerbError("expected down, up or tap after '" + verb + "', got '" + action + "'");
  }

  void End(std::size_t count) const {
    if (words_.size() > count) throw ScriptVerbError("unexpected '" + words_[count] + "' at the end of the line");
  }

  std::vector<std::string> words_;
};

}  // namespace

InputScriptError::InputScriptError(const std::string& file, int line, const std::string& reason)
    : std::runtime_error(file + (line > 0 ? ":" + std::to_string(line) : std::string()) + ": " + reason) {}

void InputScript::RegisterVerb(const std::string& verb, VerbParser parser) { Verbs()[verb] = std::move(parser); }

InputScript InputScript::Load(const std::string& path) {
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(path, error);
  if (error) throw InputScriptError(path, 0, std::filesystem::exists(path) ? "cannot be read" : "file not found");
  if (size > kMaxFileBytes) throw InputScriptError(path, 0, "larger than 1 MiB");
  std::ifstream in(path, std::ios::binary);
  std::string text(static_cast<std::size_t>(size), '\0');
  if (!in.read(text.data(), static_cast<std::streamsize>(size))) throw InputScriptError(path, 0, "cannot be read");
  return Parse(text, path);
}

InputScript InputScript::Parse(std::string_view text, const std::string& fileName) {
  InputScript script;
  script.file_ = fileName;
  int lineNumber = 0;
  double previousTime = 0;
  std::string previousWord = "0";
  while (!text.empty()) {
    ++lineNumber;
    const std::size_t end = text.find('\n');
    const std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);

    std::vector<std::string> words = Words(line);
    if (words.empty()) continue;
    auto fail = [&](const std::string& reason) { throw InputScriptError(fileName, lineNumber, reason); };
    if (words.size() < 2) fail("expected a time and an event, got '" + words[0] + "'");

    ScriptEvent event;
    event.line = lineNumber;
    if (!ParseNumber(words[0], event.time) || event.time < 0) fail("'" + words[0] + "' is not a time in seconds");
    if (event.time < previousTime) fail("time " + words[0] + " is before the previous event's " + previousWord);
    previousTime = event.time;
    previousWord = words[0];
    try {
      LineReader(std::move(words)).Read(event);
    } catch (const ScriptVerbError& e) {
      fail(e.what());
    }
    script.events_.push_back(std::move(event));
  }
  return script;
}

}  // namespace engine
