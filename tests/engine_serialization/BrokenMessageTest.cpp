// The reader takes save files from disk: damaged, cut short or hostile bytes must
// end in a FormatError that says what and where, never in a crash, a hang or a
// huge allocation.
#include <gtest/gtest.h>

#include <functional>
#include <random>

#include "engine/serialization/FormatError.h"
#include "engine/serialization/Formatter.h"
#include "engine_serialization/MessageBuilder.h"
#include "support/FileBytes.h"

namespace {

using namespace engine::nrbf;
using testsupport::ReadFileBytes;
using RT = RecordType;

// The macro must be a string literal, as it is joined to the path by literal concatenation.
const std::string kSample = TOWNCAT_SOURCE_DIR "/tests/fixtures/nrbf/sample.bin";

// Takes any enum, so BinaryType and PrimitiveType values can both go to U8(), which scoped enums
// do not convert to by themselves.
constexpr auto Byte(auto code) { return static_cast<std::uint8_t>(code); }

// One broken message and the refusal it must get. The message text need only be part of what the
// error says; limits stands last so that cases content with the defaults can leave it out.
struct Case {
  const char* name;
  std::function<void(MessageBuilder&)> build;  // marks the byte the fault is expected at
  const char* message;
  ReadLimits limits = {};
};

// Builds the message, reads it under the case's limits and checks both the text and the offset of
// the FormatError. The builder keeps its mark apart from the bytes, so Marked() still holds after
// Bytes() has taken them. An exception of another type is not caught here and fails the test.
void ExpectRefused(const Case& c) {
  MessageBuilder m;
  c.build(m);
  try {
    Formatter(c.limits).Deserialize(m.Bytes());
    ADD_FAILURE() << c.name << ": read without complaint";
  } catch (const FormatError& e) {
    EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << c.name << ": " << e.what();
    EXPECT_EQ(e.Offset(), m.Marked()) << c.name << ": " << e.what();
  }
}

// Offsets count from the first byte of the message. Header() writes one record byte and four
// 32-bit numbers, 17 bytes, so the unknown record 0x30 (48 in decimal) must be reported at offset
// 17. In the version case the mark follows the record byte and two numbers: 1 + 4 + 4 = 9.
TEST(NrbfBrokenMessage, EachFaultIsNamedWithItsOffset) {
  const Case cases[] = {
      {"empty", [](MessageBuilder& m) { m.Mark(); }, "truncated: record type"},
      {"no header", [](MessageBuilder& m) { m.Mark().End(); }, "starts with a MessageEnd record"},
      {"other version",
       [](MessageBuilder& m) { m.Record(RT::SerializedStreamHeader).I32(1).I32(-1).Mark().I32(2).I32(0); },
       "unknown format version 2.0"},
      {"unknown record", [](MessageBuilder& m) { m.Header().Mark().U8(0x30); }, "unknown record type 48"},
      {"remote call record", [](MessageBuilder& m) { m.Header().Mark().U8(21); }, "unknown record type 21"},
      {"no end record", [](MessageBuilder& m) { m.Header().ObjectString(1, "a").Mark(); }, "truncated: record type"},
      {"string past the end",
       [](MessageBuilder& m) { m.Header().Record(RT::BinaryObjectString).I32(1).U8(0x7F).Mark().U8('a'); },
       "truncated: string needs 127 bytes, 1 left"},
      {"length prefix too long",
       [](MessageBuilder& m) {
         // A length prefix carries seven bits a byte, with the high bit meaning that more follow.
         // These five bytes end properly but give 35 set bits, too many for a 32-bit length. The
         // mark is on the prefix, whereas a length that is well formed but too long is reported
         // just after it.
         m.Header().Record(RT::BinaryObjectString).I32(1).Mark().U8(0xFF).U8(0xFF).U8(0xFF).U8(0xFF).U8(0x7F);
       },
       "bad length of string"},
      {"negative length", [](MessageBuilder& m) { m.Header().Record(RT::ArraySingleString).I32(1).Mark().I32(-1); },
       "negative array length -1"},
      {"null run past the array",
       [](MessageBuilder& m) {
         // The fault is placed at the run's record byte, not at its count.
         m.Header().Record(RT::ArraySingleString).I32(1).I32(2).Mark().Record(RT::ObjectNullMultiple256).U8(3);
       },
       "a run of 3 nulls where array 1 has 2 elements left"},
      {"null run among members",
       [](MessageBuilder& m) {
         // The run of 2 would fit the two members exactly, so it is refused for standing among
         // members and not for its length.
         m.Header().ClassInfo(RT::SystemClassWithMembers, 1, "C", {"a", "b"}).Mark();
         m.Record(RT::ObjectNullMultiple256).U8(2);
       },
       "a run of nulls among the members of object 1"},
      {"dangling reference",
       [](MessageBuilder& m) { m.Header().Record(RT::ArraySingleObject).I32(1).I32(1).Mark().Reference(7).End(); },
       "reference to object id 7, which the message never defines"},
      {"id defined twice", [](MessageBuilder& m) { m.Header().ObjectString(1, "a").Mark().ObjectString(1, "b").End(); },
       "object id 1 is defined twice"},
      {"library declared twice", [](MessageBuilder& m) { m.Header().Library(2, "A").Mark().Library(2, "B"); },
       "library id 2 is declared twice"},
      {"undeclared library",
       [](MessageBuilder& m) { m.Header().ClassInfo(RT::ClassWithMembers, 1, "C", {}).Mark().I32(5); },
       "library id 5 was never declared"},
      {"metadata of no class",
       [](MessageBuilder& m) { m.Header().ObjectString(2, "a").Record(RT::ClassWithId).I32(1).Mark().I32(2); },
       "class metadata of object id 2, no earlier class"},
      {"boxed value where a string is declared",
       [](MessageBuilder& m) {
         m.Header().ClassInfo(RT::SystemClassWithMembersAndTypes, 1, "C", {"s"}).U8(Byte(BinaryType::String));
         // The mark is on the value's record byte: the class itself is fine, and the fault shows
         // when the value meets the declared String.
         m.Mark().Record(RT::MemberPrimitiveTyped).U8(Byte(PrimitiveType::Int32)).I32(3);
       },
       "a boxed primitive in object 1 where no Object is declared"},
      {"unknown member type",
       [](MessageBuilder& m) { m.Header().ClassInfo(RT::SystemClassWithMembersAndTypes, 1, "C", {"a"}).Mark().U8(9); },
       "unknown member type 9"},
      {"string as primitive type",
       [](MessageBuilder& m) { m.Header().Record(RT::ArraySinglePrimitive).I32(1).I32(1).Mark().U8(18); },
       "bad primitive type 18"},
      {"bad UTF-8 char",
       [](MessageBuilder& m) {
         // 0xFF cannot begin a UTF-8 sequence.
         m.Header().Record(RT::ArraySinglePrimitive).I32(1).I32(1).U8(Byte(PrimitiveType::Char)).Mark().U8(0xFF);
       },
       "bad UTF-8 in Char"},
      {"lower bounds", [](MessageBuilder& m) { m.Header().Record(RT::BinaryArray).I32(1).Mark().U8(3); },
       "arrays with lower bounds are not supported"},
      {"jagged with two dimensions",
       [](MessageBuilder& m) { m.Header().Record(RT::BinaryArray).I32(1).U8(1).Mark().I32(2); }, "bad array rank 2"},
      {"end inside an object",
       [](MessageBuilder& m) { m.Header().Record(RT::ArraySingleObject).I32(1).I32(2).Null().Mark().End(); },
       "the message ends inside object 1"},
      {"reference outside any object", [](MessageBuilder& m) { m.Header().Mark().Reference(1); },
       "a MemberReference record where an object must stand"},
      {"root never defined",
       [](MessageBuilder& m) {
         // That id 5 is missing can be known only after the rest has been read, yet the error must
         // point back to the root id in the header, at offset 1.
         m.Record(RT::SerializedStreamHeader).Mark().I32(5).I32(-1).I32(1).I32(0).ObjectString(1, "a").End();
       },
       "the root object id 5 is never defined"},
  };
  for (const Case& c : cases) ExpectRefused(c);
}

TEST(NrbfBrokenMessage, LimitsBoundWhatAFewBytesCanClaim) {
  // The arguments are objects, members per class and depth, in that order; other limits keep their
  // defaults.
  const auto limits = [](std::size_t objects, std::size_t members, std::size_t depth) {
    ReadLimits chosen;
    chosen.maxObjects = objects;
    chosen.maxMembersPerClass = members;
    chosen.maxDepth = depth;
    return chosen;
  };
  // Writes a chain in which each object is the Next of the one before, the last one's Next being
  // null. The mark goes on the deepest object: nest(m, 5) under a depth limit of 4 lets objects 1
  // to 4 through and expects the refusal at the record of object 5.
  const auto nest = [](MessageBuilder& m, int depth) {
    m.Header().ClassInfo(RT::SystemClassWithMembers, 1, "Node", {"Next"});
    for (int level = 2; level <= depth; ++level) {
      if (level == depth) m.Mark();
      m.ClassInfo(RT::SystemClassWithMembers, level, "Node", {"Next"});
    }
    m.Null().End();
  };
  // The first three cases keep the default limits, the others lower one limit far enough for a
  // short message to pass it.
  const Case cases[] = {
      {"a billion nulls in five bytes",
       [](MessageBuilder& m) {
         // Array and null run agree on 2147483647 elements, so the two lengths do not contradict
         // each other. The mark on the array record means that the claimed length is what gets
         // refused, before any element is accepted.
         m.Header()
             .Mark()
             .Record(RT::ArraySingleObject)
             .I32(1)
             .I32(INT32_MAX)
             .Record(RT::ObjectNullMultiple)
             .I32(INT32_MAX);
       },
       "more than the limit of 1000000 members and elements"},
      {"a million longs in eight bytes",
       [](MessageBuilder& m) {
         // Exactly 1000000 elements do not exceed the limit, so here the bytes left must decide:
         // the longs need 8000000 and 8 are there. The mark is where the first element would
         // start.
         m.Header()
             .Record(RT::ArraySinglePrimitive)
             .I32(1)
             .I32(1'000'000)
             .U8(Byte(PrimitiveType::Int64))
             .Mark()
             .I32(0)
             .I32(0);
       },
       "truncated: 1000000 Int64 elements, 8 bytes left"},
      {"a rectangle too large to count",
       [](MessageBuilder& m) {
         // Three dimensions of 2147483647 multiply to about 10 to the power of 28, past what 64
         // bits hold, so a plain product would wrap and could look small.
         m.Header().Mark().Record(RT::BinaryArray).I32(1).U8(2).I32(3);
         m.I32(INT32_MAX).I32(INT32_MAX).I32(INT32_MAX).U8(Byte(BinaryType::Object));
       },
       "more than the limit of 1000000 members and elements"},
      {"many members claimed",
       [](MessageBuilder& m) { m.Header().Record(RT::SystemClassWithMembers).I32(1).String("C").Mark().I32(9); },
       "class C has 9 members, more than the limit of 8", limits(100, 8, 64)},
      {"too many objects",
       [](MessageBuilder& m) {
         // Three objects just meet the limit; the fourth is the one refused, at its record byte.
         m.Header().ObjectString(1, "a").ObjectString(2, "b").ObjectString(3, "c").Mark().ObjectString(4, "d");
       },
       "more than the limit of 3 objects", limits(3, 100, 64)},
      {"nested too deep", [&](MessageBuilder& m) { nest(m, 5); }, "objects nested deeper than the limit of 4",
       limits(100, 100, 4)},
  };
  for (const Case& c : cases) ExpectRefused(c);
}

// Each object is the Next of the one before, with its level as its id. A reader that called itself
// for each level would need 100000 nested calls. The graph is also destroyed at the end of the
// test, so tearing it down has to cope with the same depth.
TEST(NrbfBrokenMessage, NestingIsBoundedByTheLimitNotByTheStack) {
  constexpr int kDepth = 100'000;
  MessageBuilder m;
  m.Header();
  for (int level = 1; level <= kDepth; ++level) m.ClassInfo(RT::SystemClassWithMembers, level, "Node", {"Next"});
  m.Null().End();
  ReadLimits deep;
  // The limit equals the depth exactly, so this also shows that the limit itself is still allowed.
  // The other limits stay at their defaults, which must leave room for 100000 objects.
  deep.maxDepth = kDepth;
  const Graph graph = Formatter(deep).Deserialize(m.Bytes());
  EXPECT_EQ(graph.ObjectCount(), static_cast<std::size_t>(kDepth));
}

TEST(NrbfBrokenMessage, EveryCutOfARealMessageIsRefused) {
  const auto whole = ReadFileBytes(kSample);
  for (std::size_t length = 0; length + 1 < whole.size(); ++length) {
    // A view into whole, not a copy; at length 0 it is an empty message.
    const std::span<const unsigned char> cut(whole.data(), length);
    EXPECT_THROW(Formatter().Deserialize(cut), FormatError) << "cut at " << length;
  }
}

// Whatever a damaged byte makes of a message, the reader either refuses it or reads
// a graph our writer can write and read again.
TEST(NrbfBrokenMessage, DamagedBytesNeverCrash) {
  const auto whole = ReadFileBytes(kSample);
  const Formatter formatter;
  // A fixed seed gives the same damage on each run, so the round number in a failure is enough to
  // find the bytes again.
  std::mt19937 random(20240611);
  for (int round = 0; round < 3000; ++round) {
    auto damaged = whole;
    // One, two or three hits in turn: round 0 gives 1, round 2 gives 3, round 3 gives 1 again. Two
    // hits may fall on the same byte, and a random value may equal the one it replaces.
    for (int hits = 1 + round % 3; hits > 0; --hits)
      damaged[random() % damaged.size()] = static_cast<unsigned char>(random());
    try {
      // The second pass is compared with the first one's output, not with damaged, since the same
      // graph may be encoded in other ways. A std::invalid_argument, which Serialize throws for
      // graphs it cannot write, is not caught below and would fail the test.
      const auto again = formatter.Serialize(formatter.Deserialize(damaged));
      EXPECT_EQ(formatter.Serialize(formatter.Deserialize(again)), again) << "round " << round;
    } catch (const FormatError&) {
    }
  }
}

}  // namespace
