#pragma once
// Base of the consumables that cost money: while the player is at one, the interface
// shows its price; the cat pays it from the wallet.
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Transform.h"
#include "game/targets/Target.h"

class Wallet;

class PaidInteractable : public Target {
 public:
  template <class F>
  static void DeclareFields(F& f) {
    Target::DeclareFields(f);
    f("price", &PaidInteractable::price);
  }

  // The price text ("PRICE 15") and the paid object.
  static inline engine::Event<const std::string&, engine::Transform*> onPlayerEnter;
  static inline engine::Event<> onPlayerExit;

  int price = 0;

  std::string PriceText() const { return "PRICE " + std::to_string(price); }
  static void DeclareDependencies(engine::DependencyList& d);

  // Takes the price from the wallet; false, and nothing taken, when it is short (or the
  // bowl was placed without the container).
  bool TryPay();

  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

 private:
  Wallet* wallet_ = nullptr;
};
