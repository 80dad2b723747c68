#include "korvath/net/Proto/ProtoFactory.h"

#include <gmock/gmock.h>

#include <functional>

#include "korvath/net/Proto/ProtoJit/Account.h"
#include "korvath/net/Proto/ProtoJit/Connection.h"
#include "korvath/net/Proto/ProtoJit/Player.h"
#include "support/Hex.h"

namespace korvath::net {
namespace {

TEST(ProtoFactory, OnlyOpcodesHaveEntries) {
  // 75536 and -55536 are both 10000 when cut to 16 bits.
  for (const std::int64_t number :
       {0LL, 9999LL, 10004LL, 11500LL, 65534LL, 75536LL, -1LL, -55536LL, 1LL << 32 | 10000}) {
    EXPECT_EQ(ProtoFactory::find(number), nullptr) << number;
  }
  ByteBuffer in;
  EXPECT_THROW(ProtoFactory::find(10004)(in), std::bad_function_call);
}

TEST(ProtoFactory, AnEntryMakesANewMessageAndLeavesTheRestUnread) {
  ByteBuffer in{fromHex("07000000 08000000 ff")};
  const auto entry = ProtoFactory::find(10000);
  const Message first = entry(in);
  const Message second = entry(in);
  EXPECT_EQ(first.opcode(), 10000);
  EXPECT_EQ(first.as<ErrCodeNotify>()->code, 7U);
  EXPECT_EQ(second.as<ErrCodeNotify>()->code, 8U);
  EXPECT_EQ(first.as<KickOutNotify>(), nullptr);
  EXPECT_EQ(in.remaining(), 1U);
}

TEST(Message, HoldsAnyMessageForSending) {
  std::vector<Message> outbox;
  outbox.emplace_back(KickOutNotify{.reason = 1, .desc = "x"});
  outbox.emplace_back(HeartbeatReq{});
  outbox.emplace_back(ErrCodeNotify{.code = 2});

  ByteBuffer out;
  for (const Message& message : outbox) message.encode(out);
  EXPECT_EQ(toHex(out.bytes()), hex("01000000 01000000 78  02000000"));
  EXPECT_EQ(outbox[1].opcode(), 65000);
}

TEST(Message, ACutSafeLockRequestTellsNothingOfItsSecrets) {
  ByteBuffer out;
  SetSafeLockReq{.type = 1, .password = "hunter22", .verifyIssuesId = 2, .answer = "Rex the dog"}.encode(out);
  for (std::size_t size = 0; size < out.bytes().size(); ++size) {
    ByteBuffer cut{out.bytes().first(size)};
    EXPECT_THAT([&] { ProtoFactory::find(SetSafeLockReq::opcode())(cut); },
                testing::ThrowsMessage<WireError>(
                    testing::MatchesRegex("message cut short at offset [0-9]+: [0-9]+ bytes needed, [0-9]+ left")))
        << size;
  }
}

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
  // The reason, the count, two records and the third one's key: its value is cut after 2 of its 8 bytes.
  ByteBuffer cut{whole.bytes().first(4 + 2 + 2 * 12 + 4 + 2)};
  PlayerAttrNotify received;
  EXPECT_THAT([&] { received.decode(cut); },
              testing::ThrowsMessage<WireError>("message cut short at offset 34: 8 bytes needed, 2 left"));
  EXPECT_EQ(received.attrList, (std::vector<KeyInt64>{{1, 10}, {2, 20}}));
  EXPECT_EQ(cut.remaining(), 2U);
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
