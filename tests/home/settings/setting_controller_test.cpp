// The settings panel: volumes kept when it closes, the steering switch, and the graphics levels with their
// marks, analytics event and render width.
#include "home/settings/setting_controller.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "../../foundation/state/engine_fixture.hpp"
#include "foundation/state/static_variable.hpp"
#include "platform/engine.hpp"
#include "platform/services/analytics.hpp"

namespace sw {
namespace {

// Drives a SettingController on a small panel built by hand and checks what it leaves in the
// preferences, the scene, the analytics file and the device's render size. The fixture wires the
// sliders, knob, pictures and level marks while the panel is off. Each test then calls Open, acts
// on the controller and, where saving or reloading matters, calls Close and Open again. Stored
// values a test needs must be set before Open, since opening is when the panel shows them.
class Settings : public test::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    Analytics::Shared().UseDataFolder(dir.string());
    device.SetRenderSize({1080, 1920});
    panel = &World::Get().Create("Settings", nullptr);
    panel->SetActive(false);
    settings = &panel->Add<SettingController>();
    for (Ref<Slider>* s : {&settings->masterSlider, &settings->musicSlider, &settings->SFXSlider}) {
      Slider& slider = Make("Slider", *panel).Add<Slider>();
      slider.minValue = -80, slider.maxValue = 20;
      *s = Ref<Slider>(slider);
    }
    settings->handleSwitchControl = Ref<Transform>(Make("Knob", *panel).transform());
    settings->imgControlType1 = Ref<ui::Image>(Make("Follow", *panel).Add<ui::Image>());
    settings->imgControlType2 = Ref<ui::Image>(Make("Drag", *panel).Add<ui::Image>());
    settings->spriteControlType1 = {SpriteName("home/guide/control_follow_on"),
                                    SpriteName("home/guide/control_follow_off")};
    settings->spriteControlType2 = {SpriteName("home/guide/control_drag_on"),
                                    SpriteName("home/guide/control_drag_off")};
    Object& bar = Make("QualityBar", *panel);
    // Level i here is quality i + 1 to the controller. Each level holds its plate first and its
    // mark second, and the marks start hidden, so one that shows was switched on by the
    // controller.
    for (int i = 0; i < 3; ++i) {
      Object& level = Make("Level", bar);
      Make("Plate", level);
      marks.push_back(&Make("Mark", level, false));
    }
    settings->QualityBar = Ref<Transform>(bar.transform());
  }
  // The steering mode is a static that outlives the world, so it goes back to 0 here; otherwise a
  // test ending on mode 1 would leak it into the next.
  void TearDown() override {
    panel->Destroy();
    World::Get().Frame();
    StaticVariable::TouchControlType = 0;
    EngineFixture::TearDown();
  }
  Object& Make(const std::string& name, Object& parent, bool active = true) {
    Object& o = World::Get().Create(name, &parent.transform());
    o.Add<RectTransform>();
    o.SetActive(active);
    return o;
  }
  void Open() {
    panel->SetActive(true);
    World::Get().Frame();
  }
  void Close() { panel->SetActive(false); }
  // Returns the quality level, from 1 to 3, whose mark shows, -1 when none does and 99 when
  // several do. With marks 1 and 3 both on, shown goes from 1 to 99, which equals no level and
  // fails the check.
  int markShown() const {
    int shown = -1;
    for (int i = 0; i < 3; ++i)
      if (marks[static_cast<size_t>(i)]->activeSelf()) shown = shown == -1 ? i + 1 : 99;
    return shown;
  }
  // Counts how often the event's name occurs in the analytics file's text. A file not yet written
  // reads as empty text and gives 0.
  int graphicEvents() {
    std::ifstream in(dir / Analytics::kFileName);
    std::stringstream s;
    s << in.rdbuf();
    std::string text = s.str();
    int n = 0;
    for (size_t at = text.find("action_graphic"); at != std::string::npos; at = text.find("action_graphic", at + 1))
      ++n;
    return n;
  }
  Vec2 knob() const { return settings->handleSwitchControl->object().Require<RectTransform>().anchoredPosition; }

  Object* panel = nullptr;
  SettingController* settings = nullptr;
  std::vector<Object*> marks;
};

TEST_F(Settings, VolumesAreKeptWhenThePanelClosesAndShownWhenItOpens) {
  Open();
  EXPECT_EQ(settings->musicSlider->value, 0) << "absent volumes read 0";
  settings->musicSlider->SetValue(-35);
  settings->SFXSlider->SetValue(12);
  EXPECT_FALSE(prefs.HasKey("musicvolume")) << "volumes are saved only on closing";
  Close();
  EXPECT_FLOAT_EQ(prefs.GetFloat("musicvolume"), -35);
  EXPECT_FLOAT_EQ(prefs.GetFloat("sfxvolume"), 12);
  EXPECT_FLOAT_EQ(prefs.GetFloat("mastervolume"), 0);
  // Moved while the panel is closed, so the 5 is never saved; reopening has to bring back -35 from
  // the preferences rather than keep what the slider last held.
  settings->musicSlider->SetValue(5);
  Open();
  EXPECT_FLOAT_EQ(settings->musicSlider->value, -35);
}

TEST_F(Settings, TheSteeringSwitchMovesItsKnobAndPictures) {
  Open();
  EXPECT_EQ(knob(), (Vec2{-36, 0})) << "no stored mode opens on mode 0";
  EXPECT_EQ(settings->imgControlType1->sprite, SpriteName("home/guide/control_follow_on"));
  EXPECT_EQ(settings->imgControlType2->sprite, SpriteName("home/guide/control_drag_off"));
  settings->SwitchControlClick();
  EXPECT_EQ(prefs.GetInt("controltype"), 1);
  EXPECT_EQ(StaticVariable::TouchControlType, 1);
  EXPECT_EQ(knob(), (Vec2{36, 0}));
  EXPECT_EQ(settings->imgControlType1->sprite, SpriteName("home/guide/control_follow_off"));
  EXPECT_EQ(settings->imgControlType2->sprite, SpriteName("home/guide/control_drag_on"));
  settings->SwitchControl(7);
  EXPECT_EQ(prefs.GetInt("controltype"), 1) << "an unknown mode changes nothing";
  Close();
  // Clearing the static leaves the stored preference as the only source for the 1 expected after
  // reopening.
  StaticVariable::TouchControlType = 0;
  Open();
  EXPECT_EQ(StaticVariable::TouchControlType, 1);
  EXPECT_EQ(knob(), (Vec2{36, 0}));
}

TEST_F(Settings, QualityLevelsMarkLogAndOnlyLowerTheWidthBelowPerfect) {
  prefs.SetInt("QualityGraphic", 2);
  Open();
  EXPECT_EQ(markShown(), 2);
  settings->ChangeQualityGraphics(2);
  EXPECT_EQ(graphicEvents(), 0) << "the stored level does nothing";
  EXPECT_EQ(device.renderSize().x, 1080);
  settings->ChangeQualityGraphics(1);
  EXPECT_EQ(markShown(), 1);
  EXPECT_EQ(prefs.GetInt("QualityGraphic"), 1);
  // Both sides are halved from 1080 by 1920, so the picture keeps its shape.
  EXPECT_EQ(device.renderSize(), (Vec2{540, 960}));
  settings->ChangeQualityGraphics(2);
  EXPECT_EQ(device.renderSize().x, 540) << "good never raises the width";
  settings->ChangeQualityGraphics(3);
  EXPECT_EQ(device.renderSize(), (Vec2{1080, 1920}));
  EXPECT_EQ(markShown(), 3);
  // Three changes were made, to 1, 2 and 3; the first call, which chose the level already stored,
  // adds none.
  EXPECT_EQ(graphicEvents(), 3);
}

}  // namespace
}  // namespace sw
