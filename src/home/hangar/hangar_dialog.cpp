/*
 * Binds the close button on waking, so `close` must be wired by then; a tap deactivates the
 * dialog's own object.
 */
#include "home/hangar/hangar_dialog.hpp"

#include "platform/engine.hpp"

namespace sw::KZV::UIHome {

void HangarDialog::Describe(Fields& f) { f("close", close); }

void HangarDialog::OnWake() {
  close->onClick.AddListener(*this, [this] { object().SetActive(false); });
}

SW_COMPONENT(HangarDialog);

}  // namespace sw::KZV::UIHome
