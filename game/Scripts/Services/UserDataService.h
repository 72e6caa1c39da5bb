#pragma once
// Holds the saved progress for the whole run: loads it from "Data.ws" in the data
// folder at start-up, writes it back whole when asked, and once more when the
// service container goes. Components change UserData's fields in memory; a change
// reaches the disk with the next save. Nothing is written before the file has been
// loaded: a run that never loaded it (no start-up) must not replace the player's
// progress with a default record.
#include <functional>
#include <string>

#include "Scripts/Services/UserData.h"
#include "engine/platform/Disposable.h"

namespace engine::nrbf {
class Formatter;
}

class UserDataService : public engine::IDisposable {
 public:
  UserDataService();

  ::UserData UserData;

  // Loads the record and calls onComplete once, before returning. A missing or empty
  // file is a first run; an unreadable one is kept aside and the record starts afresh.
  void Initialize(std::function<void()> onComplete);
  // Replaces the file with the current record. A failure is logged, never thrown:
  // the old file and the record in memory both stay. Before Initialize it writes
  // nothing (logged once).
  void SaveProgress();
  bool initialized() const { return initialized_; }
  void Dispose() override;

 private:
  // Both fixed on first use of the class.
  static const std::string& _dataPath();
  static const engine::nrbf::Formatter& _formatter();

  // True when a saved record replaced the one in memory.
  bool Load();

  bool initialized_ = false;
  bool refusalLogged_ = false;
};
