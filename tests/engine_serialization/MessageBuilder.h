#pragma once
// Messages built byte by byte for the reader's tests: records as a writer of the
// format may send them (some our writer never sends), or broken on purpose.
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/serialization/ByteWriter.h"
#include "engine/serialization/RecordType.h"
#include "engine/serialization/Types.h"

class MessageBuilder {
 public:
  using RecordType = engine::nrbf::RecordType;

  MessageBuilder& Header(std::int32_t rootId = 1) {
    return Record(RecordType::SerializedStreamHeader).I32(rootId).I32(-1).I32(1).I32(0);
  }
  MessageBuilder& Record(RecordType type) { return U8(static_cast<std::uint8_t>(type)); }
  MessageBuilder& U8(std::uint8_t value) {
    out_.U8(value);
    return *this;
  }
  MessageBuilder& I32(std::int32_t value) {
    out_.I32(value);
    return *this;
  }
  MessageBuilder& String(std::string_view text) {
    out_.String(text);
    return *this;
  }
  MessageBuilder& Library(std::int32_t id, std::string_view name) {
    return Record(RecordType::BinaryLibrary).I32(id).String(name);
  }
  MessageBuilder& ObjectString(std::int32_t id, std::string_view text) {
    return Record(RecordType::BinaryObjectString).I32(id).String(text);
  }
  MessageBuilder& Reference(std::int32_t id) { return Record(RecordType::MemberReference).I32(id); }
  MessageBuilder& Null() { return Record(RecordType::ObjectNull); }
  MessageBuilder& End() { return Record(RecordType::MessageEnd); }
  // The record kind, object id, class name, member count and member names.
  MessageBuilder& ClassInfo(RecordType type, std::int32_t id, std::string_view name,
                            std::initializer_list<std::string_view> members) {
    Record(type).I32(id).String(name).I32(static_cast<std::int32_t>(members.size()));
    for (const auto member : members) String(member);
    return *this;
  }

  // Where the next byte goes; the tests mark the byte a fault is expected at.
  MessageBuilder& Mark() {
    mark_ = out_.Size();
    return *this;
  }
  std::size_t Marked() const { return mark_; }
  std::vector<unsigned char> Bytes() { return out_.Take(); }

 private:
  engine::nrbf::ByteWriter out_;
  std::size_t mark_ = 0;
};
