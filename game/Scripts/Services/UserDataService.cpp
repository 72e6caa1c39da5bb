/*
 * Carries saved progress between UserData in memory and one file: bytes pass through the
 * formatter, and the resulting graph through UserDataCodec. Initialize has to come first, because
 * it sets the flag without which SaveProgress writes nothing. Load and save errors end up in the
 * log instead of reaching the caller.
 */
#include "Scripts/Services/UserDataService.h"

#include <exception>
#include <utility>

#include "Scripts/Services/SaveFile.h"
#include "Scripts/Services/UserDataCodec.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Log.h"
#include "engine/serialization/Formatter.h"

UserDataService::UserDataService() {
  // Calling both here builds the two function-local statics during construction, so later loads
  // and saves only read them.
  _dataPath();
  _formatter();
}

const std::string& UserDataService::_dataPath() {
  static const std::string path = engine::DataFolder::Path() + "/Data.ws";
  return path;
}

const engine::nrbf::Formatter& UserDataService::_formatter() {
  static const engine::nrbf::Formatter formatter;
  return formatter;
}

void UserDataService::Initialize(std::function<void()> onComplete) {
  const bool loaded = Load();
  // Set whatever Load returned, since a first run must be able to save too, and set before
  // onComplete so that the callback may already call SaveProgress.
  initialized_ = true;
  onComplete();
  // The log keeps its two terse outcome lines; the console says it in words.
  engine::Log::Diagnostic(loaded ? "Not fail" : "OnInitializeFail");
  engine::Log::Info(loaded ? "Saved progress loaded from " + _dataPath()
                           : "No saved progress in " + _dataPath() + ": a new game starts");
}

bool UserDataService::Load() {
  const SaveFile file(_dataPath());
  try {
    const auto bytes = file.ReadOrCreate();
    // No bytes means nothing to decode, so UserData keeps the values it had.
    if (bytes.empty()) return false;
    UserData = UserDataCodec::FromGraph(_formatter().Deserialize(bytes));
    return true;
  } catch (const std::exception& unreadable) {
    // Start afresh, but keep the file: the next save must not overwrite progress we could not read.
    UserData = ::UserData();
    try {
      const std::string aside = file.KeepAside();
      engine::Log::Warning("cannot load saved progress (" + std::string(unreadable.what()) + "); kept the file as " +
                           aside + " and started afresh");
    } catch (const std::exception& stuck) {
      engine::Log::Error("cannot load saved progress (" + std::string(unreadable.what()) +
                         ") nor keep the file aside (" + stuck.what() + "); started afresh");
    }
    return false;
  }
}

void UserDataService::SaveProgress() {
  if (!initialized_) {
    if (!refusalLogged_)
      engine::Log::Warning("progress not saved: this run did not load the save file (it did not go through start-up)");
    refusalLogged_ = true;
    return;
  }
  try {
    // The record is fully encoded before Replace is entered, so an encoding error reaches the
    // catch with the old file untouched.
    SaveFile(_dataPath()).Replace(_formatter().Serialize(UserDataCodec::ToGraph(UserData)));
  } catch (const std::exception& failure) {
    engine::Log::Error(std::string("progress not saved: ") + failure.what());
  }
}

void UserDataService::Dispose() { SaveProgress(); }
