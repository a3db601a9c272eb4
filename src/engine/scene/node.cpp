/*
 * Turns YAML text into a tree of nodes and back. Parse checks the encoding, lets yaml-cpp build
 * its own tree, and has a Converter copy that into nodes that carry their file and line, while it
 * holds depth, values and text to the limits. Readers then ask for the shape they expect through
 * Text, Items, Entries or Require, and a wrong shape raises a ContentError through Fail. ToYaml
 * goes the other way by way of Emit.
 */
#include "engine/scene/node.h"

#include <yaml-cpp/depthguard.h>
#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <unordered_set>

#include "engine/core/text.h"
#include "engine/core/utf8.h"
#include "engine/storage/files.h"

namespace Quarrow {
namespace {

// No tag, or only the mark of a plain or a quoted value. Any other would be lost, since each value
// is read as its setting reads it.
bool IsUntagged(const YAML::Node& source) {
  const std::string& tag = source.Tag();
  return tag.empty() || tag == "?" || tag == "!";
}

// As it was typed, where the library gives the standard tags in full.
std::string AsTyped(const std::string& tag) {
  constexpr std::string_view kStandard = "tag:yaml.org,2002:";
  // The tag "tag:yaml.org,2002:int" becomes "!!int" again.
  return tag.starts_with(kStandard) ? "!!" + tag.substr(kStandard.size()) : tag;
}

std::string InHex(char byte) {
  constexpr char kDigits[] = "0123456789ABCDEF";
  // Where char is signed, a byte such as 0xE9 is negative and would index before the digits;
  // unsigned, it splits into 14 and 9 and gives "E9".
  const auto bits = static_cast<unsigned char>(byte);
  return {kDigits[bits >> 4], kDigits[bits & 0xF]};
}

std::string TooDeep() {
  return Format("this is too deep: a file nests {0} levels at most", Node::kDeepest);
}

class Converter {
 public:
  explicit Converter(const std::string& file) : mFile(std::make_shared<std::string>(file)) {}

  Node At(const YAML::Mark& mark) const {
    Node node;
    node.file = mFile;
    node.line = std::max(mark.line, 0) + 1;
    return node;
  }

  Node Convert(const YAML::Node& source, int depth = 0) {
    Node node = At(source.Mark());
    if (depth > Node::kDeepest) node.Fail(TooDeep());
    // An alias is converted anew wherever it stands, so a short file can unfold into very many
    // values. Counting while they are made stops that before the tree has grown past the limit.
    if (++mCount > Node::kMostNodes) {
      node.Fail(Format("this is too large: a file holds {0} values at most", Node::kMostNodes));
    }
    CheckTag(node, source);

    if (source.IsScalar()) {
      node.kind = Node::Kind::Scalar;
      node.text = TakeText(node, source);
    } else if (source.IsSequence()) {
      node.kind = Node::Kind::List;
      for (const YAML::Node& item : source) node.children.push_back(Convert(item, depth + 1));
    } else if (source.IsMap()) {
      node.kind = Node::Kind::Map;
      std::unordered_set<std::string_view> keys;
      for (const auto& entry : source) AddEntry(node, keys, entry.first, entry.second, depth + 1);
    }
    return node;
  }

 private:
  // `keys` are those already in `map`, held by the library's tree, which outlives the conversion.
  void AddEntry(Node& map, std::unordered_set<std::string_view>& keys, const YAML::Node& keySource,
                const YAML::Node& valueSource, int depth) {
    const Node key = At(keySource.Mark());
    CheckTag(key, keySource);
    if (!keySource.IsScalar()) key.Fail("expected a single value");
    const std::string& name = keySource.Scalar();
    if (!keys.insert(name).second) key.Fail(Format("'{0}' stands here twice", name));
    Node value = Convert(valueSource, depth);
    value.line = key.line;
    map.Add(TakeText(key, keySource), std::move(value));
  }

  static void CheckTag(const Node& node, const YAML::Node& source) {
    if (IsUntagged(source)) return;
    node.Fail(Format("the tag '{0}' means nothing here, since each value is read by its setting",
                     AsTyped(source.Tag())));
  }

  std::string TakeText(const Node& node, const YAML::Node& source) {
    const std::string& text = source.Scalar();
    // Runs over the whole file, keys included, and not over one value.
    mText += text.size();
    if (mText > Node::kMostText) {
      node.Fail(
          Format("this is too large: a file holds {0} bytes of text at most", Node::kMostText));
    }
    return text;
  }

  std::shared_ptr<const std::string> mFile;
  int mCount = 0;
  std::size_t mText = 0;
};

Node OfKind(Node::Kind kind) {
  Node node;
  node.kind = kind;
  return node;
}

void Emit(YAML::Emitter& out, const Node& node) {
  if (node.IsNone()) {
    out << YAML::Null;
  } else if (node.IsScalar()) {
    out << node.text;
  } else if (node.IsList()) {
    // A list of single values goes on one line, as [a, b]; an empty one passes the test too and
    // becomes [].
    if (std::ranges::all_of(node.children, &Node::IsScalar)) out << YAML::Flow;
    out << YAML::BeginSeq;
    for (const Node& item : node.children) Emit(out, item);
    out << YAML::EndSeq;
  } else {
    out << YAML::BeginMap;
    for (const Node& entry : node.children) {
      Emit(out << YAML::Key << entry.key << YAML::Value, entry);
    }
    out << YAML::EndMap;
  }
}

}  // namespace

Node Node::Parse(std::string_view text, const std::string& file) {
  Converter converter(file);
  // The library would take some bytes for a mark of another encoding, and others for nothing.
  if (const std::size_t valid = Utf8Length(text); valid < text.size()) {
    YAML::Mark bad;
    bad.line = static_cast<int>(std::ranges::count(text.substr(0, valid), '\n'));
    converter.At(bad).Fail(
        Format("this is not UTF-8 text: the byte {0} cannot stand here", InHex(text[valid])));
  }
  std::vector<YAML::Node> documents;
  try {
    // Load would read the first document and pass over the rest in silence; LoadAll lets a second
    // one be reported.
    documents = YAML::LoadAll(std::string(text));
  } catch (const YAML::DeepRecursion& failure) {
    // Caught ahead of YAML::Exception, its base, which would otherwise take it and report the
    // library's own wording.
    converter.At(failure.mark).Fail(TooDeep());
  } catch (const YAML::Exception& failure) {
    converter.At(failure.mark).Fail(failure.msg);
  }
  if (documents.size() > 1) {
    converter.At(documents[1].Mark()).Fail("a file holds one document, and a second begins here");
  }
  // Text without a document, such as an empty file, becomes a null node instead of an error.
  return converter.Convert(documents.empty() ? YAML::Node() : documents.front());
}

Node Node::FromFile(const std::string& file) {
  const std::optional<std::string> text = ReadFile(file);
  if (!text) throw ContentError(file + ": there is no such file");
  return Parse(*text, file);
}

Node Node::Scalar(std::string text) {
  Node node = OfKind(Kind::Scalar);
  node.text = std::move(text);
  return node;
}

Node Node::List() { return OfKind(Kind::List); }
Node Node::Map() { return OfKind(Kind::Map); }

const std::string& Node::Text() const {
  if (!IsScalar()) Fail("expected a single value");
  return text;
}

const std::vector<Node>& Node::Items() const {
  // A key with nothing after it reads as null and counts as an empty list here, as it counts as an
  // empty map in Entries.
  if (!IsList() && !IsNone()) Fail("expected a list");
  return children;
}

const std::vector<Node>& Node::Entries() const {
  if (!IsMap() && !IsNone()) Fail("expected a map");
  return children;
}

const Node* Node::Find(std::string_view name) const {
  // Raises when this node is neither a map nor null. The pointer leads into `children`, so a later
  // Add to this node may leave it dangling.
  const auto found = std::ranges::find(Entries(), name, &Node::key);
  return found == children.end() ? nullptr : &*found;
}

const Node& Node::Require(std::string_view name) const {
  // Asks just for the key: one that is there with a null value passes.
  const Node* found = Find(name);
  if (!found) Fail(Format("'{0}' is missing", name));
  return *found;
}

void Node::Add(std::string name, Node value) {
  // Does not look for a namesake; Find would answer with the first of two. Items of a list take an
  // empty name.
  value.key = std::move(name);
  children.push_back(std::move(value));
}

std::string Node::ToYaml() const {
  YAML::Emitter out;
  Emit(out, *this);
  return out.c_str();
}

// A node made in code, such as a value that the workbench enters, has no place to name.
void Node::Fail(std::string_view message) const {
  if (!file) throw ContentError(std::string(message));
  throw ContentError(Format("{0}:{1}: {2}", *file, line, message));
}

}  // namespace Quarrow
