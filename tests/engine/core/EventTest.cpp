/*
 * Checks the event list: which handlers a raise calls, in what order, and what adding, removing or
 * dropping a connection does, even in the middle of a raise. Most list rules are rows in a table.
 * Each row sets up an EventFixture, whose listeners write to a shared log, and the test raises the
 * event twice: the first raise shows what happens while handlers edit the list, the second shows
 * the list they left behind. The separate tests cover how handlers are matched for removal, how
 * arguments are passed, and how connections and events outlive one another.
 */
#include "engine/core/Event.h"

#include <functional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace engine {
namespace {

using Calls = std::vector<std::string>;

// A named listener that logs "name:value" and then runs an optional reaction,
// which is how the table makes handlers edit the event mid-raise.
struct Listener {
  std::string name;
  Calls* log = nullptr;
  // Gets the listener itself, so a reaction can remove its own entry or clear itself to run just
  // once.
  std::function<void(Listener&)> reaction;

  void OnRaised(int value) {
    // Logged before the reaction runs, so a handler that throws still appears in the log.
    log->push_back(name + ":" + std::to_string(value));
    if (reaction) reaction(*this);
  }
};

// The listeners point at this object's log and the event holds pointers to the listeners, so a
// fixture has to stay where it was made and must not be copied.
struct EventFixture {
  Event<int> event;
  Calls log;
  Listener a{"a", &log, nullptr};
  Listener b{"b", &log, nullptr};
  Listener c{"c", &log, nullptr};

  void Add(Listener& l) { event.Add(&l, &Listener::OnRaised); }
  void Remove(Listener& l) { event.Remove(&l, &Listener::OnRaised); }

  std::vector<Connection> held;
  Connection& Connect(Listener& l) {
    // Growing past the reserved 8 would move the connections and break those references, so a row
    // that holds more needs a larger number here. Repeated calls change nothing.
    held.reserve(8);  // reactions keep references to held connections
    return held.emplace_back(event.Connect(&l, &Listener::OnRaised));
  }
};

// One row of the table. secondRaise also fixes the number of entries left at the end, so each
// listener that remains must log exactly once in that raise.
struct RaiseRule {
  const char* name;
  std::function<void(EventFixture&)> setup;
  Calls firstRaise;
  bool firstRaiseThrows;
  Calls secondRaise;
};

void PrintTo(const RaiseRule& rule, std::ostream* os) { *os << rule.name; }

class EventRules : public testing::TestWithParam<RaiseRule> {};

TEST_P(EventRules, HoldAcrossTwoRaises) {
  const RaiseRule& rule = GetParam();
  EventFixture f;
  rule.setup(f);

  if (rule.firstRaiseThrows)
    EXPECT_THROW(f.event.Raise(1), std::runtime_error);
  else
    EXPECT_NO_THROW(f.event.Raise(1));
  EXPECT_EQ(f.log, rule.firstRaise);

  f.log.clear();
  // Raised outside any throw check: after a handler has thrown, the event must work normally
  // again.
  f.event.Raise(2);
  EXPECT_EQ(f.log, rule.secondRaise);
  // One log line per entry, so this catches an entry that was left over or lost without being
  // seen.
  EXPECT_EQ(f.event.Count(), static_cast<int>(rule.secondRaise.size()));
}

const RaiseRule kRaiseRules[] = {
    {"NoListenersDoesNothing", [](EventFixture&) {}, {}, false, {}},
    {"CallsInAddOrder",
     [](EventFixture& f) {
       f.Add(f.a);
       f.Add(f.b);
       f.Add(f.c);
     },
     {"a:1", "b:1", "c:1"},
     false,
     {"a:2", "b:2", "c:2"}},
    {"AddedTwiceIsCalledTwice",
     [](EventFixture& f) {
       f.Add(f.a);
       f.Add(f.b);
       f.Add(f.a);
     },
     {"a:1", "b:1", "a:1"},
     false,
     {"a:2", "b:2", "a:2"}},
    {"RemoveTakesTheLastMatchingEntry",
     [](EventFixture& f) {
       f.Add(f.a);
       f.Add(f.b);
       f.Add(f.a);
       // The list is a, b, a. Taking the last match leaves a, b; taking the first would leave b, a
       // and change the call order.
       f.Remove(f.a);
     },
     {"a:1", "b:1"},
     false,
     {"a:2", "b:2"}},
    {"RemovingAnAbsentHandlerChangesNothing",
     [](EventFixture& f) {
       // Tried on an empty list here, and below with a handler that was never added among others
       // that were.
       f.Remove(f.a);
       f.Add(f.a);
       f.Add(f.b);
       f.Remove(f.c);
     },
     {"a:1", "b:1"},
     false,
     {"a:2", "b:2"}},
    {"SelfRemovalTakesEffectNextRaise",
     [](EventFixture& f) {
       f.Add(f.a);
       f.Add(f.b);
       // b is still called after a drops out, so removing an entry during a raise must not shift
       // the walk past the next one.
       f.a.reaction = [&f](Listener& self) { f.Remove(self); };
     },
     {"a:1", "b:1"},
     false,
     {"b:2"}},
    {"RemovedLaterHandlerIsStillCalledThisRaise",
     [](EventFixture& f) {
       f.Add(f.a);
       f.Add(f.b);
       // The raise keeps to the list as it stood when it began, so b gets this value and is gone
       // by the next one.
       f.a.reaction = [&f](Listener&) { f.Remove(f.b); };
     },
     {"a:1", "b:1"},
     false,
     {"a:2"}},
    {"AddedDuringARaiseIsCalledFromTheNextRaise",
     [](EventFixture& f) {
       f.Add(f.a);
       f.Add(f.b);
       f.a.reaction = [&f](Listener& self) {
         f.Add(f.c);
         // Makes the reaction run once. Otherwise the second raise would add c again and the count
         // would be 4, not 3. It comes last because clearing destroys the lambda that holds f.
         self.reaction = nullptr;
       };
     },
     {"a:1", "b:1"},
     false,
     {"a:2", "b:2", "c:2"}},
    {"ClearDuringARaiseFinishesTheRaise",
     [](EventFixture& f) {
       f.Add(f.a);
       f.Add(f.b);
       // Even an emptied list doesn't cut the current raise short: b is still called.
       f.a.reaction = [&f](Listener&) { f.event.Clear(); };
     },
     {"a:1", "b:1"},
     false,
     {}},
    {"ThrowEndsTheRaiseAndReachesTheRaiser",
     [](EventFixture& f) {
       f.Add(f.a);
       f.Add(f.b);
       f.Add(f.c);
       f.b.reaction = [](Listener& self) {
         self.reaction = nullptr;
         // c never sees the first value, since the exception leaves the raise at once, but all
         // three entries survive for the second.
         throw std::runtime_error("handler failed");
       };
     },
     {"a:1", "b:1"},
     true,
     {"a:2", "b:2", "c:2"}},
    {"ConnectionResetRemovesItsOwnEntryNotTheLast",
     [](EventFixture& f) {
       Connection& first = f.Connect(f.a);
       f.Add(f.b);
       f.Add(f.a);
       // The connection made the first of two equal entries for a. Remove would take the later
       // one; Reset must take its own, leaving b, a.
       first.Reset();
     },
     {"b:1", "a:1"},
     false,
     {"b:2", "a:2"}},
    {"ConnectionResetDuringARaiseTakesEffectNextRaise",
     [](EventFixture& f) {
       f.Connect(f.a);
       Connection& b = f.Connect(f.b);
       // Holds a reference to an element of held, which stays valid only because Connect reserves
       // the space in advance.
       f.a.reaction = [&b](Listener&) { b.Reset(); };
     },
     {"a:1", "b:1"},
     false,
     {"a:2"}},
    {"ConnectionIsAnEntryForRemove",
     [](EventFixture& f) {
       f.Connect(f.a);
       f.Add(f.b);
       // Remove finds an entry made by Connect just as it finds one made by Add. The connection
       // for a is still held but no longer has an entry, and c's later one must be unaffected.
       f.Remove(f.a);
       f.Connect(f.c);
     },
     {"b:1", "c:1"},
     false,
     {"b:2", "c:2"}},
    {"DisableEnableCycleLeavesOneEntry",
     [](EventFixture& f) {
       f.Add(f.a);
       f.Remove(f.a);
       f.Add(f.a);
     },
     {"a:1"},
     false,
     {"a:2"}},
};

INSTANTIATE_TEST_SUITE_P(Event, EventRules, testing::ValuesIn(kRaiseRules),
                         [](const testing::TestParamInfo<RaiseRule>& rule) { return std::string(rule.param.name); });

// Identity: a handler is its receiver plus its method, function or lambda key.
struct Counter {
  int first = 0;
  int second = 0;
  void First(int) { ++first; }
  void Second(int) { ++second; }
};

TEST(Event, RemoveMatchesReceiverAndMethodTogether) {
  Event<int> event;
  Counter x;
  Counter y;
  event.Add(&x, &Counter::First);
  // Right receiver with the wrong method, then right method with the wrong receiver: neither may
  // match on one half alone.
  event.Remove(&x, &Counter::Second);
  event.Remove(&y, &Counter::First);
  EXPECT_EQ(event.Count(), 1);
  event.Remove(&x, &Counter::First);
  EXPECT_EQ(event.Count(), 0);
}

struct Base {
  int calls = 0;
  virtual ~Base() = default;
  virtual void OnValue(int) { ++calls; }
};
struct Derived : Base {
  // Adds 10 where the base adds 1, so the total shows which version ran.
  void OnValue(int) override { calls += 10; }
};

TEST(Event, InheritedAndVirtualMethods) {
  Event<int> event;
  Derived d;
  event.Add(&d, &Base::OnValue);  // dispatches virtually
  event.Raise(0);
  EXPECT_EQ(d.calls, 10);
  // Added through a Derived pointer and removed through a Base pointer; both must name the same
  // entry.
  event.Remove(static_cast<Base*>(&d), &Base::OnValue);
  EXPECT_EQ(event.Count(), 0);
}

struct Reader {
  // Mutable, so that a const method called on a const object can still leave a trace.
  mutable int reads = 0;
  void Read(int) const { ++reads; }
};

int g_freeCalls = 0;
void FreeHandler(int) { ++g_freeCalls; }
void OtherFreeHandler(int) {}

TEST(Event, ConstMethodsAndFreeFunctions) {
  Event<int> event;
  const Reader reader;
  event.Add(&reader, &Reader::Read);
  event.Add(&FreeHandler);
  event.Raise(0);
  EXPECT_EQ(reader.reads, 1);
  EXPECT_EQ(g_freeCalls, 1);

  event.Remove(&OtherFreeHandler);
  EXPECT_EQ(event.Count(), 2);
  event.Remove(&FreeHandler);
  event.Remove(&reader, &Reader::Read);
  EXPECT_EQ(event.Count(), 0);
}

TEST(Event, LambdasAreIdentifiedByOwnerAndKey) {
  Event<int> event;
  Calls log;
  int owner = 0;
  int otherOwner = 0;
  event.Add(&owner, 1, [&log](int v) { log.push_back("one:" + std::to_string(v)); });
  event.Add(&owner, 2, [&log](int v) { log.push_back("two:" + std::to_string(v)); });
  event.Add(&owner, 1, [&log](int v) { log.push_back("one again:" + std::to_string(v)); });

  // The right key with another owner and the right owner with an unused key both leave all three
  // entries in place.
  event.Remove(&otherOwner, 1);
  event.Remove(&owner, 3);
  EXPECT_EQ(event.Count(), 3);

  // Two entries share key 1, and as with methods the last one goes, so "one" stays and "one again"
  // is never called.
  event.Remove(&owner, 1);
  event.Raise(5);
  EXPECT_EQ(log, (Calls{"one:5", "two:5"}));
}

// Its first virtual method's pointer has the same bytes as a small integer on common ABIs.
struct FirstVirtual {
  int calls = 0;
  virtual void OnValue(int) { ++calls; }
  virtual ~FirstVirtual() = default;
};

TEST(Event, LambdaKeysDoNotMatchOtherForms) {
  Event<int> event;
  FirstVirtual receiver;
  int lambdaCalls = 0;
  for (int key : {0, 1, 2}) event.Add(&receiver, key, [&lambdaCalls](int) { ++lambdaCalls; });
  // Added after the lambdas so that a search from the end meets it first. If a key matched it by
  // mistake, this entry would go and a lambda would be left to raise lambdaCalls.
  event.Add(&receiver, &FirstVirtual::OnValue);
  event.Add(&FreeHandler);
  for (int key : {0, 1, 2}) event.Remove(&receiver, key);
  // A free function has no receiver, so this checks that a null owner with key 0 isn't taken for
  // FreeHandler's entry.
  event.Remove(nullptr, 0);

  event.Raise(0);
  EXPECT_EQ(lambdaCalls, 0);
  EXPECT_EQ(receiver.calls, 1);
  EXPECT_EQ(event.Count(), 2);
}

struct Keeper {
  std::vector<std::string> kept;
  void Keep(std::string text) { kept.push_back(std::move(text)); }
};

TEST(Event, EveryHandlerGetsTheSameArguments) {
  // Keep moves its copy away; the next handler must still see the full text.
  Event<std::string, int> event;
  Keeper first;
  Keeper second;
  int total = 0;
  // Moving from its own parameter and adding the number gives "meow3"; if the handlers shared one
  // string, the second would find it emptied or changed.
  event.Add(&first, 0, [&first](std::string text, int n) { first.Keep(std::move(text) + std::to_string(n)); });
  event.Add(&second, 0, [&second, &total](std::string text, int n) {
    second.Keep(std::move(text));
    total += n;
  });
  const std::string message = "meow";
  event.Raise(message, 3);
  EXPECT_EQ(first.kept, (std::vector<std::string>{"meow3"}));
  EXPECT_EQ(second.kept, (std::vector<std::string>{"meow"}));
  EXPECT_EQ(total, 3);
  EXPECT_EQ(message, "meow");

  // Reference arguments reach the raiser's variable.
  Event<int&> doubler;
  Counter owner;
  doubler.Add(&owner, 0, [](int& v) { v *= 2; });
  doubler.Add(&owner, 1, [](int& v) { v += 1; });
  int value = 5;
  // Handlers run in order on the same variable: 5 * 2 + 1 = 11. The other order would give 12.
  doubler.Raise(value);
  EXPECT_EQ(value, 11);
}

struct Wallet {
  // Shared by all wallets and alive longer than each of them, so a wallet has to remove its
  // handler before it goes away.
  static inline Event<int> onMoneyAmountChanged;
  int lastSeen = 0;
  void OnMoneyAmountChanged(int amount) { lastSeen = amount; }
};

TEST(Event, WorksAsAStaticMember) {
  Wallet wallet;
  Wallet::onMoneyAmountChanged.Add(&wallet, &Wallet::OnMoneyAmountChanged);
  Wallet::onMoneyAmountChanged.Raise(250);
  Wallet::onMoneyAmountChanged.Remove(&wallet, &Wallet::OnMoneyAmountChanged);
  Wallet::onMoneyAmountChanged.Raise(999);
  EXPECT_EQ(wallet.lastSeen, 250);
}

TEST(Event, NestedRaiseSeesEditsFromTheOuterRaise) {
  Event<int> event;
  Calls log;
  int owner = 0;
  event.Add(&owner, 0, [&](int depth) {
    log.push_back("outer:" + std::to_string(depth));
    // Stops the nested raise from adding another handler and raising again without end.
    if (depth > 0) return;
    event.Add(&owner, 1, [&log](int d) { log.push_back("late:" + std::to_string(d)); });
    // The nested raise starts after the edit, so it calls the new handler with 1. The outer raise
    // began before it, which is why "late:0" never appears in the log.
    event.Raise(1);
  });
  event.Raise(0);
  EXPECT_EQ(log, (Calls{"outer:0", "outer:1", "late:1"}));
}

TEST(Event, ConnectionOwnsItsEntryUntilResetOrDestroyed) {
  Event<int> event;
  Counter x;
  {
    const Connection scoped = event.Connect(&x, &Counter::First);
    EXPECT_EQ(event.Count(), 1);
  }
  EXPECT_EQ(event.Count(), 0);

  Connection held = event.Connect(&x, &Counter::First);
  Connection moved = std::move(held);
  // The entry now belongs to moved, so resetting the old holder must leave the count at 1.
  held.Reset();  // moved-from: owns nothing
  EXPECT_EQ(event.Count(), 1);
  // The new entry is made before the old one is dropped, and only Second may be left, as the next
  // raise shows.
  moved = event.Connect(&x, &Counter::Second);  // assigning drops the entry held before
  event.Raise(0);
  EXPECT_EQ(x.first, 0);
  EXPECT_EQ(x.second, 1);

  Event<int> movedEvent = std::move(event);
  // The connection was made on event, but its entry now lives in movedEvent, and Reset has to find
  // it there.
  moved.Reset();  // follows its event through the move
  EXPECT_EQ(movedEvent.Count(), 0);
}

TEST(Event, ConnectionMayOutliveItsEvent) {
  Counter x;
  Connection connection;
  {
    Event<int> perObject;
    connection = perObject.Connect(&x, &Counter::First);
    perObject.Raise(0);
  }
  // The event is already gone, so Reset has nothing to remove and must not reach into it.
  connection.Reset();
  EXPECT_EQ(x.first, 1);
}

TEST(Event, SubscriptionsDropEveryConnectionTogether) {
  Event<int> numbers;
  Event<> pings;
  Counter x;
  int pinged = 0;
  Subscriptions subscriptions;
  subscriptions.Connect(numbers, &x, &Counter::First);
  subscriptions.Connect(numbers, &x, &Counter::Second);
  subscriptions.Connect(pings, &pinged, 0, [&pinged] { ++pinged; });
  // The same receiver and method as the first connection, added later. Clear must drop the entries
  // it owns rather than the last match, and this one still gets its call.
  numbers.Add(&x, &Counter::First);  // someone else's entry stays
  EXPECT_EQ(numbers.Count(), 3);

  subscriptions.Clear();
  numbers.Raise(0);
  pings.Raise();
  EXPECT_EQ(x.first, 1);
  EXPECT_EQ(x.second, 0);
  EXPECT_EQ(pinged, 0);
  EXPECT_EQ(numbers.Count(), 1);
}

TEST(Event, SubscriptionsLetGoOfConnectionsToEventsThatAreGone) {
  Counter x;
  Event<int> lasting;
  Subscriptions subscriptions;
  for (int i = 0; i < 3; ++i) {
    Event<int> perObject;  // an object made and destroyed
    // The event dies at the end of each pass. Without letting go of such connections, a long-lived
    // Subscriptions would grow with every short-lived object: 4 held here instead of 1.
    subscriptions.Connect(perObject, &x, &Counter::First);
  }
  subscriptions.Connect(lasting, &x, &Counter::First);
  EXPECT_EQ(subscriptions.size(), 1u) << "only the living event's connection is held";
  lasting.Raise(0);
  EXPECT_EQ(x.first, 1);
}

TEST(Event, ClearEmptiesTheList) {
  Event<> event;
  int calls = 0;
  event.Add(&calls, 0, [&calls] { ++calls; });
  event.Clear();
  event.Raise();
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(event.Count(), 0);
}

}  // namespace
}  // namespace engine
