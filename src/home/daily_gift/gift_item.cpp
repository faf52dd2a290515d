#include "home/daily_gift/gift_item.hpp"

namespace sw {

void GiftItem::Describe(Fields&) {}
void GiftItem::SetInfo(DailyBonus&, const DailyGiftDay&, int, int, bool) {}
void GiftItem::Closewindow() {}

SW_COMPONENT(GiftItem);

}  // namespace sw
