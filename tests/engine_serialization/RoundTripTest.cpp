// Our writer against a real .NET writer (a message its binary formatter wrote, kept
// as a fixture), and reading back what we write.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <stdexcept>

#include "engine/serialization/Formatter.h"
#include "support/FileBytes.h"

namespace {

using namespace engine::nrbf;
using testsupport::ReadFileBytes;

// Read twice below: once to check the graph that comes out, once to check that writing it gives
// the same bytes.
const std::string kSampleMessage = TOWNCAT_SOURCE_DIR "/tests/fixtures/nrbf/sample.bin";

// Looks a member up by name; object must be a class instance. A missing name throws, so the test
// fails with that name instead of following a null pointer.
const Value& MemberOf(const Object& object, std::string_view name) {
  const Value* value = object.AsClass()->Find(name);
  if (!value) throw std::runtime_error("no member " + std::string(name));
  return *value;
}

// For members known to hold an object: a null or a primitive has none to dereference. The
// reference points into the graph, which must outlive it.
const Object& ObjectOf(const Object& object, std::string_view name) { return *MemberOf(object, name).AsObject(); }

// Walks a graph whose contents are known beforehand. Where addresses are compared, the point is
// identity: two members must lead to one and the same object, not to equal copies.
TEST(NrbfRoundTrip, ReadsEveryRecordKindOfTheRuntimesWriter) {
  // The file's bytes are a temporary that is gone after this statement, so the graph must not
  // point into them.
  const Graph graph = Formatter().Deserialize(ReadFileBytes(kSampleMessage));
  const Object& root = *graph.Root();
  EXPECT_EQ(root.AsClass()->layout->name, "Sample");

  const auto& numbers = *ObjectOf(root, "Numbers").AsArray();
  EXPECT_EQ(numbers.elementType, MemberType::Of(PrimitiveType::Int32));
  ASSERT_EQ(numbers.elements.size(), 3u);
  EXPECT_EQ(*numbers.elements[1].As<std::int32_t>(), -2);

  // The literals spell out their types because a boxed value must come back with the type it was
  // sent as, not just with an equal number.
  const std::vector<Primitive> boxed = {true,
                                        std::uint8_t{2},
                                        u'\u00e9',
                                        Decimal{"1.5"},
                                        2.25,
                                        std::int16_t{-3},
                                        std::int32_t{4},
                                        std::int64_t{-5},
                                        std::int8_t{-6},
                                        7.5f,
                                        TimeSpan{8},
                                        DateTime{0x4000000000000009},
                                        std::uint16_t{10},
                                        std::uint32_t{11},
                                        std::uint64_t{12}};
  const auto& boxedArray = ObjectOf(root, "Boxed").AsArray()->elements;
  // Fifteen primitives, then two nulls, a string and one more null make 19. The string at 17 shows
  // that the null run before it was counted correctly.
  ASSERT_EQ(boxedArray.size(), 19u);
  for (std::size_t i = 0; i < boxed.size(); ++i) EXPECT_EQ(*boxedArray[i].AsPrimitive(), boxed[i]) << "element " << i;
  EXPECT_TRUE(boxedArray[15].IsNull() && boxedArray[16].IsNull() && boxedArray[18].IsNull());
  EXPECT_EQ(*boxedArray[17].AsObject()->AsString(), "boxed");

  const Object& title = ObjectOf(root, "Title");
  EXPECT_EQ(&ObjectOf(root, "Alias"), &title);
  const auto& names = ObjectOf(root, "Names").AsArray()->elements;
  // Between the strings at 1 and 299 lie indexes 2 to 298, which is 297 places, more than a
  // one-byte null count can cover. A miscounted run would move "last" away from 299.
  ASSERT_EQ(names.size(), 300u);
  EXPECT_EQ(names[1].AsObject(), &title);
  EXPECT_EQ(*names[299].AsObject()->AsString(), "last");
  EXPECT_TRUE(names[2].IsNull() && names[298].IsNull());

  const auto& leaves = *ObjectOf(root, "Leaves").AsArray();
  EXPECT_EQ(leaves.elementType, MemberType::Class("Leaf", root.AsClass()->layout->library));
  ASSERT_EQ(leaves.elements.size(), 5u);
  EXPECT_EQ(leaves.elements[0].AsObject(), &ObjectOf(root, "First"));
  EXPECT_EQ(leaves.elements[4].AsObject(), &ObjectOf(root, "Second"));
  // Sent once, re-used by id for the other leaves.
  EXPECT_EQ(ObjectOf(root, "Second").AsClass()->layout, ObjectOf(root, "First").AsClass()->layout);
  EXPECT_EQ(&ObjectOf(ObjectOf(root, "Second"), "Name"), &title);
  EXPECT_EQ(*MemberOf(ObjectOf(root, "First"), "Weight").As<double>(), 1.25);

  const auto& grid = *ObjectOf(root, "Grid").AsArray();
  EXPECT_EQ(grid.lengths, (std::vector<std::int32_t>{2, 3}));
  // Rectangular arrays are kept flat: 2 by 3 gives six elements, and index 5 is row 1, column 2.
  EXPECT_EQ(*grid.elements[5].As<std::int32_t>(), 6);
  const auto& rows = *ObjectOf(root, "Rows").AsArray();
  EXPECT_EQ(rows.elementType, MemberType::ArrayOf(PrimitiveType::Int32));
  // Unlike the grid, each row here is an array object of its own, so it takes two steps to reach a
  // number.
  EXPECT_EQ(*rows.elements[1].AsObject()->AsArray()->elements[1].As<std::int32_t>(), 9);

  // The root is its own member, so the reader must resolve a reference to an object it is still
  // reading.
  EXPECT_EQ(&ObjectOf(root, "Self"), &root);
  EXPECT_TRUE(MemberOf(root, "Nothing").IsNull());
  EXPECT_EQ(*MemberOf(root, "Initial").As<char16_t>(), u'\u20ac');
}

// Equal bytes ask for more than an equal graph: object ids, record order and the folding of nulls
// must match too.
TEST(NrbfRoundTrip, WritesTheRuntimesBytesForWhatItRead) {
  const auto original = ReadFileBytes(kSampleMessage);
  const Formatter formatter;
  EXPECT_EQ(formatter.Serialize(formatter.Deserialize(original)), original);
}

TEST(NrbfRoundTrip, ReadsBackWhatItWrites) {
  const auto layout =
      std::make_shared<const ClassLayout>(ClassLayout{"Crate",
                                                      "Crates, Version=1.0.0.0",
                                                      {{"Label", MemberType::Of(BinaryType::String)},
                                                       {"Alias", MemberType::Of(BinaryType::String)},
                                                       {"Next", MemberType::Class("Crate", "Crates, Version=1.0.0.0")},
                                                       {"Slots", MemberType::Of(BinaryType::ObjectArray)},
                                                       {"Weight", MemberType::Of(PrimitiveType::Single)}}});
  Graph graph;
  // These references are used after more objects have been added, so the graph has to keep its
  // objects where they are.
  Object& first = graph.AddClass(layout);
  Object& second = graph.AddClass(layout);
  Object& label = graph.AddString("shared label");
  // Null runs of each length the format folds differently.
  Object& slots = graph.AddArray(MemberType::Of(BinaryType::Object), 1 + 1 + 1 + 255 + 1 + 256 + 1);
  // The array has 516 places. Those set below leave a single null at 1, then 255 nulls from 3 to
  // 257 and 256 from 259 to 514. 255 is the most a one-byte count can hold, and 256 is the first
  // length that needs the wider record.
  auto& elements = slots.AsArray()->elements;
  elements[0] = Value(label);
  elements[2] = Value(std::int64_t{-9});
  elements[258] = Value(second);
  elements[515] = Value(std::uint8_t{200});
  // Values follow the order of the layout's members. Label and Alias share one string object, and
  // first and second point at each other through Next, so both a shared object and a cycle have to
  // survive.
  first.AsClass()->values = {Value(label), Value(label), Value(second), Value(slots), Value(1.5f)};
  second.AsClass()->values = {Value(graph.AddString("second")), Value(), Value(first), Value(), Value(-0.0f)};
  graph.SetRoot(first);

  const Formatter formatter;
  const auto bytes = formatter.Serialize(graph);
  const Graph read = formatter.Deserialize(bytes);
  EXPECT_EQ(formatter.Serialize(read), bytes);

  const Object& root = *read.Root();
  const Object& next = ObjectOf(root, "Next");
  // Both objects must share one layout again after reading, not hold two equal ones.
  EXPECT_EQ(next.AsClass()->layout, root.AsClass()->layout);
  EXPECT_EQ(&ObjectOf(next, "Next"), &root);
  EXPECT_EQ(&ObjectOf(root, "Alias"), &ObjectOf(root, "Label"));
  EXPECT_EQ(*ObjectOf(next, "Label").AsString(), "second");
  // -0.0f compares equal to 0.0f, so only the sign bit can show that it was kept.
  EXPECT_TRUE(std::signbit(*MemberOf(next, "Weight").As<float>()));

  const auto& readSlots = ObjectOf(root, "Slots").AsArray()->elements;
  // Fatal on a mismatch, because the loop indexes both arrays by the same count.
  ASSERT_EQ(readSlots.size(), elements.size());
  for (std::size_t i = 0; i < elements.size(); ++i) {
    EXPECT_EQ(readSlots[i].IsNull(), elements[i].IsNull()) << "element " << i;
  }
  // The loop compared only which places are null; the four filled places are checked here by
  // identity or by value.
  EXPECT_EQ(readSlots[0].AsObject(), &ObjectOf(root, "Label"));
  EXPECT_EQ(*readSlots[2].As<std::int64_t>(), -9);
  EXPECT_EQ(readSlots[258].AsObject(), &next);
  EXPECT_EQ(*readSlots[515].As<std::uint8_t>(), 200);
}

TEST(NrbfRoundTrip, RefusesToWriteGraphsTheFormatCannotCarry) {
  const auto layout = std::make_shared<const ClassLayout>(ClassLayout{
      "Pair", "", {{"Count", MemberType::Of(PrimitiveType::Int32)}, {"Name", MemberType::Of(BinaryType::String)}}});
  const struct {
    const char* name;
    // Damages a graph whose root is already set. The "no root" case swaps in an empty graph, after
    // which the pair's reference is dead and must not be used.
    std::function<void(Graph&, Object&)> spoil;
  } cases[] = {
      {"no root", [](Graph& g, Object&) { g = Graph(); }},
      {"too few values", [](Graph&, Object& pair) { pair.AsClass()->values.pop_back(); }},
      {"wrong primitive", [](Graph&, Object& pair) { pair.AsClass()->values[0] = Value(std::int64_t{1}); }},
      {"null primitive", [](Graph&, Object& pair) { pair.AsClass()->values[0] = Value(); }},
      {"primitive for a string", [](Graph&, Object& pair) { pair.AsClass()->values[1] = Value(std::int32_t{1}); }},
      {"array shorter than its length",
       [](Graph& g, Object& pair) {
         Object& array = g.AddArray(MemberType::Of(BinaryType::Object), 3);
         // The array was made with length 3 and keeps that length while holding two elements.
         array.AsArray()->elements.pop_back();
         pair.AsClass()->values[1] = Value(array);
       }},
  };
  for (const auto& c : cases) {
    // A new graph for each case, so that no damage carries over to the next.
    Graph graph;
    Object& pair = graph.AddClass(layout);
    // Count is a primitive and may not be null, as the "null primitive" case shows, so it is
    // filled in before the spoiling. Name is a string and can stay null.
    pair.AsClass()->values[0] = Value(std::int32_t{2});
    graph.SetRoot(pair);
    c.spoil(graph, pair);
    EXPECT_THROW(Formatter().Serialize(graph), std::invalid_argument) << c.name;
  }
}

}  // namespace
