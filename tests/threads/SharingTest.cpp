// What the headers say that threads may share, used by several threads at once, as a game does while its network thread
// decodes and its main thread reads the tables. The `tsan` preset runs this under ThreadSanitizer, which reports any
// write that one of these uses makes where another thread reads.

#include <gmock/gmock.h>

#include <cstdint>
#include <latch>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "korvath/config/Tables.h"
#include "korvath/config/rows/Shop.h"
#include "korvath/config/rows/Texts.h"
#include "korvath/core/ByteBuffer.h"
#include "korvath/net/Proto/ProtoFactory.h"
#include "korvath/net/Proto/ProtoJit/Mail.h"
#include "korvath/net/Proto/ProtoJit/Player.h"
#include "korvath/text/Lexicon.h"
#include "korvath/text/Texts.h"

namespace korvath {
namespace {

constexpr int kThreads = 4;
constexpr int kRounds = 50;

/// Runs `work` on several threads that start together, and waits for them.
template <class Work>
void sideBySide(const Work& work) {
  std::latch start{kThreads};
  std::vector<std::thread> threads;
  for (int thread = 0; thread < kThreads; ++thread) {
    threads.emplace_back([&] {
      start.arrive_and_wait();
      for (int round = 0; round < kRounds; ++round) work();
    });
  }
  for (std::thread& thread : threads) thread.join();
}

std::vector<std::uint8_t> encoded(const net::Message& message) {
  ByteBuffer out;
  message.encode(out);
  return {out.bytes().begin(), out.bytes().end()};
}

TEST(Sharing, DecodersAndADecodedMessage) {
  const std::vector<net::Message> sent = [] {
    std::vector<net::Message> messages;
    messages.emplace_back(net::SendMailReq{.receiver = {"Ada", "Grace"}, .title = "Hi", .content = "Come over"});
    messages.emplace_back(net::PlayerAttrNotify{.reason = 3,
                                                .attrList = {{.key = 1, .value = 10}, {.key = 2, .value = -20}},
                                                .attrStrList = {{.key = 7, .value = "seven"}}});
    return messages;
  }();
  const std::vector<std::vector<std::uint8_t>> wire = {encoded(sent[0]), encoded(sent[1])};
  ByteBuffer in{wire[0]};
  const net::Message shared = net::ProtoFactory::find(net::SendMailReq::opcode())(in);

  sideBySide([&] {
    for (std::size_t each = 0; each < sent.size(); ++each) {
      ByteBuffer bytes{wire[each]};
      const net::Message received = net::ProtoFactory::find(sent[each].opcode())(bytes);
      EXPECT_EQ(encoded(received), wire[each]);
    }
    EXPECT_EQ(shared.as<net::SendMailReq>()->receiver[1], "Grace");
    EXPECT_EQ(encoded(shared), wire[0]);
  });
}

TEST(Sharing, TablesOnceLoadedAndTheTextsAndFilterOverThem) {
  const config::Tables tables{config::directory(KORVATH_DATA_DIR)};
  const text::Locale locale{.ABROAD = true, .LANGUAGE = text::Language::English};
  // Every table that the threads use is loaded before they start.
  tables.get<config::ShopCfg>();
  tables.get<config::PZdescCfg>();
  tables.get<config::UIdescCfg>();
  tables.get<config::lexiconconfig>();
  tables.load("res/abroad/config/common/languageconfig_104");
  const text::Texts texts{tables, locale};
  const text::Lexicon lexicon{tables, locale};

  sideBySide([&] {
    const config::ShopCfg* goods = tables.get<config::ShopCfg>().find(22000030);
    ASSERT_NE(goods, nullptr);
    const std::optional<config::Value> price = tables.load("res/abroad/config/ShopCfg").field(22000030, "price");
    EXPECT_EQ(*price->integer(), goods->price);

    EXPECT_EQ(texts.byId(110002), "Tank Factory");
    EXPECT_EQ(texts.ui(1002), "Carnival");
    EXPECT_EQ(texts.string("safelock_8"), "Question:");

    EXPECT_EQ(lexicon.isLegal("a<b>c").legal, false);
    EXPECT_EQ(lexicon.filter(lexicon.delErrorChar("a<#b>c")), "a**c");
    // A filter of one's own may be made from shared tables.
    const text::Lexicon own{tables, locale};
    EXPECT_EQ(own.filter("a<b>c"), "a**c");
  });
}

}  // namespace
}  // namespace korvath
