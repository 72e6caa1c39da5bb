#pragma once
// Broadcast event: a list of handlers called in order by Raise.
//
//   static inline engine::Event<int> onMoneyAmountChanged;
//   subscriptions_.Connect(onMoneyAmountChanged, this, &Wallet::OnMoneyChanged);  // in OnEnable
//   subscriptions_.Clear();                                                     // in OnDisable
//   onMoneyAmountChanged.Raise(42);
//
// Connect returns a move-only Connection that takes its own entry out of the
// list when reset or destroyed, so a listener cannot forget the matching
// removal; it outliving the event is harmless. Add/Remove stay for handlers
// whose life is not tied to one owner.
//
// Rules: Add appends (adding twice means being called twice). Remove takes out
// the last entry with the same identity, or does nothing. Raise calls the list
// as it was when the raise began: changes made by handlers take effect from
// the next raise, and a handler removed meanwhile is still called this time.
// A throwing handler ends the raise and the exception reaches the raiser.
//
// A handler's identity is its receiver plus its method or function; lambdas are
// identified by an owner pointer and a key chosen by the owner.
// Main thread only.
#include <array>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

namespace detail {
// What a Connection needs of its event, whatever the event's arguments.
class Disconnectable {
 public:
  virtual void Disconnect(std::uint64_t entry) = 0;

 protected:
  ~Disconnectable() = default;
};
}  // namespace detail

// Owns one entry of one event's list; Reset or destruction removes it.
class Connection {
 public:
  Connection() = default;
  Connection(std::weak_ptr<detail::Disconnectable> event, std::uint64_t entry)
      : event_(std::move(event)), entry_(entry) {}
  Connection(Connection&& other) noexcept : event_(std::move(other.event_)), entry_(std::exchange(other.entry_, 0)) {}
  Connection& operator=(Connection&& other) noexcept {
    if (this != &other) {
      Reset();
      event_ = std::move(other.event_);
      entry_ = std::exchange(other.entry_, 0);
    }
    return *this;
  }
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;
  ~Connection() { Reset(); }

  // Whether its event is still there and its entry not reset.
  bool connected() const { return !event_.expired(); }

  void Reset() {
    if (const std::shared_ptr<detail::Disconnectable> event = event_.lock()) event->Disconnect(entry_);
    event_.reset();
    entry_ = 0;
  }

 private:
  std::weak_ptr<detail::Disconnectable> event_;
  std::uint64_t entry_ = 0;
};

template <class... Args>
class Event {
 public:
  using LambdaKey = int;

  Event() = default;
  Event(const Event&) = delete;
  Event& operator=(const Event&) = delete;
  Event(Event&&) noexcept = default;
  Event& operator=(Event&&) noexcept = default;

  template <class Receiver, class Owner>
  requires std::derived_from<Receiver, Owner>
  void Add(Receiver* receiver, void (Owner::*method)(Args...)) {
    Owner* target = receiver;
    Append(Identify(target, method), CallOn(target, method));
  }
  template <class Receiver, class Owner>
  requires std::derived_from<Receiver, Owner>
  void Add(const Receiver* receiver, void (Owner::*method)(Args...) const) {
    const Owner* target = receiver;
    Append(Identify(target, method), CallOn(target, method));
  }
  void Add(void (*function)(Args...)) { Append(Identify(nullptr, function), function); }
  template <class F>
  requires std::invocable<F&, Args...>
  void Add(const void* owner, LambdaKey key, F&& handler) { Append(Identify(owner, key), std::forward<F>(handler)); }

  // Add, and hand back the entry's owner. The entry takes part in Remove and
  // in the order of calls like any other.
  template <class... Handler>
  [[nodiscard]] Connection Connect(Handler&&... handler) {
    Add(std::forward<Handler>(handler)...);
    return Connection(state_, state_->handlers->back().entry);
  }

  template <class Receiver, class Owner>
  requires std::derived_from<Receiver, Owner>
  void Remove(Receiver* receiver, void (Owner::*method)(Args...)) {
    RemoveLast(Identify(static_cast<Owner*>(receiver), method));
  }
  template <class Receiver, class Owner>
  requires std::derived_from<Receiver, Owner>
  void Remove(const Receiver* receiver, void (Owner::*method)(Args...) const) {
    RemoveLast(Identify(static_cast<const Owner*>(receiver), method));
  }
  void Remove(void (*function)(Args...)) { RemoveLast(Identify(nullptr, function)); }
  void Remove(const void* owner, LambdaKey key) { RemoveLast(Identify(owner, key)); }

  void Raise(const Args&... args) {
    if (!state_) return;
    // Holding our own reference keeps this list alive and unchanged while
    // handlers add or remove: those edits go to a fresh copy.
    const std::shared_ptr<const List> snapshot = state_->handlers;
    if (!snapshot) return;
    for (const Handler& handler : *snapshot) handler.call(args...);
  }

  int Count() const { return state_ && state_->handlers ? static_cast<int>(state_->handlers->size()) : 0; }
  void Clear() {
    if (state_) state_->handlers.reset();
  }

 private:
  // Receiver address, a tag for the kind of callable, and the raw bytes of
  // the method pointer, function pointer or lambda key.
  struct Identity {
    const void* receiver = nullptr;
    const void* kind = nullptr;
    std::array<unsigned char, 2 * sizeof(void*)> callable{};
    bool operator==(const Identity&) const = default;
  };
  struct Handler {
    Identity identity;
    std::function<void(Args...)> call;
    std::uint64_t entry = 0;  // what a Connection names
  };
  using List = std::vector<Handler>;

  // Shared with the Connections, which hold it weakly: an event that is
  // moved keeps its connections, one that is destroyed leaves them inert.
  struct State final : detail::Disconnectable {
    std::shared_ptr<List> handlers;
    std::uint64_t lastEntry = 0;

    // Edits in place unless a raise is holding the list, in which case the
    // edit goes to a copy and the raise keeps the old one.
    List& WritableList() {
      if (!handlers)
        handlers = std::make_shared<List>();
      else if (handlers.use_count() > 1)
        handlers = std::make_shared<List>(*handlers);
      return *handlers;
    }

    template <class Match>
    void RemoveLastWhere(Match matches) {
      if (!handlers) return;
      for (std::size_t i = handlers->size(); i-- > 0;) {
        if (matches((*handlers)[i])) {
          List& list = WritableList();
          list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
          return;
        }
      }
    }

    void Disconnect(std::uint64_t entry) override {
      RemoveLastWhere([entry](const Handler& h) { return h.entry == entry; });
    }
  };

  // One distinct address per callable type. Bytes alone are not enough: a
  // pointer to a class's first virtual method can read the same as lambda key 1.
  template <class T>
  static constexpr char kKindTag = 0;

  template <class Callable>
  static Identity Identify(const void* receiver, Callable callable) {
    static_assert(sizeof(Callable) <= sizeof(Identity::callable), "callable too large to identify");
    Identity identity{receiver, &kKindTag<Callable>, {}};
    std::memcpy(identity.callable.data(), &callable, sizeof(Callable));
    return identity;
  }

  template <class Target, class Method>
  static std::function<void(Args...)> CallOn(Target* target, Method method) {
    return [target, method](Args... args) { (target->*method)(std::forward<Args>(args)...); };
  }

  void Append(const Identity& identity, std::function<void(Args...)> call) {
    if (!state_) state_ = std::make_shared<State>();
    state_->WritableList().push_back({identity, std::move(call), ++state_->lastEntry});
  }

  void RemoveLast(const Identity& identity) {
    if (state_) state_->RemoveLastWhere([&identity](const Handler& h) { return h.identity == identity; });
  }

  std::shared_ptr<State> state_;
};

// The connections of one listener, dropped together (typically in OnDisable). Those whose
// event has gone (a pedestrian's, a car's) are let go at the next Connect, so a listener
// that connects to each object it makes holds no more than there are objects.
class Subscriptions {
 public:
  template <class... Args, class... Handler>
  void Connect(Event<Args...>& event, Handler&&... handler) {
    std::erase_if(connections_, [](const Connection& c) { return !c.connected(); });
    connections_.push_back(event.Connect(std::forward<Handler>(handler)...));
  }
  void Clear() { connections_.clear(); }
  std::size_t size() const { return connections_.size(); }

 private:
  std::vector<Connection> connections_;
};

}  // namespace engine
