// Messages as other writers send them: the reader must take every record kind a
// .NET writer uses, not only what our own writer produces.
#include <gtest/gtest.h>

#include "engine/serialization/Formatter.h"
#include "engine_serialization/MessageBuilder.h"

namespace {

using namespace engine::nrbf;
using RT = RecordType;

// Reads hand-built messages with the default limits and checks the graph that comes out. Members
// are found by name and their text is taken through TextOf. Where a message refers to an object
// twice, the tests compare object pointers, so a reference must lead to the very same object and
// not to an equal copy.
Graph Read(std::vector<unsigned char> bytes) { return Formatter().Deserialize(bytes); }

const std::string& TextOf(const Value& value) {
  // Stands for a null, a value that is no object or an object that is no string, so a wrong value
  // shows up as a failed comparison. It is static because it is returned by reference.
  static const std::string none = "<no string>";
  const Object* object = value.AsObject();
  return object && object->AsString() ? *object->AsString() : none;
}

TEST(NrbfReader, TakesSharedStringsNullRunsAnyLibraryAndIgnoresTheTail) {
  MessageBuilder m;
  m.Header().Library(2, "Some.Other.Game, Version=3.1.0.0, Culture=neutral, PublicKeyToken=null");
  m.ClassInfo(RT::ClassWithMembersAndTypes, 1, "Holder", {"First", "Second", "Items"});
  // One type byte for each member, in the order of the names, then the id of the library declared
  // above.
  m.U8(static_cast<std::uint8_t>(BinaryType::String))
      .U8(static_cast<std::uint8_t>(BinaryType::String))
      .U8(static_cast<std::uint8_t>(BinaryType::StringArray))
      .I32(2);
  // Second points back to the string just sent, Items forward to the array that follows the
  // object.
  m.ObjectString(3, "shared").Reference(3).Reference(4);
  m.Record(RT::ArraySingleString).I32(4).I32(300);
  // The elements add up to 300: "a" at 0, three nulls, the shared string at 4, 294 nulls and a
  // single null at 299.
  m.ObjectString(5, "a").Record(RT::ObjectNullMultiple256).U8(3).Reference(3);
  m.Record(RT::ObjectNullMultiple).I32(294).Null();
  m.End();
  // These bytes come after the end record and must not be read as records.
  m.U8(0x07).I32(-1).String("left over from a longer save");

  const Graph graph = Read(m.Bytes());
  const ClassObject& holder = *graph.Root()->AsClass();
  EXPECT_EQ(holder.layout->name, "Holder");
  EXPECT_EQ(holder.layout->library, "Some.Other.Game, Version=3.1.0.0, Culture=neutral, PublicKeyToken=null");
  EXPECT_EQ(TextOf(*holder.Find("First")), "shared");
  EXPECT_EQ(holder.Find("Second")->AsObject(), holder.Find("First")->AsObject());

  const ArrayObject& items = *holder.Find("Items")->AsObject()->AsArray();
  ASSERT_EQ(items.elements.size(), 300u);
  EXPECT_EQ(TextOf(items.elements[0]), "a");
  EXPECT_EQ(items.elements[4].AsObject(), holder.Find("First")->AsObject());
  for (std::size_t i = 0; i < items.elements.size(); ++i) {
    if (i != 0 && i != 4) {
      EXPECT_TRUE(items.elements[i].IsNull()) << "element " << i;
    }
  }
}

TEST(NrbfReader, TakesUntypedClassesInlineObjectsBoxedValuesAndForwardReferences) {
  MessageBuilder m;
  m.Header();
  // This record kind carries no member types, so each member counts as Object and a number has to
  // come boxed with its own type.
  m.ClassInfo(RT::SystemClassWithMembers, 1, "Node", {"Count", "Inner", "Later", "Self", "Nothing"});
  m.Record(RT::MemberPrimitiveTyped).U8(static_cast<std::uint8_t>(PrimitiveType::Int32)).I32(7);
  // An object sent inside its holder, its library declared just before it.
  m.Library(3, "Vendor.Lib");
  // The library record before it takes no member's place, so this object is still the value of
  // Inner. Its id is negative, which the reader must accept.
  m.ClassInfo(RT::ClassWithMembers, -4, "Vendor.Point", {"X"}).I32(3);
  // The double is sent low half first: 0x4004000000000000 is 1.25 * 2^1 = 2.5.
  m.Record(RT::MemberPrimitiveTyped).U8(static_cast<std::uint8_t>(PrimitiveType::Double)).I32(0).I32(0x40040000);
  // Later is named before object 9 exists, and Self points to the root while that is still being
  // read.
  m.Reference(9).Reference(1).Null();
  m.ObjectString(9, "defined after its use");
  m.End();

  const Graph graph = Read(m.Bytes());
  const ClassObject& node = *graph.Root()->AsClass();
  EXPECT_EQ(node.layout->library, "");
  EXPECT_EQ(node.layout->members[0].type, MemberType::Of(BinaryType::Object));
  EXPECT_EQ(*node.Find("Count")->As<std::int32_t>(), 7);

  const ClassObject& inner = *node.Find("Inner")->AsObject()->AsClass();
  EXPECT_EQ(inner.layout->name, "Vendor.Point");
  EXPECT_EQ(inner.layout->library, "Vendor.Lib");
  EXPECT_EQ(*inner.Find("X")->As<double>(), 2.5);

  EXPECT_EQ(TextOf(*node.Find("Later")), "defined after its use");
  EXPECT_EQ(node.Find("Self")->AsObject(), graph.Root());
  EXPECT_TRUE(node.Find("Nothing")->IsNull());
}

}  // namespace
