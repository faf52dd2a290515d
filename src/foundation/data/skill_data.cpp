/*
 * Maps the two skill documents to records, one list per rank, and serves each document through its
 * own static slot. A record with numbers of its own describes the shared text fields first and
 * then adds its numbers. The getData methods are the way in, and they leave loading to
 * CachedDocument.
 */
#include "foundation/data/skill_data.hpp"

#include "foundation/data/cached_document.hpp"

namespace sw {
namespace {

constexpr const char* kMainSkills = "MainShip/MainshipSkills";
constexpr const char* kTinySkills = "TiniShip/TinyshipSkills";

}  // namespace

std::unique_ptr<SkillMainShipData> SkillMainShipData::dataLoaded;
std::unique_ptr<SkillTinyShipData> SkillTinyShipData::dataLoaded;

void BaseSkillData::Describe(Fields& f) { f("Description", description, kChild)("KeyLocalize", keyLocalize, kChild); }

// This Describe hides the inherited one, so without the explicit base call the description and its
// key would not be read.
void SkillMainShipData::SkillRankA::Describe(Fields& f) {
  BaseSkillData::Describe(f);
  f("TimeCountDown", timeCountDown, kChild);
}

void SkillMainShipData::SkillRankS::Describe(Fields& f) {
  BaseSkillData::Describe(f);
  f("IncreaseDamage", increaseDamage, kChild)("IncreaseHealth", increaseHealth, kChild);
  f("DecreaseAbilities", decreaseAbilities, kChild)("RestoreHealth", restoreHealth, kChild);
}

// SkillRankB adds no Describe, so its entries go through the inherited one and carry only the text
// fields.
void SkillMainShipData::Describe(Fields& f) {
  f("B_Skills/SkillRankB", B_Skills)("A_Skills/SkillRankA", A_Skills)("S_Skills/SkillRankS", S_Skills);
}

SkillMainShipData& SkillMainShipData::getData() { return CachedDocument(dataLoaded, kMainSkills); }

void SkillTinyShipData::SkillTinyRankB::Describe(Fields& f) {
  BaseSkillData::Describe(f);
  f("TimeCountDown", timeCountDown, kChild);
}

void SkillTinyShipData::SkillTinyRankA::Describe(Fields& f) {
  BaseSkillData::Describe(f);
  f("IncreaseDamage", increaseDamage, kChild)("DecreaseTimeAbilities", decreaseTimeAbilities, kChild);
}

// The element names match those of the main ships' document, although the record types here are
// called SkillTinyRankB and SkillTinyRankA.
void SkillTinyShipData::Describe(Fields& f) { f("B_Skills/SkillRankB", B_Skills)("A_Skills/SkillRankA", A_Skills); }

SkillTinyShipData& SkillTinyShipData::getData() { return CachedDocument(dataLoaded, kTinySkills); }

}  // namespace sw
