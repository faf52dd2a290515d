/*
 * Binds the VIP document's names to the fields of the table and reads it from XML. Load fetches
 * the text resource and passes it to Parse, which accepts text from elsewhere too.
 */
#include "home/vip/vip_collection.hpp"

#include "foundation/data/text_resources.hpp"
#include "platform/content/documents.hpp"

namespace KZV::App::VIP {

using namespace sw;

void Vip::Requires::Describe(Fields& f) { f("RequireLevel", RequireLevel, kChild); }
void Vip::DailyGift::Describe(Fields& f) { f("Gold", Gold, kChild)("Gem", Gem, kChild); }
void Vip::AutoDoubleReward::Describe(Fields& f) {
  f("Gold", Gold, kChild)("Gem", Gem, kChild)("ShipCard", ShipCard, kChild);
}
void Vip::Rewards::Describe(Fields& f) {
  f("ReduceAds", ReduceAds, kChild)("DailyGift", dailyGift)("FrameAvatar", FrameAvatar, kChild)(
      "AutoDoubleReward", autoDoubleReward)("NewAvatar", NewAvatar, kChild)("ShipHighlight", ShipHighlight, kChild);
}
// The quoted names must match the document's spelling, not the member names: "Requires" fills
// requires_.
void Vip::Describe(Fields& f) { f("id", id)("Requires", requires_)("Rewards", rewards); }
// VIPManager takes a row's position as its level, so the first Vip is level 1 whatever its id.
void VipCollection::Describe(Fields& f) { f("Vips/Vip", m_vips); }

VipCollection VipCollection::Parse(const std::string& xml, const std::string& source) {
  VipCollection table;
  ReadXml(xml, table, source);
  return table;
}

VipCollection VipCollection::Load() { return Parse(TextResources::Load(kResource), kResource); }

}  // namespace KZV::App::VIP
