#include "engine/scene/node.h"

#include <yaml-cpp/yaml.h>

#include <algorithm>

#include "engine/core/text.h"
#include "engine/storage/files.h"

namespace Quarrow {
namespace {

// Aliases let a short file stand for an endless tree.
constexpr int kDeepest = 100;
constexpr int kMostNodes = 200'000;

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
    if (depth > kDeepest || ++mCount > kMostNodes) node.Fail("this is too deep or too large");

    if (source.IsScalar()) {
      node.kind = Node::Kind::Scalar;
      node.text = source.Scalar();
    } else if (source.IsSequence()) {
      node.kind = Node::Kind::List;
      for (const YAML::Node& item : source) node.children.push_back(Convert(item, depth + 1));
    } else if (source.IsMap()) {
      node.kind = Node::Kind::Map;
      for (const auto& entry : source) AddEntry(node, entry.first, entry.second, depth + 1);
    }
    return node;
  }

 private:
  void AddEntry(Node& map, const YAML::Node& keySource, const YAML::Node& valueSource, int depth) {
    const Node key = Convert(keySource, depth);
    if (map.Find(key.Text())) key.Fail(Format("'{0}' stands here twice", key.text));
    Node value = Convert(valueSource, depth);
    value.line = key.line;
    map.Add(key.text, std::move(value));
  }

  std::shared_ptr<const std::string> mFile;
  int mCount = 0;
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
  try {
    return converter.Convert(YAML::Load(std::string(text)));
  } catch (const YAML::Exception& failure) {
    converter.At(failure.mark).Fail(failure.msg);
  }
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
  if (!IsList() && !IsNone()) Fail("expected a list");
  return children;
}

const std::vector<Node>& Node::Entries() const {
  if (!IsMap() && !IsNone()) Fail("expected a map");
  return children;
}

const Node* Node::Find(std::string_view name) const {
  const auto found = std::ranges::find(Entries(), name, &Node::key);
  return found == children.end() ? nullptr : &*found;
}

const Node& Node::Require(std::string_view name) const {
  const Node* found = Find(name);
  if (!found) Fail(Format("'{0}' is missing", name));
  return *found;
}

void Node::Add(std::string name, Node value) {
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
