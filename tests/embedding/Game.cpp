#include <korvath/config/Tables.h>
#include <korvath/net/Proto/ProtoFactory.h>
#include <korvath/net/Proto/ProtoJit.h>
#include <korvath/rules/Shop.h>
#include <korvath/text/Lexicon.h>

#include <iostream>

using namespace korvath;

int main() {
  // The wire
  net::SendMailReq mail{.receiver = {"Ada"}, .title = "Hi"};
  ByteBuffer out;
  mail.encode(out);  // send mail.opcode() and out.bytes()

  ByteBuffer in{out.bytes()};
  if (auto entry = net::ProtoFactory::find(11102)) {
    net::Message message = entry(in);  // throws WireError for a cut message
    if (auto* received = message.as<net::SendMailReq>()) std::cout << received->title << '\n';
  }

  // The tables and their rules
  config::Tables tables{config::directory(DATA_DIR)};  // or any function from path to bytes
  if (const auto* goods = tables.get<config::ShopCfg>().find(22000030)) {
    std::cout << rules::unitPrice(*goods, /*playerLevel=*/60) << '\n';  // 1120
  }

  // The word filter
  text::Locale locale{.ABROAD = true, .LANGUAGE = text::Language::English};
  text::Lexicon lexicon{tables, locale};
  std::cout << *lexicon.filter(lexicon.delErrorChar("a<#b>c")) << '\n';  // a**c
}

// The README shows the lines above, and .ci/run checks that they stay alike.

// Narrows on purpose: the library's own warnings refuse this, so they cannot leak into a game unnoticed (see
// CMakeLists.txt).
int unread(const ByteBuffer& in) {
  const int count = in.remaining();
  return count;
}
