/*
 * Both tab buttons and both registered actions end in Show, which sets the panels and highlights
 * from one flag so that they cannot disagree. Waking only binds the buttons and leaves the page's
 * initial active states alone.
 */
#include "home/hangar/hangar_tabs.hpp"

#include "platform/engine.hpp"

namespace sw::KZV::UIHome {

void HangarTabs::Describe(Fields& f) {
  f("mainShips", mainShips)("tinyShips", tinyShips)("mainTab", mainTab)("tinyTab", tinyTab)("mainTabOn", mainTabOn)(
      "tinyTabOn", tinyTabOn);
}

void HangarTabs::OnWake() {
  mainTab->onClick.AddListener(*this, [this] { ShowMainShips(); });
  tinyTab->onClick.AddListener(*this, [this] { ShowTinyShips(); });
}

void HangarTabs::Show(bool main) {
  mainShips->SetActive(main);
  tinyShips->SetActive(!main);
  mainTabOn->SetActive(main);
  tinyTabOn->SetActive(!main);
}

SW_COMPONENT(HangarTabs);
SW_ACTION(HangarTabs, ShowMainShips);
SW_ACTION(HangarTabs, ShowTinyShips);

}  // namespace sw::KZV::UIHome
