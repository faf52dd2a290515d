// Templates and scenes: reading their documents, building objects from them, extending bases, binding
// references once a hierarchy is complete, and switching scenes.
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <pugixml.hpp>
#include <sstream>

#include "platform/content/clone.hpp"
#include "platform/content/registry.hpp"
#include "platform/content/scenes.hpp"
#include "platform/content/templates.hpp"
#include "platform/content/xml_fields.hpp"
#include "platform/core/component.hpp"
#include "platform/core/errors.hpp"
#include "platform/core/layers.hpp"
#include "platform/core/world.hpp"

namespace sw {
namespace {

namespace fs = std::filesystem;

constexpr int kMaxBaseDepth = 16;
constexpr size_t kObjectsPerLoadFrame = 256;  // objects an asynchronous scene load builds in one frame

// Folds case byte by byte, for the keys of the library maps. The cast to unsigned char matters:
// tolower is undefined for negative values, which a plain char can hold in UTF-8 text.
std::string Lower(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

XmlElement Wrap(pugi::xml_node n) { return {n.internal_object()}; }

// One parsed document, kept for the life of the process so templates can be built on demand.
struct Document {
  std::string path;  // as shown in messages: relative to the assets folder
  std::string text;
  pugi::xml_document doc;
  std::unique_ptr<XmlLines> lines;
};

// Reads and parses one file, or throws ContentError with the line of the fault. Paths in messages
// start at the root's own folder: with root "assets/scenes", the file "assets/scenes/a.xml" is
// shown as "scenes/a.xml".
std::unique_ptr<Document> ParseFile(const fs::path& file, const fs::path& root) {
  auto d = std::make_unique<Document>();
  d->path = fs::relative(file, root.parent_path()).generic_string();
  // Binary mode keeps the bytes as they are in the file, so the parser's offset can be used to
  // count lines.
  std::ifstream in(file, std::ios::binary);
  std::stringstream buf;
  buf << in.rdbuf();
  d->text = buf.str();
  auto result = d->doc.load_buffer(d->text.data(), d->text.size(), pugi::parse_default, pugi::encoding_utf8);
  if (!result) {
    int line = 1 + static_cast<int>(std::count(
                       d->text.begin(), d->text.begin() + std::min<size_t>(result.offset, d->text.size()), '\n'));
    throw ContentError(d->path, line, std::string("malformed XML: ") + result.description());
  }
  d->lines = std::make_unique<XmlLines>(d->text);
  d->lines->SetFile(d->path);
  return d;
}

// One template known by name. `doc` and `node` point into a document the library owns, and
// `prototype` stays empty until Templates::Prototype first builds it.
struct TemplateEntry {
  std::string name;  // as written, "Enemies/Wasp"
  Document* doc;
  pugi::xml_node node;
  Ref<Object> prototype;
  bool building = false;
};

struct Library {
  // Held by pointer, so a Document keeps its address when the vector grows; template entries rely
  // on that.
  std::vector<std::unique_ptr<Document>> documents;
  std::map<std::string, TemplateEntry> templates;  // by lower-case name
  std::map<std::string, fs::path> scenes;          // by lower-case name
  std::map<std::string, int> buildIndex;           // by lower-case name: the scene's line in the build list
  fs::path sceneRoot;
  Scene* prototypes = nullptr;
  // The name reported until the first scene is activated.
  std::string activeScene = "Untitled";
};

Library& Lib() {
  static Library lib;
  return lib;
}

// Finds the owner of an element by comparing document roots. It searches only the library's list,
// so a scene's document must be in that list while its elements are built; see Step.
Document& DocumentOf(pugi::xml_node n) {
  for (auto& d : Lib().documents)
    if (n.root() == d->doc) return *d;
  throw EngineError("element outside any loaded document");
}

[[noreturn]] void Fail(pugi::xml_node n, const std::string& what) {
  Document& d = DocumentOf(n);
  throw ContentError(d.path, d.lines->LineOf(Wrap(n)), what);
}

// Every field name a component describes, for reporting unknown attributes and elements.
class NameCollector : public Fields {
 public:
  std::vector<std::string> names;

 protected:
  void Visit(std::string_view name, void*, const FieldType&, unsigned) override {
    // Only the part before a slash counts: a field described as "a/b" is known here as "a".
    size_t slash = name.find('/');
    names.emplace_back(slash == name.npos ? name : name.substr(0, slash));
  }
};

// Builds objects from <object> elements and binds their references when the hierarchy is complete.
class Builder : public FieldContext {
 public:
  Builder(Scene& scene, bool sceneDocument) : scene_(scene), sceneDocument_(sceneDocument) {}

  // `templateTop` marks the top element of a template's own document: the paths its fields hold are looked up
  // from the object it builds, however deep that object ends up in the hierarchy.
  Object& Build(pugi::xml_node e, Transform* parent, int depth = 0, bool templateTop = false) {
    Object* o = nullptr;
    if (auto base = e.attribute("base")) {
      // Depth counts steps from an element to its base, and nested children inherit it, so a
      // template that reaches itself through a child is caught too. Plain nesting adds nothing. An
      // element at depth 16 may still name a base; at depth 17 it fails.
      if (depth > kMaxBaseDepth) Fail(e, "templates extend each other in a cycle");
      auto it = Lib().templates.find(Lower(base.value()));
      if (it == Lib().templates.end()) Fail(e, std::string("unknown template \"") + base.value() + "\"");
      // The base is built in full first, under the same parent, and this element is then applied
      // to the same object. What it writes therefore overrides the base, and what it leaves out is
      // kept.
      o = &Build(it->second.node, parent, depth + 1, true);
    } else {
      o = &World::Get().CreateIn(scene_, "", parent, true);
    }
    Object* outer = root_;
    // A template's top element becomes the root for the paths written in its document. Restore
    // puts the outer root back on return, also when Apply throws, so the siblings that follow look
    // up from the right place.
    if (templateTop || !root_) root_ = o;
    struct Restore {
      Object*& root;
      Object* outer;
      ~Restore() { root = outer; }
    } restore{root_, outer};
    Apply(e, *o, depth);
    if (!parent) roots_.push_back(o);
    return *o;
  }

  // Resolves the queued references. It must run after the last Build, because a path may name an
  // object that comes later in the document. An empty path binds null; a path that finds nothing,
  // or a target the reference cannot take, is an error at the place it was written.
  void Bind() {
    for (auto& d : deferred_) {
      Object* holder = d.holder.get();
      // If the recorded root is gone, the top of the holder's hierarchy stands in for it.
      Object* target =
          d.path.empty() ? nullptr : Find(*holder, d.root ? *d.root : holder->transform().root().object(), d.path);
      if (!d.path.empty() && !target)
        throw ContentError(d.file, d.line, "no object \"" + d.path + "\" for a reference from " + holder->Path());
      if (!d.bind(d.ref, target))
        throw ContentError(d.file, d.line, "object \"" + d.path + "\" lacks what the reference needs");
    }
    deferred_.clear();
  }

  const std::vector<Object*>& roots() const { return roots_; }

  void DeferReference(std::string_view path, void* ref, bool (*bind)(void*, Object*)) override {
    // Holder, root, file and line are copied now, because these members will describe another
    // element by the time Bind runs.
    deferred_.push_back(
        {std::string(path), ref, bind, Ref<Object>(*holder_), Ref<Object>(*root_), file_, line_, component_, field_});
  }
  void BeginField(std::string_view name) override {
    // Reading a field again replaces what a base set: its deferred references point into replaced storage.
    field_ = std::string(name);
    // Both component and field must match, so references a base set in other fields stay queued.
    std::erase_if(deferred_, [&](const Deferred& d) { return d.component == component_ && d.field == field_; });
  }
  // Objects are built fresh here, not copied, so there is nothing to map.
  Object* MapObject(Object* o) override { return o; }
  Component* MapComponent(Component* c) override { return c; }

 private:
  struct Deferred {
    std::string path;
    void* ref;
    bool (*bind)(void*, Object*);
    Ref<Object> holder;
    Ref<Object> root;  // of the template or scene object whose document wrote the reference
    std::string file;
    int line;
    Component* component;
    std::string field;
  };

  // Applies an element to an object that already exists, whether new, built from a base, or a
  // child being extended. Attributes go first, then child elements in document order; a child that
  // is not an <object> is taken as a component.
  void Apply(pugi::xml_node e, Object& o, int depth) {
    for (auto a : e.attributes()) {
      std::string_view key = a.name();
      try {
        if (key == "name")
          o.SetName(a.value());
        else if (key == "base")
          continue;
        else if (key == "tag")
          o.SetTag(a.value());
        else if (key == "layer") {
          int layer = Layers::Find(a.value());
          // Find gives a negative number for an unknown name, which must not reach SetLayer.
          if (layer < 0) throw EngineError(std::string("unknown layer \"") + a.value() + "\"");
          o.SetLayer(layer);
        } else if (key == "active")
          o.SetActive(ReadBool(a.value()));
        else if (key == "position")
          o.transform().SetLocalPosition(ReadVec2(a.value()));
        else if (key == "rotation")
          o.transform().SetLocalRotation(ReadReal(a.value()));
        else if (key == "scale") {
          std::string_view v = a.value();
          // One number scales both axes, and a space makes it a vector: "2" gives (2, 2) and "2 3"
          // gives (2, 3).
          o.transform().SetLocalScale(v.find(' ') == v.npos ? Vec2{ReadReal(v), ReadReal(v)} : ReadVec2(v));
        } else
          throw EngineError("unknown object attribute \"" + std::string(key) + "\"");
      } catch (const ContentError&) {
        // This error already names its file and line, perhaps in a base's document, so it passes
        // unchanged. A plain EngineError has no place yet and gets that of this element.
        throw;
      } catch (const EngineError& err) {
        Fail(e, err.what());
      }
    }
    // Checked after the attributes, so an element with a base may leave the name out and keep the
    // base's.
    if (o.name().empty()) Fail(e, "an object needs a name");
    for (auto child : e.children()) {
      if (child.type() != pugi::node_element) continue;
      std::string_view tag = child.name();
      if (tag == "object") {
        // A child of the same name as one from the base extends it instead of adding another.
        Transform* existing = nullptr;
        // Only direct children are compared, and the case must match. A child with its own base is
        // always added as a new object. Two siblings of one name in the same document also merge,
        // the second extending the first.
        if (auto n = child.attribute("name"); n && !child.attribute("base"))
          for (Transform* t : o.transform().children())
            if (t->object().name() == n.value()) existing = t;
        if (existing)
          Apply(child, existing->object(), depth);
        else
          Build(child, &o.transform(), depth);
        continue;
      }
      ApplyComponent(child, o);
    }
  }

  // Attaches a component or, if the object already has one of that type, changes it in place. An
  // element in a derived template thus overrides single fields of the base's component, and
  // content cannot give an object two of one type.
  void ApplyComponent(pugi::xml_node e, Object& o) {
    ComponentType* type = ComponentRegistry::Find(e.name());
    if (!type) Fail(e, std::string("unknown component \"") + e.name() + "\"");
    type->usedByContent = true;
    Component* c = nullptr;
    for (auto& existing : o.components())
      if (existing->type() == type) c = existing.get();
    if (!c) {
      auto made = type->create();
      c = &o.Attach(std::move(made));
    }
    // Names are checked before any field is read, so a misspelt one is an error at its element and
    // not a value silently ignored.
    NameCollector known;
    c->Describe(known);
    for (auto a : e.attributes()) {
      std::string_view key = a.name();
      // "enabled" belongs to every component and is handled below. Only the attribute is exempt; a
      // child element of that name must be a described field.
      if (key == "enabled") continue;
      if (std::find(known.names.begin(), known.names.end(), key) == known.names.end())
        Fail(e, std::string("unknown field \"") + a.name() + "\" of " + type->name);
    }
    for (auto child : e.children())
      if (child.type() == pugi::node_element &&
          std::find(known.names.begin(), known.names.end(), child.name()) == known.names.end())
        Fail(child, std::string("unknown field \"") + child.name() + "\" of " + type->name);
    if (auto en = e.attribute("enabled")) {
      try {
        c->SetEnabled(ReadBool(en.value()));
      } catch (const EngineError& err) {
        Fail(e, err.what());
      }
    }
    Document& doc = DocumentOf(e);
    // The reader calls back into BeginField and DeferReference, which use these members, so they
    // must be set before ReadXmlFields. The line is that of the component's element, so a
    // reference that fails in Bind is reported there.
    holder_ = &o;
    component_ = c;
    file_ = doc.path;
    line_ = doc.lines->LineOf(Wrap(e));
    // Presents any component as a record, so the general field reader can fill it through its own
    // Describe.
    static const FieldType kComponent{.shape = FieldShape::Record,
                                      .describe = [](void* v, Fields& f) { static_cast<Component*>(v)->Describe(f); }};
    std::vector<std::string> consumed;
    ReadXmlFields(Wrap(e), c, kComponent, *this, *doc.lines, &consumed);
  }

  // Paths: "." is the holder; otherwise below the holder, then below or at the root of the template that wrote
  // them (a nested template or a base keeps its own), then (in a scene) from any of the scene's roots.
  Object* Find(Object& holder, Object& rootObject, std::string_view path) {
    if (path == ".") return &holder;
    if (Transform* t = holder.transform().Find(path)) return &t->object();
    Transform& root = rootObject.transform();
    if (root.object().name() == path) return &root.object();
    if (Transform* t = root.Find(path)) return &t->object();
    if (sceneDocument_) {
      // For "Level/Door" the root must be named "Level" and "Door" is then sought below it; a path
      // without a slash names the root itself. If several roots share the name, each is tried
      // until one has the rest of the path.
      size_t slash = path.find('/');
      std::string_view first = path.substr(0, slash);
      for (Object* r : scene_.roots())
        if (r->name() == first) {
          if (slash == path.npos) return r;
          if (Transform* t = r->transform().Find(path.substr(slash + 1))) return &t->object();
        }
    }
    return nullptr;
  }

  // Exact spellings only: "True" or an empty value is an error.
  static bool ReadBool(std::string_view v) {
    if (v == "true" || v == "1") return true;
    if (v == "false" || v == "0") return false;
    throw EngineError("expected true or false, found \"" + std::string(v) + "\"");
  }
  static float ReadReal(std::string_view v) {
    double d;
    detail::ParseNumber(v, d);
    return static_cast<float>(d);
  }
  static Vec2 ReadVec2(std::string_view v) {
    Vec2 out;
    DocumentlessParse(v, out);
    return out;
  }
  // Vec2's parser wants a context, but a vector holds no references, so one that does nothing is
  // enough.
  static void DocumentlessParse(std::string_view v, Vec2& out) {
    struct None : FieldContext {
      void DeferReference(std::string_view, void*, bool (*)(void*, Object*)) override {}
      Object* MapObject(Object* o) override { return o; }
      Component* MapComponent(Component* c) override { return c; }
    } none;
    FieldTraits<Vec2>::Type().parse(v, &out, none);
  }

  Scene& scene_;
  bool sceneDocument_;
  std::vector<Object*> roots_;
  std::vector<Deferred> deferred_;
  Object* root_ = nullptr;  // where the element being read looks its paths up from
  Object* holder_ = nullptr;
  Component* component_ = nullptr;
  std::string field_;
  std::string file_;
  int line_ = 0;
};

// Prototypes live in a scene of their own, made on first need, which nothing here activates.
Scene& PrototypeScene() {
  Library& lib = Lib();
  if (!lib.prototypes) lib.prototypes = &World::Get().CreateScene("Prototypes");
  return *lib.prototypes;
}

// Sorted because directory iteration has no set order. The load order, and so which of two
// clashing files is named in an error, is then the same on each run. A missing folder gives an
// empty list.
std::vector<fs::path> XmlFilesBelow(const fs::path& folder) {
  std::vector<fs::path> files;
  if (!fs::exists(folder)) return files;
  for (auto& e : fs::recursive_directory_iterator(folder))
    if (e.is_regular_file() && e.path().extension() == ".xml") files.push_back(e.path());
  std::sort(files.begin(), files.end());
  return files;
}

}  // namespace

// ---- Templates ----

Template::Template(std::string_view name) : name_(name) {
  // Checks only that the name is known; the prototype is built when it is first asked for.
  if (!Templates::Has(name)) throw EngineError("unknown template \"" + std::string(name) + "\"");
}

Template::Template(Object& live) : live_(live) {}

Object& Template::prototype() const {
  // A live object goes before the name. A template made from one has no name, so once that object
  // is gone this ends in the "empty template" error.
  if (live_) return *live_;
  if (name_.empty()) throw EngineError("empty template");
  return Templates::Prototype(name_);
}

Object& Template::Instantiate(Vec2 position, float rotation, Transform* parent) const {
  return Clone(prototype(), {.parent = parent, .setPose = true, .position = position, .rotation = rotation});
}

Object& Template::Instantiate(Transform* parent) const { return Clone(prototype(), {.parent = parent}); }

const FieldType& FieldTraits<Template>::Type() {
  static const FieldType t{.shape = FieldShape::Value,
                           .kind = FieldKind::Text,
                           .parse =
                               [](std::string_view s, void* v, FieldContext&) {
                                 auto& t = *static_cast<Template*>(v);
                                 // Empty text means no template and must skip the constructor that
                                 // looks the name up, which would throw.
                                 t = s.empty() ? Template() : Template(s);
                               },
                           .format = [](const void* v) { return static_cast<const Template*>(v)->name_; },
                           .copy =
                               [](void* dst, const void* src, FieldContext& ctx) {
                                 auto& d = *static_cast<Template*>(dst);
                                 d = *static_cast<const Template*>(src);
                                 // A live object inside the subtree being cloned is swapped for
                                 // its copy; one outside it stays shared.
                                 if (Object* o = d.live_.get()) d.live_ = Ref<Object>(ctx.MapObject(o));
                               }};
  return t;
}

void Templates::LoadFolder(const std::string& folder) {
  Library& lib = Lib();
  fs::path root(folder);
  for (auto& file : XmlFilesBelow(root)) {
    auto doc = ParseFile(file, root);
    // The subfolder is part of a template's name and the file name is not: the object "Wasp" in
    // "Enemies/flying.xml" is "Enemies/Wasp". A file directly in the root has the relative path
    // ".", which becomes no prefix.
    std::string prefix = fs::relative(file.parent_path(), root).generic_string();
    prefix = prefix == "." ? "" : prefix + "/";
    pugi::xml_node top = doc->doc.document_element();
    std::vector<pugi::xml_node> objects;
    // A file holds either a single template as its top element or several under a top element of
    // another name.
    if (std::string_view(top.name()) == "object")
      objects.push_back(top);
    else
      for (auto n : top.children("object")) objects.push_back(n);
    for (auto n : objects) {
      std::string name = prefix + n.attribute("name").value();
      if (!n.attribute("name")) throw ContentError(doc->path, doc->lines->LineOf(Wrap(n)), "a template needs a name");
      auto [it, fresh] = lib.templates.emplace(Lower(name), TemplateEntry{name, doc.get(), n, {}, false});
      if (!fresh && it->second.doc->path == doc->path) {
        // The new entry has no prototype, so the next call to Prototype builds one from the new
        // document.
        it->second = TemplateEntry{name, doc.get(), n, {}, false};  // the same file, read again
      } else if (!fresh)
        throw ContentError(doc->path, doc->lines->LineOf(Wrap(n)),
                           "template \"" + name + "\" is already defined in " + it->second.doc->path);
    }
    lib.documents.push_back(std::move(doc));
  }
}

bool Templates::Has(std::string_view name) { return Lib().templates.count(Lower(name)) > 0; }

// Builds the prototype on first use and returns the same object afterwards; if that object has
// been destroyed, it is built again.
Object& Templates::Prototype(std::string_view name) {
  auto it = Lib().templates.find(Lower(name));
  if (it == Lib().templates.end()) throw EngineError("unknown template \"" + std::string(name) + "\"");
  TemplateEntry& entry = it->second;
  if (Object* o = entry.prototype.get()) return *o;
  // Reached when the build below asks for the same template again, which would otherwise recurse
  // without end.
  if (entry.building) Fail(entry.node, "template \"" + entry.name + "\" contains itself");
  entry.building = true;
  try {
    Builder builder(PrototypeScene(), false);
    Object& o = builder.Build(entry.node, nullptr);
    builder.Bind();
    // Stored only after Bind, so no caller gets a prototype with unresolved references.
    entry.prototype = Ref<Object>(o);
  } catch (...) {
    // Cleared on failure too, or the next request would wrongly report that the template contains
    // itself.
    entry.building = false;
    throw;
  }
  entry.building = false;
  return *entry.prototype;
}

std::vector<std::string> Templates::Names() {
  std::vector<std::string> out;
  // Names come in order of their lower-case keys but spelled as written.
  for (auto& [key, entry] : Lib().templates) out.push_back(entry.name);
  return out;
}

// ---- Scenes ----

struct SceneLoad::Work {
  // Stays valid while `owned` moves into the library's list and back, since the Document itself
  // does not move.
  Document* doc = nullptr;
  std::unique_ptr<Document> owned;
  Scene* scene = nullptr;
  std::unique_ptr<Builder> builder;
  std::vector<pugi::xml_node> pending;
  // `next` indexes the top-level elements in `pending`, while `built` and `total` count objects
  // with their nested ones.
  size_t next = 0, built = 0, total = 0;
  bool activateQueued = false;
  double seconds = 0;  // spent building and activating, whatever the frames in between
};

namespace {

// Weak, so the list keeps no load alive: one that its holders have let go of is skipped and then
// dropped from the list.
std::vector<std::weak_ptr<SceneLoad>>& Loads() {
  static std::vector<std::weak_ptr<SceneLoad>> loads;
  return loads;
}

// Counts the element and the <object> elements nested in it: one with two children, one of which
// has a child, gives 4. Objects that come from a base are not counted.
size_t CountObjects(pugi::xml_node n) {
  size_t count = 1;
  for (auto c : n.children("object")) count += CountObjects(c);
  return count;
}

// Parses the scene's file and sets up the work without building any object. An unknown name or
// malformed file throws before the scene is created, so nothing is left to discard.
std::shared_ptr<SceneLoad> Begin(std::string_view name) {
  Library& lib = Lib();
  auto it = lib.scenes.find(Lower(name));
  if (it == lib.scenes.end()) throw EngineError("unknown scene \"" + std::string(name) + "\"");
  auto load = std::make_shared<SceneLoad>();
  auto work = std::make_shared<SceneLoad::Work>();
  work->owned = ParseFile(it->second, lib.sceneRoot);
  work->doc = work->owned.get();
  pugi::xml_node top = work->doc->doc.document_element();
  std::string sceneName = top.attribute("name") ? top.attribute("name").value() : it->second.stem().string();
  work->scene = &World::Get().CreateScene(sceneName);
  if (auto listed = lib.buildIndex.find(it->first); listed != lib.buildIndex.end())
    work->scene->SetBuildIndex(listed->second);
  work->builder = std::make_unique<Builder>(*work->scene, true);
  for (auto n : top.children("object")) {
    work->pending.push_back(n);
    work->total += CountObjects(n);
  }
  load->name_ = sceneName;
  load->work_ = work;
  // The document must be findable while its elements are built.
  return load;
}

double& SlowestLoad() {
  static double slowest = 0;
  return slowest;
}

// Adds the wall time from its construction to its end to a load's account.
struct LoadTimer {
  SceneLoad::Work& w;
  std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
  ~LoadTimer() { w.seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(); }
};

// Builds up to `budget` objects; true when the scene is complete and bound.
bool Step(SceneLoad::Work& w, size_t budget) {
  LoadTimer timer{w};
  Library& lib = Lib();
  // Lends the document to the library so that Fail and DocumentOf can find it. Restore takes it
  // back on each way out, also on a throw. It takes the last entry, so nothing built in between
  // may leave a document on the list.
  lib.documents.push_back(std::move(w.owned));
  struct Restore {
    SceneLoad::Work& w;
    ~Restore() {
      auto& docs = Lib().documents;
      w.owned = std::move(docs.back());
      docs.pop_back();
    }
  } restore{w};
  size_t done = 0;
  // The budget is checked between top-level objects, and each is built whole, so a step can
  // overshoot: with 255 of 256 done, an object of 100 still brings it to 355.
  while (w.next < w.pending.size() && done < budget) {
    size_t n = CountObjects(w.pending[w.next]);
    w.builder->Build(w.pending[w.next++], nullptr);
    done += n;
    w.built += n;
  }
  if (w.next < w.pending.size()) return false;
  // Bound once, after the last top-level object, because references may cross from one root to
  // another.
  w.builder->Bind();
  return true;
}

void Activate(SceneLoad& load) {
  // The load lets go of its work at the end; this holds it until the timers below have done their accounts.
  const std::shared_ptr<SceneLoad::Work> keep = load.work_;
  auto& w = *keep;
  struct Account {
    SceneLoad::Work& w;
    ~Account() { SlowestLoad() = std::max(SlowestLoad(), w.seconds); }
  } account{w};
  // Declared after `account` so that it is destroyed first: it adds its time to w.seconds before
  // `account` compares the total with the slowest load.
  LoadTimer timer{w};
  World& world = World::Get();
  world.ActivateScene(*w.scene);
  Lib().activeScene = load.name_;
  load.progress_ = 1;
  // Set before the hooks below, so a hook that calls Abandon on this load changes nothing.
  load.done_ = true;
  // Tell everything live that the scene has loaded; hooks may create or destroy objects.
  std::vector<Ref<Object>> live;
  world.ForEachObject([&](Object& o) {
    if (o.activeInHierarchy()) live.emplace_back(o);
  });
  for (auto& r : live)
    if (Object* o = r.get()) HookCaller::SceneLoaded(*o, load.name_);
  load.work_.reset();
}

// Ends a load that failed during a frame, where no caller could catch the exception: the error is
// reported and the partly built scene discarded.
void Fail(SceneLoad& load, const std::exception& e) {
  ReportError("scene " + load.name_, e.what());
  load.Abandon();
}

// Once a frame: build a frame's worth of each load in progress; activate the ready ones at the frame's end.
void RegisterPhases() {
  static bool done = false;
  if (done) return;
  done = true;
  World::Get().OnPhase(Phase::Input, [] {
    for (auto& weak : Loads()) {
      auto load = weak.lock();
      if (!load || !load->work_ || load->done_ || load->abandoned_) continue;
      auto& w = *load->work_;
      // The builder doubles as the state of the load: while it exists the scene is not bound, and
      // resetting it marks the scene ready to activate.
      if (w.next < w.pending.size() || w.builder) {
        try {
          if (Step(w, kObjectsPerLoadFrame)) w.builder.reset();
        } catch (const std::exception& e) {
          Fail(*load, e);
          continue;
        }
        // Building fills the first 0.9 and activation the rest: 128 of 256 objects gives 0.45. The
        // max avoids dividing by zero for a scene without objects.
        load->progress_ = 0.9f * static_cast<float>(w.built) / static_cast<float>(std::max<size_t>(w.total, 1));
        if (!w.builder) load->progress_ = 0.9f;
      }
    }
  });
  World::Get().OnPhase(Phase::EndOfFrame, [] {
    auto& loads = Loads();
    // Goes by index because the hooks run by Activate may start another load, which adds to this
    // vector and would invalidate iterators.
    for (size_t i = 0; i < loads.size(); ++i) {
      auto load = loads[i].lock();
      if (!load || !load->work_ || load->abandoned_ || load->work_->builder) continue;
      // A load that may not activate yet stays in the list and is looked at again at the end of
      // the next frame.
      if (load->allowActivation) Activate(*load);
    }
    std::erase_if(loads, [](auto& weak) {
      auto l = weak.lock();
      return !l || l->done_ || l->abandoned_;
    });
  });
}

}  // namespace

// Discards the scene of an unfinished load. Once the load is done or already abandoned, it does
// nothing.
void SceneLoad::Abandon() {
  if (done_ || abandoned_) return;
  abandoned_ = true;
  if (work_ && work_->scene) World::Get().DiscardScene(*work_->scene);
  work_.reset();
}

void Scenes::LoadFolder(const std::string& folder) {
  Library& lib = Lib();
  lib.sceneRoot = folder;
  // The key is the file name without folder or extension, so "caves/Boss.xml" is "boss". Of two
  // files with the same key, the later in sorted order is kept.
  for (auto& file : XmlFilesBelow(folder)) lib.scenes[Lower(file.stem().string())] = file;
  // The build list numbers the game's scenes, one name a line from 0, and `#` starts a comment; a scene it does
  // not name has no number.
  lib.buildIndex.clear();
  const fs::path list = fs::path(folder) / kBuildListFile;
  std::ifstream in(list);
  std::string line;
  for (int lineNo = 1; std::getline(in, line); ++lineNo) {
    line = line.substr(0, line.find('#'));
    // "\r" counts as blank, so a list with Windows line ends reads the same.
    const size_t first = line.find_first_not_of(" \t\r"), last = line.find_last_not_of(" \t\r");
    if (first == std::string::npos) continue;
    const std::string listed = line.substr(first, last - first + 1), name = Lower(listed);
    if (!lib.scenes.count(name)) throw ContentError(list.string(), lineNo, "no scene \"" + listed + "\"");
    if (!lib.buildIndex.emplace(name, static_cast<int>(lib.buildIndex.size())).second)
      throw ContentError(list.string(), lineNo, "the scene \"" + listed + "\" is listed twice");
  }
}

bool Scenes::Exists(std::string_view name) { return Lib().scenes.count(Lower(name)) > 0; }

std::vector<std::string> Scenes::Names() {
  std::vector<std::string> out;
  for (auto& [key, path] : Lib().scenes) out.push_back(path.stem().string());
  return out;
}

// Builds and binds the whole scene within the call, so errors in its content are thrown to the
// caller and the partial scene is discarded. The switch itself waits for the end of the frame.
void Scenes::Load(std::string_view name) {
  RegisterPhases();
  auto load = Begin(name);
  try {
    Step(*load->work_, SIZE_MAX);
  } catch (...) {
    load->Abandon();
    throw;
  }
  // Without a builder the load counts as ready, so the Input step passes it by and the end of the
  // frame activates it.
  load->work_->builder.reset();
  load->progress_ = 0.9f;
  // Held by the list until its activation at the end of this frame.
  static std::vector<std::shared_ptr<SceneLoad>> held;
  std::erase_if(held, [](auto& l) { return l->done_ || l->abandoned_; });
  held.push_back(load);
  Loads().push_back(load);
}

// Only parses the file here; objects are built over the following frames. An unknown name or
// malformed XML throws at once, while later errors are reported and abandon the load. The caller
// must keep the result, since the list does not hold it.
std::shared_ptr<SceneLoad> Scenes::LoadAsync(std::string_view name) {
  RegisterPhases();
  auto load = Begin(name);
  Loads().push_back(load);
  return load;
}

const std::string& Scenes::activeName() { return Lib().activeScene; }

double Scenes::slowestLoadSeconds() { return SlowestLoad(); }

// Builds and binds a scene to prove its content, then discards it. The load never enters Loads(),
// so it is never activated. Returns the number of <object> elements in its document.
size_t Scenes::BuildForCheck(std::string_view name) {
  auto load = Begin(name);
  size_t total = load->work_->total;
  try {
    Step(*load->work_, SIZE_MAX);
  } catch (...) {
    load->Abandon();
    throw;
  }
  load->Abandon();
  return total;
}

}  // namespace sw
