// The battle scenes' counters of the quests and the achievements share this: the player's document is loaded
// when the counter wakes (not in the onboarding), and each report changes it and saves at once.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "home/quests/conquest_document.hpp"
#include "platform/core/component.hpp"

namespace sw {

template <class Collection, class Key>
class ConquestCounter : public Component {
 public:
  // Adds to the counter of the key's catalogue entry; ignored while no document is loaded.
  void SetConquest(std::string_view key, int value);
  const std::optional<Collection>& document() const { return container; }

  void Describe(Fields& f) override;
  // The catalogue template's text resource.
  std::string m_textAsset;

 protected:
  void OnWake() override;
  std::optional<Collection> container;
};

}  // namespace sw
