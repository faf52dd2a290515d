// The shared arithmetic of the card rows, the up-rank dialog and the two craft dialogs: cards owned, the progress
// bar, and whether arena 0 is done.
#pragma once

#include <string>

namespace sw {
class Transform;
class Text;
}  // namespace sw

namespace sw::KZV::UIHome {

struct ShipKind;

// Ship cards of one ship plus the family's general cards.
int cardsOwned(const ShipKind& kind, int index);
// The bar's x scale: owned / need held to 0..1, or 1 when nothing is needed.
float cardProgress(int owned, int need);
// Shows owned against need on a bar and a label ("{0}/{1}", or owned alone when nothing is needed).
void showCardProgress(Transform* bar, Text* label, int owned, int need);
// The last round of arena 0 has its wins.
bool arenaZeroDone();
// The arena round that an up-rank asks for is open.
bool arenaRoundOpen(int arena, int round);
// The arena's name, or the empty text outside the table.
std::string arenaName(int arena);

}  // namespace sw::KZV::UIHome
