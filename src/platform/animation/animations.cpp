// Reading and checking clips and controllers, through the content layer's field reader.
#include "platform/animation/animations.hpp"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <pugixml.hpp>
#include <sstream>
#include <unordered_map>

#include "platform/animation/animatable_properties.hpp"
#include "platform/content/event.hpp"
#include "platform/content/xml_fields.hpp"
#include "platform/core/errors.hpp"

namespace sw {
namespace fs = std::filesystem;

namespace {

// Turns XML text into checked, shared records and keeps them in one library under lower-case
// names. A Reader parses the text and fills a record; CheckClip or CheckController then replaces
// names with pointers, indices and hashes, so that playing needs no lookups by text. A record
// enters the library after its check has passed, and a failed check throws instead. Controllers
// take their clips from the same library, so those clips must already be loaded.
constexpr std::string_view kControllerSuffix = ".controller.xml";
constexpr std::string_view kAnyState = "*";

// Keys are names passed through Lower. The records are const and shared, so a state or an animator
// that holds one keeps it alive even after another document takes its name.
struct Library {
  std::unordered_map<std::string, std::shared_ptr<const AnimationClip>> clips;
  std::unordered_map<std::string, std::shared_ptr<const AnimatorController>> controllers;
};

Library& Lib() {
  static Library lib;
  return lib;
}

std::string Lower(std::string_view s) {
  std::string out(s);
  // The cast to unsigned char is needed because tolower is undefined for negative values, which a
  // plain char can hold for bytes outside ASCII.
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// Animation documents hold no references.
class NoReferences : public FieldContext {
 public:
  void DeferReference(std::string_view, void*, bool (*)(void*, Object*)) override {}
  Object* MapObject(Object* o) override { return o; }
  Component* MapComponent(Component* c) override { return c; }
};

// One document being read: its text, tree and line numbers.
class Reader {
 public:
  // text_ is declared before lines_ and so is already filled when lines_ is built from it; keep
  // that order of members.
  Reader(std::string_view text, std::string_view file) : text_(text), lines_(text_), file_(file) {
    lines_.SetFile(file_);
    auto result = doc_.load_buffer(text_.data(), text_.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!result) {
      size_t at = std::min<size_t>(result.offset, text_.size());
      int line = 1 + static_cast<int>(std::count(text_.begin(), text_.begin() + at, '\n'));
      throw ContentError(file_, line, std::string("malformed XML: ") + result.description());
    }
  }

  pugi::xml_node Root(std::string_view name, std::initializer_list<std::string_view> children) {
    pugi::xml_node root = doc_.document_element();
    if (root.name() != name) Fail(root, "expected a <" + std::string(name) + "> element");
    // Direct children alone are checked, and comments or stray text are passed over because they
    // are not elements.
    for (auto c : root.children())
      if (c.type() == pugi::node_element &&
          std::find(children.begin(), children.end(), std::string_view(c.name())) == children.end())
        Fail(c, "unknown element <" + std::string(c.name()) + ">");
    return root;
  }

  // The document's record, read from its root element and named.
  template <class T>
  std::shared_ptr<T> Record(pugi::xml_node root, std::string_view name) {
    auto record = std::make_shared<T>();
    NoReferences ctx;
    ReadXmlFields({root.internal_object()}, record.get(), FieldTraits<T>::Type(), ctx, lines_);
    // The name and file are not among the fields that Describe lists, so they are filled in here.
    record->name = std::string(name);
    record->file = file_;
    return record;
  }

  // Gives each item of a list the line of its element.
  template <class T>
  void NumberLines(pugi::xml_node parent, const char* element, std::vector<T>& items) const {
    // Pairs the n-th element with the n-th item, which holds while the list is still in document
    // order. It must therefore run before anything sorts the list.
    size_t i = 0;
    for (auto c : parent.children(element))
      if (i < items.size()) items[i++].line = Line(c);
  }

  int Line(pugi::xml_node n) const { return lines_.LineOf({n.internal_object()}); }
  [[noreturn]] void Fail(pugi::xml_node n, const std::string& what) const { Fail(Line(n), what); }
  [[noreturn]] void Fail(int line, const std::string& what) const { throw ContentError(file_, line, what); }
  const std::string& file() const { return file_; }

 private:
  std::string text_;
  XmlLines lines_;
  std::string file_;
  pugi::xml_document doc_;
};

const AnimatableProperty& ResolveProperty(const Reader& r, int line, const std::string& key, int& channel) {
  const AnimatableProperty* p = AnimatableProperties::Resolve(key, channel);
  if (!p) r.Fail(line, "unknown property \"" + key + "\"");
  return *p;
}

// Binds each curve and step to its registered property and puts steps and events in time order.
// The first problem found throws, so a clip that gets through has a target and at least one key
// for every curve and step, which sampling relies on.
void CheckClip(const Reader& r, pugi::xml_node root, AnimationClip& clip) {
  r.NumberLines(root, "curve", clip.curves);
  r.NumberLines(root, "step", clip.steps);
  r.NumberLines(root, "event", clip.events);
  if (clip.length < 0) r.Fail(root, "a clip's length cannot be negative");
  for (auto& c : clip.curves) {
    c.target = &ResolveProperty(r, c.line, c.property, c.channel);
    if (c.target->kind == PropertyKind::Text || c.target->kind == PropertyKind::Switch)
      r.Fail(c.line, "\"" + c.property + "\" is a text or switch: key it with <step>");
    if (c.curve.empty()) r.Fail(c.line, "a curve needs keys");
  }
  for (auto& s : clip.steps) {
    int channel = 0;
    s.target = &ResolveProperty(r, s.line, s.property, channel);
    if (s.target->kind != PropertyKind::Text && s.target->kind != PropertyKind::Switch)
      r.Fail(s.line, "\"" + s.property + "\" is a number: key it with <curve>");
    if (s.keys.empty()) r.Fail(s.line, "a step needs keys");
    // ClipSteps::At searches by halves and needs sorted keys. The sort is stable, so of two keys
    // at the same time the one written later is the one in force.
    std::stable_sort(s.keys.begin(), s.keys.end(), [](auto& a, auto& b) { return a.time < b.time; });
    for (auto& k : s.keys) {
      // A text keeps its value as written; a switch is parsed once here into `on`, so sampling
      // compares no strings.
      if (s.target->kind != PropertyKind::Switch) continue;
      if (k.value == "true" || k.value == "1")
        k.on = true;
      else if (k.value != "false" && k.value != "0")
        r.Fail(s.line, "\"" + k.value + "\" is not true or false");
    }
  }
  for (auto& e : clip.events) {
    if (!ActionRegistry::Exists(e.action)) r.Fail(e.line, "unknown action \"" + e.action + "\"");
    // Both ends are allowed: with a length of 0.5, an event at 0.5 passes and one at 0.6 is
    // refused.
    if (e.time < 0 || e.time > clip.length) r.Fail(e.line, "an event's time lies outside its clip");
  }
  // Events at the same time keep their document order, which is the order they fire in within a
  // cycle.
  std::stable_sort(clip.events.begin(), clip.events.end(), [](auto& a, auto& b) { return a.time < b.time; });
}

// Looks beside the controller first, then from the top. For the folder "enemies/tank" and the clip
// "recoil" it tries "enemies/tank/recoil", then "recoil".
std::shared_ptr<const AnimationClip> FindClipFrom(std::string_view folder, const std::string& clip) {
  if (!folder.empty())
    if (auto c = Animations::FindClip(std::string(folder) + "/" + clip)) return c;
  return Animations::FindClip(clip);
}

// The words allowed depend on the parameter's type, and a trigger alone may leave the test empty.
// Whatever matches nothing falls out of the switch to Fail, which does not return.
ConditionTest TestOf(const Reader& r, int line, const ControllerParameter& p, const std::string& is) {
  switch (p.kind) {
    case ParameterType::Trigger:
      if (is.empty() || is == "set") return ConditionTest::Set;
      break;
    case ParameterType::Bool:
      if (is == "true") return ConditionTest::True;
      if (is == "false") return ConditionTest::False;
      break;
    case ParameterType::Float:
    case ParameterType::Int:
      if (is == "greater") return ConditionTest::Greater;
      if (is == "less") return ConditionTest::Less;
      if (is == "equals") return ConditionTest::Equals;
      if (is == "notEqual") return ConditionTest::NotEqual;
      break;
  }
  r.Fail(line, "\"" + is + "\" is not a test of the " + p.type + " \"" + p.name + "\"");
}

// Resolves in order of need: parameters and states get their hashes first, since the default
// state, the transitions and their conditions are then found by those hashes.
void CheckController(const Reader& r, pugi::xml_node root, AnimatorController& c) {
  r.NumberLines(root, "parameter", c.parameters);
  r.NumberLines(root, "state", c.states);
  r.NumberLines(root, "transition", c.transitions);
  static const std::pair<std::string_view, ParameterType> kTypes[] = {{"trigger", ParameterType::Trigger},
                                                                      {"bool", ParameterType::Bool},
                                                                      {"float", ParameterType::Float},
                                                                      {"int", ParameterType::Int}};
  for (auto& p : c.parameters) {
    auto type = std::find_if(std::begin(kTypes), std::end(kTypes), [&](auto& t) { return t.first == p.type; });
    if (type == std::end(kTypes)) r.Fail(p.line, "\"" + p.type + "\" is not trigger, bool, float or int");
    p.kind = type->second;
    p.hash = AnimationHash(p.name);
    // The pointer difference is this parameter's own index. If the lookup by hash lands on another
    // entry, two parameters share a hash and setting one by hash could not tell them apart.
    if (c.ParameterIndex(p.hash) != &p - c.parameters.data()) r.Fail(p.line, "a second parameter \"" + p.name + "\"");
  }
  if (c.states.empty()) r.Fail(root, "a controller needs a state");
  // "enemies/tank/tank" gives "enemies/tank"; a name without a slash gives an empty folder.
  std::string folder = c.name.substr(0, c.name.rfind('/') == std::string::npos ? 0 : c.name.rfind('/'));
  for (auto& s : c.states) {
    s.hash = AnimationHash(s.name);
    if (c.StateIndex(s.hash) != &s - c.states.data()) r.Fail(s.line, "a second state \"" + s.name + "\"");
    // A state may have no clip. Its motion then stays null and the animator has nothing to sample
    // or fire for it.
    if (!s.clip.empty()) {
      s.motion = FindClipFrom(folder, s.clip);
      if (!s.motion) r.Fail(s.line, "unknown clip \"" + s.clip + "\"");
    }
    // Either the state or its clip can ask for looping; neither can turn off the other's wish.
    s.loops = s.loop || (s.motion && s.motion->loop);
  }
  auto stateIndex = [&](const std::string& name, int line) {
    int i = c.StateIndex(AnimationHash(name));
    if (i < 0) r.Fail(line, "unknown state \"" + name + "\"");
    return i;
  };
  // Without a named default the first state is used, which exists because an empty list was
  // refused above.
  c.defaultIndex = c.defaultState.empty() ? 0 : stateIndex(c.defaultState, r.Line(root));
  // Walks the <transition> elements in step with the records, so that a bad condition can be
  // reported at the line of its own <when>. Both loops must advance once per record, and the lists
  // must still be in document order.
  auto transitionNode = root.children("transition").begin();
  for (auto& t : c.transitions) {
    t.fromIndex = t.from == kAnyState ? ControllerTransition::kAnyState : stateIndex(t.from, t.line);
    t.toIndex = stateIndex(t.to, t.line);
    // A negative exit time means there is none. With no condition either, the transition would
    // hold on the very first step.
    if (t.conditions.empty() && t.exitTime < 0) r.Fail(t.line, "a transition needs a condition or an exit time");
    auto when = transitionNode->children("when").begin();
    for (auto& k : t.conditions) {
      int line = r.Line(*when++);
      k.index = c.ParameterIndex(AnimationHash(k.parameter));
      if (k.index < 0) r.Fail(line, "unknown parameter \"" + k.parameter + "\"");
      k.test = TestOf(r, line, c.parameters[k.index], k.is);
      // Remembered for TakeTransition, which lets a transition from any state re-enter the current
      // state if it uses a trigger.
      t.usesTrigger = t.usesTrigger || k.test == ConditionTest::Set;
    }
    ++transitionNode;
  }
}

std::string ReadFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream buf;
  buf << in.rdbuf();
  return buf.str();
}

bool IsController(const fs::path& file) {
  std::string s = file.filename().string();
  // The size must be strictly larger, so that cutting off the suffix leaves a name.
  return s.size() > kControllerSuffix.size() && s.ends_with(kControllerSuffix);
}

template <class T>
void AddDocument(std::string_view name, std::string_view text, std::string_view file, std::string_view rootName,
                 std::initializer_list<std::string_view> children, void (*check)(const Reader&, pugi::xml_node, T&),
                 std::unordered_map<std::string, std::shared_ptr<const T>>& into) {
  Reader r(text, file);
  auto root = r.Root(rootName, children);
  auto record = r.Record<T>(root, name);
  check(r, root, *record);
  // Stored last, so a document that fails to read or check leaves the library as it was. A name
  // already present is replaced.
  into[Lower(name)] = std::move(record);
}

}  // namespace

void Animations::AddClip(std::string_view name, std::string_view text, std::string_view file) {
  AddDocument(name, text, file, "clip", {"curve", "step", "event"}, &CheckClip, Lib().clips);
}

void Animations::AddController(std::string_view name, std::string_view text, std::string_view file) {
  AddDocument(name, text, file, "controller", {"parameter", "state", "transition"}, &CheckController,
              Lib().controllers);
}

void Animations::LoadFolder(const std::string& folder) {
  fs::path root(folder);
  if (!fs::exists(root)) return;
  std::vector<fs::path> files;
  for (auto& e : fs::recursive_directory_iterator(root))
    if (e.is_regular_file() && e.path().extension() == ".xml") files.push_back(e.path());
  // Directory iteration has no set order. Sorting makes the load order, and with it the first
  // error reported, the same on each run.
  std::sort(files.begin(), files.end());
  // Two passes over the same list: clips first, because checking a controller looks up the clips
  // its states name.
  for (bool controllers : {false, true})
    for (auto& file : files) {
      if (IsController(file) != controllers) continue;
      std::string shown = fs::relative(file, root.parent_path()).generic_string();
      std::string name = fs::relative(file, root).generic_string();
      // Cuts the whole ending: "enemies/tank/tank.controller.xml" becomes "enemies/tank/tank", and
      // "enemies/tank/recoil.xml" becomes "enemies/tank/recoil".
      name.resize(name.size() - (controllers ? kControllerSuffix.size() : file.extension().string().size()));
      std::string text = ReadFile(file);
      if (controllers)
        AddController(name, text, shown);
      else
        AddClip(name, text, shown);
    }
}

std::shared_ptr<const AnimationClip> Animations::FindClip(std::string_view name) {
  auto it = Lib().clips.find(Lower(name));
  return it == Lib().clips.end() ? nullptr : it->second;
}

std::shared_ptr<const AnimatorController> Animations::FindController(std::string_view name) {
  auto it = Lib().controllers.find(Lower(name));
  return it == Lib().controllers.end() ? nullptr : it->second;
}

}  // namespace sw
