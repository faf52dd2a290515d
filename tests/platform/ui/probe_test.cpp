// What play scripts learn before tapping: a widget's centre on screen, and why a touch there would miss it.
#include "platform/ui/button.hpp"
#include "platform/ui/canvas_group.hpp"
#include "platform/ui/widget_probe.hpp"
#include "ui_fixture.hpp"

namespace sw {
namespace {

using test::UiTest;

TEST_F(UiTest, OnlyAVisibleUncoveredInteractableWidgetIsTappable) {
  Object& menu = Widget("Menu", *canvas, {0, 0, 1080, 1920}).object();
  auto& play = Panel("Play", menu, {340, 800, 400, 160}).object().Add<Button>();
  int clicks = 0;
  play.onClick.AddListener(*canvas, [&] { ++clicks; });
  Object* found = FindWidget("Canvas/Menu/Play");
  ASSERT_EQ(found, &play.object());
  EXPECT_EQ(FindWidget("Canvas/Menu/Quit"), nullptr);

  Tappability t = IsTappable(*found);
  EXPECT_TRUE(t.tappable) << t.reason;
  EXPECT_EQ(t.screen, Screen({540, 880}));
  EXPECT_EQ(EventSystem::CanvasToScreen({540, 880}), t.screen);
  Input::InjectTap(t.screen);
  Frames(3);
  EXPECT_EQ(clicks, 1);

  Object& cover = Panel("Cover", *canvas, {0, 850, 1080, 40}).object();
  struct Case {
    const char* reason;
    std::function<void()> make, undo;
  } cases[] = {
      {"is covered by Canvas/Cover", [] {}, [&] { cover.SetActive(false); }},
      {"is hidden (inactive)", [&] { menu.SetActive(false); }, [&] { menu.SetActive(true); }},
      {"is hidden (faded out)", [&] { menu.Add<CanvasGroup>().alpha = 0; },
       [&] { menu.Get<CanvasGroup>()->alpha = 1; }},
      {"is not interactable", [&] { menu.Get<CanvasGroup>()->interactable = false; },
       [&] { menu.Get<CanvasGroup>()->interactable = true; }},
      {"is not interactable (its group lets touches through)", [&] { menu.Get<CanvasGroup>()->blocksRaycasts = false; },
       [&] { menu.Get<CanvasGroup>()->blocksRaycasts = true; }},
      {"is not interactable (input is off)", [&] { canvas->Get<Canvas>()->receivesInput = false; },
       [&] { canvas->Get<Canvas>()->receivesInput = true; }},
      {"is outside the view",
       [&] {
         play.Require<RectTransform>().SetAnchoredPosition({2000, 800});
       },
       [&] {
         play.Require<RectTransform>().SetAnchoredPosition({340, 800});
       }},
  };
  for (const Case& c : cases) {
    c.make();
    t = IsTappable(play.object());
    EXPECT_FALSE(t.tappable) << c.reason;
    EXPECT_EQ(t.reason, c.reason);
    c.undo();
  }
  t = IsTappable(play.object());
  EXPECT_TRUE(t.tappable) << t.reason;
}

}  // namespace
}  // namespace sw
