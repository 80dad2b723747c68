#include <gmock/gmock.h>

#include <cstddef>
#include <vector>

#include "korvath/net/Proto/ProtoJit/Player.h"
#include "support/Hex.h"

namespace korvath::net {
namespace {

TEST(RecordList, TheCountNeverWraps) {
  PlayerAttrNotify sent;
  for (std::int32_t key = 0; key < 65535; ++key) sent.attrList.push_back({key, -key});
  ByteBuffer buffer;
  sent.encode(buffer);
  PlayerAttrNotify received{.attrList = {{1, 1}}};  // decoding replaces what a list held
  received.decode(buffer);
  EXPECT_TRUE(received == sent);

  sent.attrList.emplace_back();
  EXPECT_THROW(sent.encode(buffer), WireError);
}

TEST(RecordList, ACutListKeepsTheRecordsThatArrivedWholeAndNamesWhereItEnds) {
  const PlayerAttrNotify sent{.attrList = {{1, 10}, {2, 20}, {3, 30}}};
  ByteBuffer whole;
  sent.encode(whole);
  const struct {
    std::size_t size;
    const char* error;
    std::size_t left;
  } cuts[] = {
      // The reason, the count, two records and the third one's key: its value is cut after 2 of its 8 bytes.
      {4 + 2 + 2 * 12 + 4 + 2, "message cut short at offset 34: 8 bytes needed, 2 left", 2},
      // The third record is missing whole.
      {4 + 2 + 2 * 12, "message cut short at offset 30: 4 bytes needed, 0 left", 0},
  };
  for (const auto& cut : cuts) {
    ByteBuffer bytes{whole.bytes().first(cut.size)};
    PlayerAttrNotify received;
    EXPECT_THAT([&] { received.decode(bytes); }, testing::ThrowsMessage<WireError>(cut.error));
    EXPECT_EQ(received.attrList, (std::vector<KeyInt64>{{1, 10}, {2, 20}}));
    EXPECT_EQ(bytes.remaining(), cut.left);
  }
}

TEST(RecordList, AFalseCountReservesNoMoreThanTheBytesCouldFill) {
  // A list of records of numbers, then one of records with a string, each claiming 65535 records in 8 bytes.
  ByteBuffer numbers{fromHex("00000000 ffff 0102030405060708")};
  PlayerAttrNotify message;
  EXPECT_THROW(message.decode(numbers), WireError);
  EXPECT_LT(message.attrList.capacity(), 10U);

  ByteBuffer strings{fromHex("00000000 0000 ffff 0102030405060708")};
  EXPECT_THROW(message.decode(strings), WireError);
  EXPECT_LE(message.attrStrList.capacity() * sizeof(KeyString), 8U * 12U);
}

}  // namespace
}  // namespace korvath::net
