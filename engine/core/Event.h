#pragma once
// Broadcast event: a list of handlers called in order by Raise.
//
//   static inline engine::Event<int> onMoneyAmountChanged;
//   onMoneyAmountChanged.Add(this, &Wallet::OnMoneyChanged);   // in OnEnable
//   onMoneyAmountChanged.Remove(this, &Wallet::OnMoneyChanged);  // in OnDisable
//   onMoneyAmountChanged.Raise(42);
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
#include <cstring>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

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
    Append({Identify(target, method), CallOn(target, method)});
  }
  template <class Receiver, class Owner>
    requires std::derived_from<Receiver, Owner>
  void Add(const Receiver* receiver, void (Owner::*method)(Args...) const) {
    const Owner* target = receiver;
    Append({Identify(target, method), CallOn(target, method)});
  }
  void Add(void (*function)(Args...)) { Append({Identify(nullptr, function), function}); }
  template <class F>
    requires std::invocable<F&, Args...>
  void Add(const void* owner, LambdaKey key, F&& handler) {
    Append({Identify(owner, key), std::forward<F>(handler)});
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
    // Holding our own reference keeps this list alive and unchanged while
    // handlers add or remove: those edits go to a fresh copy.
    const std::shared_ptr<const List> snapshot = handlers_;
    if (!snapshot) return;
    for (const Handler& handler : *snapshot) handler.call(args...);
  }

  int Count() const { return handlers_ ? static_cast<int>(handlers_->size()) : 0; }
  void Clear() { handlers_.reset(); }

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
  };
  using List = std::vector<Handler>;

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

  // Edits in place unless a raise is holding the list, in which case the
  // edit goes to a copy and the raise keeps the old one.
  List& WritableList() {
    if (!handlers_)
      handlers_ = std::make_shared<List>();
    else if (handlers_.use_count() > 1)
      handlers_ = std::make_shared<List>(*handlers_);
    return *handlers_;
  }

  void Append(Handler handler) { WritableList().push_back(std::move(handler)); }

  void RemoveLast(const Identity& identity) {
    if (!handlers_) return;
    for (std::size_t i = handlers_->size(); i-- > 0;) {
      if ((*handlers_)[i].identity == identity) {
        List& list = WritableList();
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
        return;
      }
    }
  }

  std::shared_ptr<List> handlers_;
};

}  // namespace engine
