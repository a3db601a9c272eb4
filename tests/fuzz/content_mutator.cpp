// Changes to bytes seldom leave a content file valid, so most changes are made to its tree.
#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>

#include "engine/core/random.h"
#include "engine/core/text.h"
#include "engine/scene/component.h"

// libFuzzer's own change of bytes, made in place. The result may grow up to room bytes, and its
// new size is returned.
extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t room);

namespace Quarrow {
namespace {

template <std::size_t N>
using Words = std::array<std::string_view, N>;

constexpr Words<11> kNumbers{"0",           "-1",    "1",     "2",    "1000", "2147483647",
                             "-2147483648", "0.001", "1e-30", "3e38", "-3e38"};
// ValuesFor gives whole-number settings just this first part of the list, so a new fraction or
// exponent has to go behind the seventh entry.
constexpr std::size_t kWholeNumbers = 7;  // They come first.
constexpr Words<2> kBools{"true", "false"};
// "Input" is the name the fuzz target stores its file under, so a file can come to refer to
// itself.
constexpr Words<5> kTexts{"", ".", "..", "/", "Input"};

std::span<const std::string_view> ValuesFor(const ValueType& type) {
  switch (type.kind) {
    case ValueType::Kind::Bool:
      return kBools;
    case ValueType::Kind::Int:
      return std::span(kNumbers).first(kWholeNumbers);
    case ValueType::Kind::Float:
    case ValueType::Kind::Vector:
      return kNumbers;
    default:
      // This is empty for a type without fixed choices, and AddComponent then leaves the setting
      // as it was.
      return type.choices;
  }
}

// An input takes long to try, so each gets several changes.
constexpr int kMostChanges = 4;

// The pointers lead into the tree itself and hold only until a list of children on their way
// changes.
void Gather(Node& node, std::vector<Node*>& found) {
  found.push_back(&node);
  for (Node& child : node.children) Gather(child, found);
}

// Entries with the same key go first, so a map doesn't end up with the key twice.
void Put(Node& map, const std::string& key, const Node& value) {
  std::erase_if(map.children, [&](const Node& entry) { return entry.key == key; });
  map.Add(key, value);
}

class Mutator {
 public:
  explicit Mutator(unsigned seed) : mRandom(seed) {}

  // Raises when the tree has nothing for a change that was drawn.
  void Change(Node& top) {
    // An entry that is repeated is drawn more often: three of the eight spoil a number, two add a
    // component.
    constexpr std::array kChanges{&Mutator::AddComponent, &Mutator::AddComponent,
                                  &Mutator::SpoilNumber,  &Mutator::SpoilNumber,
                                  &Mutator::SpoilNumber,  &Mutator::SpoilText,
                                  &Mutator::CopyEntry,    &Mutator::DropChild};
    // Range leaves out its upper end, so 0 to 3 is drawn and the loop runs one to four times.
    for (int left = mRandom.Range(0, kMostChanges); left >= 0; --left) {
      (this->*mRandom.Pick(kChanges))(top);
    }
  }

 private:
  // Picks among the nodes that pass the test, which may be a lambda or a member such as
  // &Node::IsMap. The reference is to the live tree, so writing to it is the change.
  template <class Test>
  Node& Any(Node& top, const Test& fits) {
    std::vector<Node*> found;
    Gather(top, found);
    std::erase_if(found, [&](const Node* node) { return !std::invoke(fits, *node); });
    return *mRandom.Pick(found);
  }

  // With all its settings written out, many of them changed.
  void AddComponent(Node& top) {
    const ComponentType& type = *mRandom.Pick(RegisteredComponentTypes());
    // A fresh component supplies the values, so settings that are passed over below keep their
    // defaults.
    Node settings = Detail::WriteRecord(WholeOf(*type.make()), type.description, {});
    for (const Setting& setting : type.description.settings) {
      if (mRandom.Chance(50)) continue;
      if (const auto values = ValuesFor(*setting.type); !values.empty()) {
        Put(settings, std::string(setting.name), Node::Scalar(std::string(mRandom.Pick(values))));
      }
    }
    // The component goes on the top object and replaces one of the same type there.
    Put(top, type.description.name, settings);
  }

  void SpoilNumber(Node& top) {
    Node& number = Any(top, [](const Node& node) { return ParseFloat(node.text).has_value(); });
    number.text = mRandom.Pick(kNumbers);
  }

  void SpoilText(Node& top) {
    Node& value = Any(top, [](const Node& node) { return node.children.empty(); });
    // A node without children can also be an empty map or list, so its kind has to change along
    // with its text.
    value.kind = Node::Kind::Scalar;
    value.text = mRandom.Pick(kTexts);
  }

  void CopyEntry(Node& top) {
    // This must be a copy: Put may erase from the very list the entry came from. It also keeps the
    // tree finite when a map is copied into itself.
    const Node entry = mRandom.Pick(Any(top, &Node::IsMap).children);
    Put(Any(top, &Node::IsMap), entry.key, entry);
  }

  void DropChild(Node& top) {
    auto& children = Any(top, [](const Node& node) { return !node.children.empty(); }).children;
    // The entry goes with everything below it. With three children the index drawn is 0, 1 or 2,
    // and the test above rules out an empty list.
    children.erase(children.begin() + mRandom.Range(0, Count(children)));
  }

  Generator mRandom;
};

}  // namespace

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size,
                                               std::size_t room, unsigned seed) {
  // One seed in five, such as 10 or 15, changes bytes, so files that don't parse are tried too.
  const bool changesBytes = seed % 5 == 0;
  if (changesBytes) return LLVMFuzzerMutate(data, size, room);
  try {
    Node top = Node::Parse({reinterpret_cast<const char*>(data), size}, "Input");
    Mutator(seed).Change(top);
    const std::string text = top.ToYaml();
    // Text longer than room is cut, perhaps in mid-entry: 300 bytes with room for 256 return 256.
    // The difference of the pointers is the number of bytes written.
    return std::copy_n(text.begin(), std::min(text.size(), room), data) - data;
  } catch (const Error&) {
    // Reached when the input doesn't parse or a change finds nothing to work on. The data is still
    // as it came, since only the final copy writes to it.
    return LLVMFuzzerMutate(data, size, room);
  }
}

}  // namespace Quarrow
