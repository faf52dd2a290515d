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
  struct SkillRankB : BaseSkillData {};
  struct SkillRankA : BaseSkillData {
    float timeCountDown = 0;  // seconds
    void Describe(Fields& f);
  };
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
  struct SkillTinyRankB : BaseSkillData {
    float timeCountDown = 0;  // seconds
    void Describe(Fields& f);
  };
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
