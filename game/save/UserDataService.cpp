/*
 * Keeps the progress record in memory and moves it to disk in two ways: SaveProgress writes it at
 * once, and AutoSave hands finished bytes to a background writer. Both raise onSaving, reset the
 * timer and the request, and then ask MayWrite, whose answer rests on flags set while loading or
 * replacing the record. SaveProgress and Replace wait for the background writer before they touch
 * the file, so that an older record cannot land on top of a newer one.
 */
#include "game/save/UserDataService.h"

#include <exception>
#include <filesystem>
#include <utility>

#include "engine/platform/DataFile.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Log.h"
#include "engine/serialization/Formatter.h"
#include "game/save/SaveFile.h"
#include "game/save/UserDataCodec.h"

// Calling formatter_ here builds it along with the service, not in the middle of the first load or
// save.
UserDataService::UserDataService() : writer_(dataPath_()) { formatter_(); }

const std::string& UserDataService::dataPath_() {
  static const std::string path = engine::DataFolder::Path() + "/Data.ws";
  return path;
}

const engine::nrbf::Formatter& UserDataService::formatter_() {
  static const engine::nrbf::Formatter formatter;
  return formatter;
}

void UserDataService::Initialize(std::function<void()> onComplete) {
  const bool loaded = Load();
  // Set before onComplete, so that a save made from the callback is not refused, and set even when
  // nothing could be loaded, so that a new game can be saved.
  initialized_ = true;
  onComplete();
  // The log keeps its two terse outcome lines; the console says it in words.
  engine::Log::Diagnostic(loaded ? "Not fail" : "OnInitializeFail");
  engine::Log::Info(loaded ? "Saved progress loaded from " + dataPath_()
                           : "No saved progress in " + dataPath_() + ": a new game starts");
}

bool UserDataService::Load() {
  const SaveFile file(dataPath_());
  std::vector<unsigned char> bytes;
  try {
    bytes = file.ReadOrCreate();
  } catch (const engine::DataFileError& unreadable) {
    // Not a file at all, or far too large: damaged. Otherwise (no permission, a failing
    // disk) the file may be sound: leave it for a run that can read it.
    const bool damaged = unreadable.reason == engine::DataFileError::Reason::NotAFile ||
                         unreadable.reason == engine::DataFileError::Reason::TooLarge;
    return StartAfresh(unreadable.what(), damaged);
  }
  // This is also what a first run gets, as ReadOrCreate has just made the file. The record keeps
  // its defaults.
  if (bytes.empty()) return false;
  try {
    // Assigned only when the whole file has been decoded.
    record = ReadSaveFile(bytes);
  } catch (const std::exception& damaged) {
    return StartAfresh(damaged.what(), true);
  }
  MendValues();
  return true;
}

bool UserDataService::StartAfresh(const std::string& why, bool damaged) {
  record = ::UserData();
  if (damaged) {
    // Keep the file: the next save must not overwrite progress we could not read.
    try {
      const std::string aside = SaveFile(dataPath_()).KeepAside();
      engine::Log::Warning("cannot load saved progress (" + why + "); kept the file as " + aside +
                           " and started afresh");
      // The damaged file has moved away, so this run may save under the usual name.
      return false;
    } catch (const std::exception& stuck) {
      engine::Log::Error("cannot load saved progress (" + why + ") nor keep the file aside (" + stuck.what() +
                         "); started afresh, and this run does not save over " + dataPath_());
    }
  } else {
    engine::Log::Error("cannot read saved progress (" + why + "); started afresh, and this run leaves " + dataPath_() +
                       " as it is");
  }
  // Reached when the file is still in its place, either unreadable or impossible to move. MayWrite
  // refuses from now on, until Replace lifts the ban.
  leaveFileAlone_ = true;
  return false;
}

void UserDataService::MendValues() {
  if (record.MoneyAmount < 0) {
    engine::Log::Warning("saved money " + std::to_string(record.MoneyAmount) + " is below zero; made 0");
    record.MoneyAmount = 0;
  }
}

// Each refusal has its own flag to keep it to one log line, since autosaves come back again and
// again. Only the second one also sets lastSaveFailure_.
bool UserDataService::MayWrite() {
  if (!initialized_) {
    if (!refusalLogged_)
      engine::Log::Warning("progress not saved: this run did not load the save file (it did not go through start-up)");
    refusalLogged_ = true;
    return false;
  }
  if (!leaveFileAlone_) return true;
  lastSaveFailure_ = dataPath_() + " could not be read and is left as it is";
  if (!saidLeftAlone_) engine::Log::Error("progress not saved: " + lastSaveFailure_);
  saidLeftAlone_ = true;
  return false;
}

// With several errors waiting, all are logged and the last one stays in lastSaveFailure_.
void UserDataService::ReportBackgroundErrors() {
  for (const std::string& error : writer_.TakeErrors()) {
    engine::Log::Error("progress not saved: " + error);
    lastSaveFailure_ = error;
  }
}

void UserDataService::SaveProgress() {
  // Comes before MayWrite, so components bring the record up to date even when nothing will be
  // written.
  onSaving.Raise();
  playedSinceSave_ = 0;
  saveRequested_ = false;
  if (!MayWrite()) return;
  writer_.Wait();  // an older record must not land after this one
  // Must come before the write: a success below then clears an older background failure instead of
  // being hidden by it.
  ReportBackgroundErrors();
  try {
    SaveFile(dataPath_()).Replace(formatter_().Serialize(UserDataCodec::ToGraph(record)));
    lastSaveFailure_.clear();
  } catch (const std::exception& failure) {
    engine::Log::Error(std::string("progress not saved: ") + failure.what());
    lastSaveFailure_ = failure.what();
  }
}

bool UserDataService::StartNewGame() { return Replace(::UserData(), "before-new-game"); }

bool UserDataService::TakeOver(const ::UserData& uploaded) { return Replace(uploaded, "before-upload"); }

::UserData UserDataService::ReadSaveFile(std::span<const unsigned char> bytes) {
  // Uploaded bytes have not been through SaveFile, so the size limit is applied here as well.
  if (bytes.size() > engine::MaxBytesOf(engine::DataKind::SavedProgress))
    throw std::runtime_error("larger than " + std::to_string(engine::MaxBytesOf(engine::DataKind::SavedProgress)) +
                             " bytes");
  if (bytes.empty()) throw std::runtime_error("the file is empty");
  return UserDataCodec::FromGraph(formatter_().Deserialize(bytes));
}

// Nothing in memory changes until the old file is out of the way, which is what makes a false
// result mean that all is as before.
bool UserDataService::Replace(const ::UserData& replacement, const std::string& why) {
  writer_.Wait();  // a background save must not land after the file is kept aside
  ReportBackgroundErrors();
  const SaveFile file(dataPath_());
  std::error_code unknown;
  if (std::filesystem::exists(dataPath_(), unknown)) {
    try {
      engine::Log::Info("the saved progress is kept as " + file.KeepAside(why));
    } catch (const std::exception& stuck) {
      engine::Log::Error(std::string("the saved progress stays as it was: it cannot be kept aside (") + stuck.what() +
                         ")");
      return false;
    }
  }
  record = replacement;
  MendValues();
  // The old file has been dealt with, so a ban left by a failed load no longer applies.
  leaveFileAlone_ = false;
  // Lets the save below through even if Initialize has not run.
  initialized_ = true;
  // A failed write does not change the result, as the record in memory is already replaced;
  // lastSaveFailure_ tells of it.
  SaveProgress();
  return true;
}

// The bytes come from the record in memory, so the caller gets them even when the write to disk
// failed.
std::vector<unsigned char> UserDataService::SaveFileNow() {
  SaveProgress();
  return formatter_().Serialize(UserDataCodec::ToGraph(record));
}

void UserDataService::RequestSave() { saveRequested_ = true; }

void UserDataService::AutoSave(float playedSeconds) {
  ReportBackgroundErrors();
  playedSinceSave_ += playedSeconds;
  // Having played 29.99 seconds, a frame of 0.02 brings 30.01 and a save; the count then restarts
  // at 0. A request does not wait for the time.
  if (!saveRequested_ && playedSinceSave_ < kAutosaveSeconds) return;
  onSaving.Raise();
  playedSinceSave_ = 0;
  saveRequested_ = false;
  if (!MayWrite()) return;
  // Serialized here, before the hand-over, so later changes to the record cannot get into this
  // save.
  writer_.Write(formatter_().Serialize(UserDataCodec::ToGraph(record)));
}

// Saves directly, so the last write is finished or has failed by the time this returns.
void UserDataService::Dispose() { SaveProgress(); }
