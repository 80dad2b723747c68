#include "korvath/net/Proto/ProtoFactory.h"

#include <gtest/gtest.h>

#include "korvath/net/Proto/ProtoJit/Connection.h"
#include "support/Hex.h"

namespace korvath::net {

/// In a source of its own, which includes nothing but ProtoFactory.h.
bool throwsBadFunctionCall(ProtoFactory::Entry entry);

namespace {

TEST(ProtoFactory, OnlyOpcodesHaveEntries) {
  // 75536 and -55536 are both 10000 when cut to 16 bits.
  for (const std::int64_t number :
       {0LL, 9999LL, 10004LL, 11500LL, 65534LL, 75536LL, -1LL, -55536LL, 1LL << 32 | 10000}) {
    EXPECT_EQ(ProtoFactory::find(number), nullptr) << number;
  }
  EXPECT_TRUE(throwsBadFunctionCall(ProtoFactory::find(10004)));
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

}  // namespace
}  // namespace korvath::net
