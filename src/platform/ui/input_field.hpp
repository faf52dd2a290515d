// A line of text the player types into: tapped to edit, typed text filtered by its content type and length
// limit, a blinking caret while editing, a placeholder while empty; Enter or a tap elsewhere ends the edit.
#pragma once

#include <cstdint>
#include <string>

#include "platform/content/event.hpp"
#include "platform/ui/selectable.hpp"

namespace sw {

class Text;

// What the field accepts: anything, whole or decimal numbers, letters and digits, or anything shown as stars.
enum class ContentType : uint8_t { Standard, IntegerNumber, DecimalNumber, Alphanumeric, Password };

class InputField : public Selectable {
 public:
  static constexpr double kCaretBlinkSeconds = 0.5;  // on, then off, for this long each

  std::string text;
  // Shows the text as typed (stars for a password).
  Ref<Text> textComponent;
  // Shown while the text is empty.
  Ref<Graphic> placeholder;
  int characterLimit = 0;  // characters, not bytes; 0 for none
  ContentType contentType = ContentType::Standard;
  Event onValueChanged;
  Event onEndEdit;

  void Describe(Fields& f) override;
  bool editing() const { return editing_; }
  // Sets the text, cut to the limit and filtered, as typing it would.
  void SetText(std::string_view value);
  void BeginEdit();

  void OnPointerClick(const PointerEvent&) override;
  void OnDeselect() override;

 protected:
  void OnEnable() override;
  void OnFrame() override;
  void OnDisable() override;

 private:
  // Appends what fits and passes the filter; returns whether anything changed.
  bool Type(std::string_view typed);
  bool Accepts(char32_t c) const;
  void Show();
  bool editing_ = false;
};

}  // namespace sw
