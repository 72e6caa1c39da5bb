#pragma once
// Holds the saved progress for the whole run: loads it from "Data.ws" in the data
// folder at start-up and writes it back whole. Components change the record's fields in
// memory; a change reaches the disk with the next save: when a component asks for one
// (SaveProgress, at once; RequestSave, in the background at the end of the frame), every
// kAutosaveSeconds of play, and once more when the service container goes.
// Nothing is written before the file has been loaded: a run that never loaded it (no
// start-up) must not replace the player's progress with a default record.
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/platform/BackgroundFileWriter.h"
#include "engine/platform/Disposable.h"
#include "game/save/UserData.h"

namespace engine::nrbf {
class Formatter;
}

class UserDataService : public engine::IDisposable {
 public:
  static constexpr float kAutosaveSeconds = 30;

  UserDataService();

  ::UserData record;

  // Raised before every save, so that components holding progress of their own (the
  // player's needs, the money) put it into the record first.
  engine::Event<> onSaving;

  // Loads the record and calls onComplete once, before returning. A missing or empty
  // file is a first run; a damaged one is kept aside and the record starts afresh. A file
  // that cannot be read (no permission) or kept aside is left as it is, and this run does
  // not save over it. Values that make no sense (money below zero) are mended.
  void Initialize(std::function<void()> onComplete);
  // Replaces the file with the current record now. A failure is logged, never thrown:
  // the old file and the record in memory both stay. Before Initialize it writes
  // nothing (logged once).
  void SaveProgress();
  bool initialized() const { return initialized_; }
  // Starts over with a default record: the save so far is kept aside as a damaged one is
  // (as "Data.ws.before-new-game-<UTC time>"), and the default record is saved in its
  // place. Called with no scene running, so that no component writes the old progress
  // back. False (logged) when the old file could not be kept aside: nothing changed then.
  bool StartNewGame();
  // The record in a save file brought from elsewhere (a player's upload). Throws
  // std::runtime_error saying why when the bytes hold no saved record (too large, not the
  // save file's format, no UserData in it).
  static ::UserData ReadSaveFile(std::span<const unsigned char> bytes);
  // As StartNewGame, with this record in place of the default one; the save so far is kept
  // as "Data.ws.before-upload-<UTC time>".
  bool TakeOver(const ::UserData& uploaded);
  // The save file of the record as it stands, saved first so that the file on disk is the
  // same: what a player carries to another copy of the game.
  std::vector<unsigned char> SaveFileNow();
  // Why a save did not reach the disk (it failed, or the file is left alone): set by a
  // failed save or a reported background failure, cleared by a SaveProgress that wrote
  // the file. Set after Dispose, the progress made since the last good save is lost.
  const std::string& lastSaveFailure() const { return lastSaveFailure_; }
  // Something worth keeping happened (a quest completed or set up, a purchase, money
  // from an advertisement): the record is saved by the next AutoSave, without the
  // frame waiting for the disk.
  void RequestSave();
  // Once a frame, with the play time the frame added: saves in the background when asked
  // to, or when kAutosaveSeconds of play have gone by since the last save.
  void AutoSave(float playedSeconds);
  // Returns once the background saves asked for so far are on disk (or have failed).
  void WaitForBackgroundSaves() { writer_.Wait(); }
  void Dispose() override;

 private:
  // Both fixed on first use of the class.
  static const std::string& dataPath_();
  static const engine::nrbf::Formatter& formatter_();

  // True when a saved record replaced the one in memory.
  bool Load();
  // A default record; a damaged file is kept aside, any other is left alone.
  bool StartAfresh(const std::string& why, bool damaged);
  // Keeps the save so far aside as "Data.ws.<why>-<UTC time>", then saves record in its
  // place; false (logged, nothing changed) when the file could not be kept aside.
  bool Replace(const ::UserData& replacement, const std::string& why);
  void MendValues();
  // False (said once) when the file on disk must not be written over.
  bool MayWrite();
  void ReportBackgroundErrors();

  engine::BackgroundFileWriter writer_;
  bool leaveFileAlone_ = false;
  bool saidLeftAlone_ = false;
  bool saveRequested_ = false;
  float playedSinceSave_ = 0;
  bool initialized_ = false;
  bool refusalLogged_ = false;
  std::string lastSaveFailure_;
};
