#pragma once
// The skin shop's logic, one per shop scene. It puts one display cat (a skin) on the stage
// at a time: the keys D and A and the shop's arrows switch forward and back, wrapping round.
// Buying takes the price from the wallet and records the display cat's object name in
// UserData.UnlockedSkins; choosing sets UserData.CurrentSkin. Every purchase is saved at the
// end of its frame (UserDataService::RequestSave), so a crash in the shop loses nothing that
// was paid for; leaving the shop saves at once.
// A skin that is not unlocked cannot be chosen, whoever asks. A saved CurrentSkin outside the
// skins puts skin 0 on the stage (with a warning) and stays in the record until a choice.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

class CatSkinController;
class UserDataService;
class Wallet;

class SkinSelectionManager : public engine::Component {
 public:
  // The skin now on the stage: at start, after a switch, a purchase and a choice.
  engine::Event<CatSkinController*> onControllerChanged;
  // A purchase was refused for lack of money.
  engine::Event<> onNotEnoughMoney;

  template <class F>
  static void DeclareFields(F& f) {
    f.Required("skins", &SkinSelectionManager::skins, 1);
  }
  template <class M>
  static void DeclareMethods(M& m) {
    m("SwitchToNext", &SkinSelectionManager::SwitchToNext)("SwitchToPrevious", &SkinSelectionManager::SwitchToPrevious)(
        "UnlockCurrentSkin", &SkinSelectionManager::UnlockCurrentSkin)("SelectCurrentSkin",
                                                                       &SkinSelectionManager::SelectCurrentSkin);
  }

  std::vector<engine::Ptr<CatSkinController>> skins;  // the display cats, in skin order
  engine::Ptr<CatSkinController> currentController;   // the skin on the stage
  std::int32_t currentSkinIndex = 0;
  static void DeclareDependencies(engine::DependencyList& d);

  void Start() override;
  void Update() override;
  void OnDisable() override;

  void SwitchToNext();
  void SwitchToPrevious();
  // Buys the skin on the stage, or raises onNotEnoughMoney when the money is short.
  void UnlockCurrentSkin();
  // Wears the skin on the stage; a locked one is refused and nothing changes.
  void SelectCurrentSkin();
  // What the player has to spend.
  std::int32_t MoneyAmount() const;

  // Whether the display cat's object name is among the skins bought.
  bool IsCurrentSkinUnlocked(const CatSkinController& controller) const;
  // Records the display cat's object name as bought.
  void UnlockCurrentSkin(const CatSkinController& controller);

  // The index of the skin the player wears: the record's, or 0 when it lies outside the skins.
  std::int32_t WornSkinIndex() const;

 private:
  void SwitchBy(int step);

  UserDataService* userData_ = nullptr;
  Wallet* wallet_ = nullptr;
};
