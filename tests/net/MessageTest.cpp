/*
 * Checks that messages of unlike types can wait in one container and be encoded in turn, and that
 * a message cut at any byte fails with an error made of positions and sizes alone.
 */
#include "korvath/net/Proto/Message.h"

#include <gmock/gmock.h>

#include <type_traits>
#include <vector>

#include "korvath/net/Proto/ProtoFactory.h"
#include "korvath/net/Proto/ProtoJit/Account.h"
#include "korvath/net/Proto/ProtoJit/Connection.h"
#include "support/Hex.h"

namespace korvath::net {
namespace {

// Only the dispatch table makes a message from its type.
static_assert(!std::is_constructible_v<Message, const detail::MessageType&>);

TEST(Message, HoldsAnyMessageForSending) {
  std::vector<Message> outbox;
  outbox.emplace_back(KickOutNotify{.reason = 1, .desc = "x"});
  outbox.emplace_back(HeartbeatReq{});
  outbox.emplace_back(ErrCodeNotify{.code = 2});

  ByteBuffer out;
  for (const Message& message : outbox) message.encode(out);
  // The reason is 1, then "x" follows as a four-byte length, low byte first, and its one byte 78.
  // The heartbeat request adds no bytes, and no opcode is written.
  EXPECT_EQ(toHex(out.bytes()), hex("01000000 01000000 78  02000000"));
  EXPECT_EQ(outbox[1].opcode(), 65000);
}

TEST(Message, ACutSafeLockRequestTellsNothingOfItsSecrets) {
  ByteBuffer out;
  SetSafeLockReq{.type = 1, .password = "hunter22", .verifyIssuesId = 2, .answer = "Rex the dog"}.encode(out);
  // The full length is left out, since nothing would be missing there.
  for (std::size_t size = 0; size < out.bytes().size(); ++size) {
    ByteBuffer cut{out.bytes().first(size)};
    // The pattern must match the whole text, so an error that quoted any field would fail here.
    EXPECT_THAT([&] { ProtoFactory::find(SetSafeLockReq::opcode())(cut); },
                testing::ThrowsMessage<WireError>(
                    testing::MatchesRegex("message cut short at offset [0-9]+: [0-9]+ bytes needed, [0-9]+ left")))
        << size;
  }
}

}  // namespace
}  // namespace korvath::net
