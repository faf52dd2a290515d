// The rank skills of the ships: their descriptions and numbers, one document for main ships, one for tiny ships.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace sw {

class Fields;

// What every skill entry has: a default description and its localisation key.
struct BaseSkillData {
  std::string description;
  std::string keyLocalize;
  void Describe(Fields& f);
};

// The main ships' skills, "MainShip/MainshipSkills" (root "SkillMainShip"); a ship's skill indices point here.
struct SkillMainShipData {
  // The weapon's rank-B addition, one per ship.
  struct SkillRankB : BaseSkillData {};
  // The rank-A active skill, by kind: 0 missiles, 1 laser.
  struct SkillRankA : BaseSkillData {
    float timeCountDown = 0;  // seconds
    void Describe(Fields& f);
  };
  // The rank-S passive, by kind: 0 damage, 1 health, 2 shorter skill waits, 3 health restored.
  struct SkillRankS : BaseSkillData {
    float increaseDamage = 0, increaseHealth = 0, decreaseAbilities = 0, restoreHealth = 0;
    void Describe(Fields& f);
  };

  std::vector<SkillRankB> B_Skills;
  std::vector<SkillRankA> A_Skills;
  std::vector<SkillRankS> S_Skills;
  void Describe(Fields& f);

  static std::unique_ptr<SkillMainShipData> dataLoaded;
  // The document, parsed on first use and kept.
  static SkillMainShipData& getData();
};

// The tiny ships' skills, "TiniShip/TinyshipSkills" (root "SkillTinyShip").
struct SkillTinyShipData {
  // The rank-B active skill, one per tiny ship.
  struct SkillTinyRankB : BaseSkillData {
    float timeCountDown = 0;  // seconds
    void Describe(Fields& f);
  };
  // The rank-A passive, by kind: 0 damage, 1 a factor on the rank-B wait.
  struct SkillTinyRankA : BaseSkillData {
    float increaseDamage = 0, decreaseTimeAbilities = 0;
    void Describe(Fields& f);
  };

  std::vector<SkillTinyRankB> B_Skills;
  std::vector<SkillTinyRankA> A_Skills;
  void Describe(Fields& f);

  static std::unique_ptr<SkillTinyShipData> dataLoaded;
  static SkillTinyShipData& getData();
};

}  // namespace sw
