// A dialog written as content: widgets load by their field names, a button names an action, references bind.
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/content/event.hpp"
#include "platform/content/registry.hpp"
#include "platform/content/templates.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/input_field.hpp"
#include "platform/ui/layout_group.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/widget_probe.hpp"
#include "ui_fixture.hpp"

namespace sw {

// Counts the closes that the dialog's button asks for.
class DialogCloser : public Component {
 public:
  void Close() { ++closes; }
  int closes = 0;
};
// Registers the type so that the DialogCloser element in the markup below can create one.
SW_COMPONENT(DialogCloser);
// Publishes the method under the name that onClick="Close" refers to.
SW_ACTION(DialogCloser, Close);

namespace {

// Both rows have a sizeDelta width of 0 and get their real width from the column: stretchWidth
// over 600 pixels with no side padding gives 600. textComponent holds the name of the child
// object, and loading has to turn it into a reference to that child's Text component.
constexpr const char* kDialog = R"(<object name="Dialog">
  <RectTransform/>
  <Canvas/>
  <object name="Buttons">
    <RectTransform sizeDelta="600 400"/>
    <VerticalLayoutGroup spacing="20" stretchWidth="true">
      <padding top="10"/>
    </VerticalLayoutGroup>
    <object name="Ok">
      <RectTransform sizeDelta="0 120"/>
      <Image color="#ffe98a" type="sliced"/>
      <Button onClick="Close"/>
      <DialogCloser/>
      <object name="Label">
        <RectTransform anchorMin="0 0" anchorMax="1 1" sizeDelta="0 0"/>
        <Text text="OK" font="bold" fontSize="48" alignment="middleCentre"/>
      </object>
    </object>
    <object name="Name">
      <RectTransform sizeDelta="0 120"/>
      <Image/>
      <InputField textComponent="Text" characterLimit="12"/>
      <object name="Text"><RectTransform/><Text/></object>
    </object>
  </object>
</object>)";

using test::UiTest;

TEST_F(UiTest, DialogFromContentLaysOutAndItsButtonCallsTheNamedAction) {
  // The process id keeps test processes that run at the same time out of each other's folder.
  auto folder = std::filesystem::temp_directory_path() / ("ui_content_" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder / "Ui");
  // The stream is a temporary, so it is flushed and closed at the end of this statement, before
  // LoadFolder reads the file.
  std::ofstream(folder / "Ui" / "Dialog.xml") << kDialog;
  Templates::LoadFolder(folder.string());
  // A template is named by its path below the loaded folder, without the extension.
  Object& dialog = Template("Ui/Dialog").Instantiate();
  std::filesystem::remove_all(folder);

  Object* ok = FindWidget("Dialog/Buttons/Ok");
  // Asserts rather than expects, because the lines below dereference the pointer.
  ASSERT_NE(ok, nullptr);
  EXPECT_EQ(ok->Require<ui::Image>().type, ImageType::Sliced);
  EXPECT_EQ(ok->transform().Find("Label")->object().Require<Text>().alignment, ChildAlignment::MiddleCentre);
  auto& field = dialog.transform().Find("Buttons/Name")->object().Require<InputField>();
  // Comparing addresses shows that the reference leads to this instance's own child, not merely to
  // some Text.
  EXPECT_EQ(field.textComponent.get(), &dialog.transform().Find("Buttons/Name/Text")->object().Require<Text>());
  EXPECT_EQ(field.characterLimit, 12);

  Tappability t = IsTappable(*ok);
  ASSERT_TRUE(t.tappable) << t.reason;
  // The column is centred on the canvas; the button is its first row, 10 pixels below its top, full width.
  EXPECT_EQ(t.screen, Screen({540, 960 + 200 - 10 - 60}));
  Input::InjectTap(t.screen);
  Frames(3);
  // Exactly one: a lost tap would give 0, an action bound twice would give 2.
  EXPECT_EQ(ok->Require<DialogCloser>().closes, 1);
}

}  // namespace
}  // namespace sw
