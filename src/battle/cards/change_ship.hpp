// The home screen's change-ship menu: picks the main and tiny ship before a battle and shows them in the
// battle-mode panels.
#pragma once

#include "platform/engine.hpp"

namespace sw {

// Lists of ship buttons (child 0 the selection mark, child 2 the lock); the choice is stored only on confirm.
class ChangeShip : public Component {
 public:
  static inline Ref<ChangeShip> instance;
  static constexpr int kMainShips = 10, kTinyShips = 8;
  static constexpr int kAlwaysOpen = 2;  // ships 0 and 1 of each family are never locked here

  void Describe(Fields& f) override;

  void ShowChangeShip();
  void DoneChooseShip();
  void SetPreviewShip();
  void CheckUnlockAllShip();
  void ChooseMainShip(int index);
  void ChooseTiniShip(int index);

  Ref<Transform> ContentAllMainShip, ContentAllTiniShip;
  Ref<Object> MenuChangeShip;
  Ref<Transform> ContentAllMainShipPreview, ContentAllTinyShipPreview;
  Ref<Transform> ContentMainShipPreviewChanllenge, ContentTinyShipPreviewChanllenge;
  int index_mainship = 0, index_tinyship = 0;

 protected:
  void OnWake() override;
  void OnEnable() override;

 private:
  void PickStored();
  static void Mark(Transform& list, int index);
  static void Lock(Transform& list, const char* prefix);
  void Preview(Transform* mainPlace, Transform* tinyPlace);
  bool openedOnce_ = false;
};

}  // namespace sw
