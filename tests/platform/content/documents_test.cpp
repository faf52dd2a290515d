// Records through XML and JSON: every way a field can sit in a document, both directions, and bad input.
#include "platform/content/documents.hpp"

#include <gtest/gtest.h>

#include "platform/core/errors.hpp"

namespace sw {
namespace {

// Description and reward are attributes; kText puts complete in the element's own text, the 1
// between the Star1 tags.
struct Star {
  std::string description;
  int reward = 0;
  int complete = 0;
  void Describe(Fields& f) { f("description", description)("reward", reward)("complete", complete, kText); }
};

// Mixes the forms inside one element: kChild moves unlock into a child element, speed stays an
// attribute, a nested record is a child of its own, and a list of numbers is one attribute split
// at spaces.
struct Level {
  int unlock = 0;
  float speed = 1.5f;
  Star star1;
  std::vector<float> times;
  void Describe(Fields& f) { f("unlock", unlock, kChild)("speed", speed)("Star1", star1)("times", times); }
};

struct Skill {
  std::string text;
  float cooldown = 0;
  void Describe(Fields& f) { f("Description", text, kChild)("TimeCountDown", cooldown, kChild); }
};

struct Table {
  int id = 0;
  bool open = false;
  Vec2 origin;
  Color tint;
  std::vector<Level> levels;
  std::vector<Skill> skills;
  void Describe(Fields& f) {
    // Without a wrapper, a list of records is a run of level elements directly inside the table. A
    // slash in the name adds one, so the SkillRankA elements sit inside a single A_Skills.
    f("id", id)("open", open)("origin", origin)("tint", tint)("level", levels, kChild)("A_Skills/SkillRankA", skills);
  }
};

// The second level is left empty on purpose, to show that missing fields keep the defaults of the
// record.
constexpr const char* kDocument = R"(<?xml version="1.0"?>
<AllLevel id="7" open="true" origin="1.5 -2" tint="#ff8000">
  <level speed="0.25" times="1 2.5">
    <unlock>1</unlock>
    <Star1 description="Win" reward="300">1</Star1>
  </level>
  <level/>
  <A_Skills>
    <SkillRankA><Description>Shield</Description><TimeCountDown>12.5</TimeCountDown></SkillRankA>
  </A_Skills>
</AllLevel>)";

TEST(Documents, XmlReadsAttributesChildrenTextAndWrappedListsKeepingDefaults) {
  Table t;
  ReadXml(kDocument, t, "leveldata");
  EXPECT_EQ(t.id, 7);
  EXPECT_TRUE(t.open);
  EXPECT_EQ(t.origin, (Vec2{1.5f, -2}));
  // The green part of #ff8000 is hex 80, which is 128 of 255.
  EXPECT_FLOAT_EQ(t.tint.g, 128 / 255.f);
  ASSERT_EQ(t.levels.size(), 2u);
  EXPECT_EQ(t.levels[0].unlock, 1);
  EXPECT_FLOAT_EQ(t.levels[0].speed, 0.25f);
  EXPECT_EQ(t.levels[0].star1.description, "Win");
  EXPECT_EQ(t.levels[0].star1.reward, 300);
  EXPECT_EQ(t.levels[0].star1.complete, 1);
  EXPECT_EQ(t.levels[0].times, (std::vector<float>{1, 2.5f}));
  EXPECT_FLOAT_EQ(t.levels[1].speed, 1.5f);  // absent: the record's default
  ASSERT_EQ(t.skills.size(), 1u);
  EXPECT_EQ(t.skills[0].text, "Shield");
  EXPECT_FLOAT_EQ(t.skills[0].cooldown, 12.5f);
}

TEST(Documents, XmlAndJsonRoundTrip) {
  Table t;
  ReadXml(kDocument, t, "leveldata");
  // 0.1 has no exact float, so it tests that the written text is short and still reads back to the
  // same value.
  t.levels[1].speed = 0.1f;
  Table back;
  ReadXml(WriteXml(t, "AllLevel"), back, "saved");
  // The records define no comparison, so equality is judged by writing both out again.
  EXPECT_EQ(WriteXml(back, "AllLevel"), WriteXml(t, "AllLevel"));
  EXPECT_NE(WriteXml(t, "AllLevel").find("speed=\"0.1\""), std::string::npos);  // floats print short

  std::string json = WriteJson(t);
  Table fromJson;
  ReadJson(json, fromJson, "saved.json");
  EXPECT_EQ(WriteJson(fromJson), json);
  EXPECT_EQ(fromJson.levels[0].star1.reward, 300);
  // Fields keep the order Describe gives them; wire formats and saved texts rely on it.
  EXPECT_EQ(json.substr(0, 40), R"({"id":7,"open":true,"origin":"1.5 -2","t)");
}

TEST(Documents, BadInputNamesFileLineAndWhatWasExpected) {
  struct Case {
    const char* text;
    int line;
    const char* expected;
  };
  const Case cases[] = {
      {"<AllLevel id=\"7\">\n<level>\n</AllLevel>", 3, "malformed XML"},
      {"<AllLevel>\n\n<level speed=\"fast\"/></AllLevel>", 3, "expected a number"},
      {"<AllLevel id=\"1.5\"/>", 1, "expected a whole number"},
      {"<AllLevel open=\"maybe\"/>", 1, "true or false"},
      {"<AllLevel origin=\"1\"/>", 1, "two numbers"},
  };
  for (const Case& c : cases) {
    Table t;
    try {
      ReadXml(c.text, t, "levels.xml");
      // ADD_FAILURE lets the remaining cases run, where FAIL would end the test at the first one.
      ADD_FAILURE() << "accepted: " << c.text;
    } catch (const ContentError& e) {
      EXPECT_EQ(e.file(), "levels.xml");
      EXPECT_EQ(e.line(), c.line) << e.what();
      EXPECT_NE(std::string(e.what()).find(c.expected), std::string::npos) << e.what();
    }
  }
  Table t;
  // JSON gets the same treatment for a value of the wrong type and for text that breaks off.
  EXPECT_THROW(ReadJson("{\"id\": \"seven\"}", t, "x.json"), ContentError);
  EXPECT_THROW(ReadJson("{\"id\": 3,", t, "x.json"), ContentError);
}

}  // namespace
}  // namespace sw
