// A content file as a tree of values, each of which knows its file and line.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/error.h"

namespace Quarrow {

// Its message begins with "file:line: ".
class ContentError : public Error {
 public:
  using Error::Error;
};

struct Node {
  enum class Kind { None, Scalar, List, Map };

  // What the reader takes at most, in a content file and in any text read as one. A text is
  // measured as the tree that it stands for, since aliases let a few lines repeat a part of it
  // without end: how deep its values lie, how many there are (a key belongs to its value and adds
  // none), and the bytes of their text, keys included. Whatever is written for a later reading must
  // keep to them.
  static constexpr int kDeepest = 100;
  static constexpr int kMostNodes = 200'000;
  static constexpr int kMostText = 4 << 20;

  // Both raise a ContentError for text that is not UTF-8 or not YAML, that holds more than one
  // document, that gives a tag, or that passes a cap above. `file` names the text in errors.
  static Node Parse(std::string_view text, const std::string& file);
  static Node FromFile(const std::string& file);

  static Node Scalar(std::string text);
  static Node List();
  static Node Map();

  bool IsNone() const { return kind == Kind::None; }
  bool IsScalar() const { return kind == Kind::Scalar; }
  bool IsList() const { return kind == Kind::List; }
  bool IsMap() const { return kind == Kind::Map; }

  // Each raises when the node is of another kind. A missing value counts as an empty list or map.
  const std::string& Text() const;
  const std::vector<Node>& Items() const;
  const std::vector<Node>& Entries() const;  // In file order, each with its `key`.

  const Node* Find(std::string_view name) const;
  const Node& Require(std::string_view name) const;
  void Add(std::string name, Node value);

  std::string ToYaml() const;

  [[noreturn]] void Fail(std::string_view message) const;

  Kind kind = Kind::None;
  std::string key;
  std::string text;
  std::vector<Node> children;
  std::shared_ptr<const std::string> file;
  int line = 0;
};

}  // namespace Quarrow
