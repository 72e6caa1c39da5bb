// Quitting writes the saved progress once and the stored settings at most once, and what
// is written is the state at the moment of quitting. The writes are counted as the folder
// sees them: each atomic replace is one file moved onto the name.
#include <sys/inotify.h>
#include <unistd.h>

#include <cerrno>
#include <map>
#include <string>

#include <gtest/gtest.h>

#include "PlayerDriver.h"
#include "engine/core/World.h"
#include "engine/di/Container.h"
#include "game/economy/Wallet.h"
#include "game/needs/NeedsController.h"
#include "game/save/UserDataService.h"
#include "support/TestDataFolder.h"

namespace scenario {
namespace {

// Counts the files moved onto each name in the data folder from construction to Take().
class ReplaceCounter {
 public:
  ReplaceCounter() : fd_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
    // The creations too, though not counted: two like events in a row would be read as one.
    if (fd_ < 0 || inotify_add_watch(fd_, testsupport::TestDataFolder().c_str(), IN_MOVED_TO | IN_CREATE) < 0)
      ADD_FAILURE() << "cannot watch the data folder (errno " << errno << ")";
  }
  ~ReplaceCounter() {
    if (fd_ >= 0) close(fd_);
  }
  std::map<std::string, int> Take() {
    std::map<std::string, int> counts;
    alignas(inotify_event) char buffer[64 * 1024];
    for (ssize_t n; (n = read(fd_, buffer, sizeof buffer)) > 0;)
      for (ssize_t at = 0; at < n;) {
        const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
        if ((event->mask & IN_MOVED_TO) && event->len > 0) ++counts[event->name];
        at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
      }
    return counts;
  }

 private:
  int fd_;
};

TEST(Quit, WritesTheProgressOnceAndAsItIsWhenTheGameEnds) {
  auto driver = std::make_unique<PlayerDriver>();
  driver->Wait(1.0);
  Wallet& wallet = driver->services().Resolve<Wallet>();
  wallet.Add(17);     // in memory only: no save asked for
  driver->Wait(0.5);  // the needs move on meanwhile
  const std::int32_t money = wallet.Amount();
  const float food = driver->cat().GetComponent<NeedsController>()->CurrentFoodAmount();

  ReplaceCounter counter;
  driver.reset();  // quits the normal way
  const std::map<std::string, int> writes = counter.Take();
  EXPECT_EQ(writes.count("Data.ws") ? writes.at("Data.ws") : 0, 1);
  EXPECT_LE(writes.count("settings.json") ? writes.at("settings.json") : 0, 1);

  UserDataService nextRun;
  nextRun.Initialize([] {});
  EXPECT_EQ(nextRun.record.MoneyAmount, money);
  EXPECT_EQ(nextRun.record.CurrentFoodAmount, food);
}

}  // namespace
}  // namespace scenario
