// Toggles in a group, and typing into an input field.
#include "platform/ui/input_field.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/toggle.hpp"
#include "ui_fixture.hpp"

namespace sw {
namespace {

using test::UiTest;

TEST_F(UiTest, ToggleGroupKeepsExactlyOneOn) {
  auto& group = canvas->Add<ToggleGroup>();
  std::vector<Toggle*> tabs;
  std::vector<Graphic*> checks;
  int changes = 0;
  // The tabs span 0 to 280, 300 to 580 and 600 to 880 across, so x = 450 hits the second and x =
  // 750 the third.
  for (int i = 0; i < 3; ++i) {
    auto& rt = Widget("Tab", *canvas, {i * 300.f, 0, 280, 120});
    rt.object().Add<ui::Image>();
    checks.push_back(&Panel("Check", rt.object(), {0, 0, 40, 40}));
    // The check lies over the tab's own image, so it must let touches through to the toggle
    // beneath.
    checks.back()->raycastTarget = false;
    Toggle& t = rt.object().Add<Toggle>();
    t.graphic = *checks.back();
    t.group = group;
    // One counter serves all three toggles, so a switch from one tab to another adds two.
    t.onValueChanged.AddListener(*canvas, [&] { ++changes; });
    tabs.push_back(&t);
  }
  Tap({450, 60});
  EXPECT_TRUE(tabs[1]->isOn);
  EXPECT_TRUE(checks[1]->enabled());
  EXPECT_FALSE(checks[0]->enabled());
  Tap({750, 60});
  EXPECT_EQ((std::vector<bool>{tabs[0]->isOn, tabs[1]->isOn, tabs[2]->isOn}), (std::vector<bool>{false, false, true}));
  EXPECT_EQ(changes, 3);  // on, then on and off
  Tap({750, 60});         // the last one on stays on
  EXPECT_TRUE(tabs[2]->isOn);
  group.allowSwitchOff = true;
  Tap({750, 60});
  // With switching off allowed, the same tap that did nothing before now leaves the group with no
  // active toggle.
  EXPECT_EQ(group.active(), nullptr);
}

TEST_F(UiTest, InputFieldFiltersTypedTextToItsTypeAndLimitUntilEnter) {
  auto& box = Widget("Name", *canvas, {100, 100, 600, 120});
  box.object().Add<ui::Image>();
  Text& shown = Widget("Text", box.object(), {0, 0, 600, 120}).object().Add<Text>();
  Text& hint = Widget("Hint", box.object(), {0, 0, 600, 120}).object().Add<Text>();
  auto& field = box.object().Add<InputField>();
  field.textComponent = shown;
  field.placeholder = hint;
  field.characterLimit = 5;
  field.contentType = ContentType::IntegerNumber;
  int ended = 0;
  field.onEndEdit.AddListener(*canvas, [&] { ++ended; });
  // Feeds the text first and then, if a key is given, its press and release, reusing the same
  // event with another kind. Passing an empty string therefore sends just the key as far as the
  // field's content is concerned. The frames afterwards let the field take the input before
  // anything is checked.
  auto type = [](const char* text, Key key = Key::None) {
    InputEvent e;
    e.kind = InputEvent::Kind::Text, e.text = text;
    Input::Feed(e);
    if (key != Key::None) {
      e.kind = InputEvent::Kind::KeyDown, e.key = key;
      Input::Feed(e);
      e.kind = InputEvent::Kind::KeyUp;
      Input::Feed(e);
    }
    Frames(2);
  };
  type("12");  // not editing yet
  EXPECT_EQ(field.text, "");
  EXPECT_TRUE(hint.enabled());
  Tap({300, 160});
  EXPECT_TRUE(field.editing());
  // The leading minus, the 4 and the 5 are kept; the letter and the second minus, which is not at
  // the start, are dropped.
  type("-4a5-");
  EXPECT_EQ(field.text, "-45");
  EXPECT_FALSE(hint.enabled());
  EXPECT_EQ(shown.text.substr(0, 3), "-45");  // and a blinking caret
  // Three of the five places are taken, so 6 and 7 fit while 8 and 9 are dropped.
  type("6789");
  EXPECT_EQ(field.text, "-4567");  // five characters
  type("", Key::Backspace);
  EXPECT_EQ(field.text, "-456");
  type("", Key::Enter);
  EXPECT_FALSE(field.editing());
  EXPECT_EQ(ended, 1);
  // The whole string can be compared now, since the caret goes when editing ends.
  EXPECT_EQ(shown.text, "-456");

  field.contentType = ContentType::Password;
  field.characterLimit = 3;
  // Set from code, the text is cut to the limit as typed text is, but this does not count as an
  // end of editing: the counter is still 1 until the tap below.
  field.SetText("<b>é");  // a limit counts characters, and tags stay text
  EXPECT_EQ(field.text, "<b>");
  EXPECT_EQ(shown.text, "***");
  EXPECT_FALSE(shown.rich);
  Tap({300, 160});
  type("x");
  Tap({900, 900});  // tapping elsewhere ends the edit
  EXPECT_EQ(ended, 2);
}

}  // namespace
}  // namespace sw
