// Text entry.
#include "platform/ui/input_field.hpp"

#include <cmath>

#include "platform/content/registry.hpp"
#include "platform/core/time.hpp"
#include "platform/input/input.hpp"
#include "platform/render/scene/draw_fields.hpp"
#include "platform/ui/event_system.hpp"
#include "platform/ui/graphic.hpp"
#include "platform/ui/text.hpp"

namespace sw {

// Same order as the ContentType enumerators: ChoiceField is given names alone, so a name's
// position ties it to its value.
constexpr const char* const kContentTypes[] = {"standard", "integerNumber", "decimalNumber", "alphanumeric",
                                               "password"};
template <>
struct FieldTraits<ContentType> {
  static const FieldType& Type() { return detail::ChoiceField<ContentType>(kContentTypes); }
};

SW_COMPONENT(InputField);

namespace {

bool Continuation(unsigned char c) { return (c & 0xC0) == 0x80; }

int CodepointCount(std::string_view s) {
  int n = 0;
  for (unsigned char c : s) n += !Continuation(c);
  return n;
}

// The next codepoint of `s` from `i`, moving `i` past it; malformed bytes read as themselves.
char32_t Next(std::string_view s, size_t& i) {
  auto c = static_cast<unsigned char>(s[i++]);
  int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
  // The shift leaves the lead byte's payload bits: for the bytes C3 A9, C3 & 1F is 3, and 3 << 6 |
  // 29 gives E9 (all hex but the shift). The loop stops early at a cut-off sequence.
  char32_t cp = extra ? c & (0x3F >> extra) : c;
  for (; extra > 0 && i < s.size() && Continuation(static_cast<unsigned char>(s[i])); --extra)
    cp = (cp << 6) | (static_cast<unsigned char>(s[i++]) & 0x3F);
  return cp;
}

void PopCodepoint(std::string& s) {
  while (!s.empty() && Continuation(static_cast<unsigned char>(s.back()))) s.pop_back();
  // The loop has dropped the trailing bytes; this drops the lead byte, so a whole character goes
  // at once.
  if (!s.empty()) s.pop_back();
}

bool IsDigit(char32_t c) { return c >= '0' && c <= '9'; }

}  // namespace

void InputField::Describe(Fields& f) {
  DescribeSelectable(f);
  f("text", text)("textComponent", textComponent)("placeholder", placeholder, kOptional)(
      "characterLimit", characterLimit)("contentType", contentType)("onValueChanged", onValueChanged, kOptional)(
      "onEndEdit", onEndEdit, kOptional);
}

bool InputField::Accepts(char32_t c) const {
  // Control characters are refused for every content type, so a typed newline or tab never enters
  // the text.
  if (c < 0x20 || c == 0x7F) return false;
  switch (contentType) {
    case ContentType::IntegerNumber:
      return IsDigit(c) || (c == '-' && text.empty());
    case ContentType::DecimalNumber:
      return IsDigit(c) || (c == '-' && text.empty()) || (c == '.' && text.find('.') == std::string::npos);
    case ContentType::Alphanumeric:
      return IsDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    case ContentType::Standard:
    case ContentType::Password:
      return true;
  }
  return true;
}

bool InputField::Type(std::string_view typed) {
  bool changed = false;
  for (size_t i = 0; i < typed.size();) {
    size_t start = i;
    char32_t c = Next(typed, i);
    // Checked against the growing text before each character: with a limit of 3, typing "abcde"
    // into an empty standard field leaves "abc".
    if (characterLimit > 0 && CodepointCount(text) >= characterLimit) break;
    // The filter also sees the text so far: in an empty whole-number field "1-2" becomes "12", as
    // a minus is only taken first.
    if (!Accepts(c)) continue;
    text.append(typed.substr(start, i - start));
    changed = true;
  }
  return changed;
}

void InputField::SetText(std::string_view value) {
  std::string old = std::move(text);
  text.clear();
  Type(value);
  Show();
  // Listeners run after the display is updated, and only if the filtered result differs from the
  // old text.
  if (text != old) onValueChanged.Invoke();
}

void InputField::BeginEdit() {
  if (!IsInteractable()) return;
  editing_ = true;
  EventSystem::SetSelected(this);
  Show();
}

void InputField::OnPointerClick(const PointerEvent&) { BeginEdit(); }

void InputField::OnDeselect() {
  // Makes onEndEdit fire once per edit, however often deselection is reported.
  if (!editing_) return;
  editing_ = false;
  Show();
  onEndEdit.Invoke();
}

void InputField::OnEnable() { Show(); }

void InputField::OnDisable() {
  Selectable::OnDisable();
  if (EventSystem::selected() == this) EventSystem::SetSelected(nullptr);
}

void InputField::OnFrame() {
  if (!editing_) return;
  if (EventSystem::selected() != this) return OnDeselect();
  bool changed = Type(Input::typedText());
  if (Input::GetKeyDown(Key::Backspace) && !text.empty()) PopCodepoint(text), changed = true;
  if (changed) onValueChanged.Invoke();
  // Clearing the selection calls OnDeselect, which redraws without the caret and raises onEndEdit,
  // so Show is not needed here.
  if (Input::GetKeyDown(Key::Enter)) return EventSystem::SetSelected(nullptr);
  Show();
}

void InputField::Show() {
  if (Graphic* p = placeholder.get()) p->SetEnabled(text.empty());
  Text* t = textComponent.get();
  if (!t) return;
  t->rich = false;  // what the player types is shown as typed, never read as tags
  t->text = contentType == ContentType::Password ? std::string(CodepointCount(text), '*') : text;
  // With 0.5 seconds for each half, a time of 3.2 leaves 0.2 and shows the caret, while 3.7 leaves
  // 0.7 and hides it.
  bool caretOn = editing_ && std::fmod(Time::unscaledTime(), 2 * kCaretBlinkSeconds) < kCaretBlinkSeconds;
  if (caretOn) t->text += '|';
}

}  // namespace sw
