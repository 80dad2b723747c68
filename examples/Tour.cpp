/*
 * Plays a client's session in one process and prints what happens. Messages are packed into an
 * opcode and bytes, then decoded again by that opcode, with a local function answering in the
 * server's place. The level from the login reply sets the price shown for a shop item, and one
 * pushed attribute notice is first read whole and at the end cut in half. The tables are loaded
 * once and shared, as is the locale, whose language the milestone step changes for what follows.
 * Errors that no step handles end in main's handler.
 */
#include <korvath/config/Tables.h>
#include <korvath/net/Proto/ProtoFactory.h>
#include <korvath/net/Proto/ProtoJit/Login.h>
#include <korvath/net/Proto/ProtoJit/Player.h>
#include <korvath/rules/Directories.h>
#include <korvath/rules/Shop.h>
#include <korvath/rules/activity/Milestones.h>
#include <korvath/text/Lexicon.h>
#include <korvath/text/Texts.h>

#include <exception>
#include <iostream>

// One short story through the whole library. Its optional argument is the folder that holds res/.

namespace {

using namespace korvath;

/// What a connection carries. Framing and sockets are the game's own.
struct Packet {
  // Selects the decoder in unpack, so it must be the number of the message that `bytes` was
  // encoded from.
  std::uint16_t opcode = 0;
  std::vector<std::uint8_t> bytes;
};

Packet pack(const net::Message& message) {
  ByteBuffer out;
  message.encode(out);
  // Copies the bytes out, since the buffer ends with this function.
  return {message.opcode(), {out.bytes().begin(), out.bytes().end()}};
}

// An unknown opcode is a `std::runtime_error`, while bytes that the decoder refuses raise a
// `WireError`, which passes through to the caller.
net::Message unpack(const Packet& packet) {
  const auto entry = net::ProtoFactory::find(packet.opcode);
  if (!entry) throw std::runtime_error{"no message has the opcode " + std::to_string(packet.opcode)};
  ByteBuffer in{packet.bytes};
  return entry(in);
}

template <class Expected>
Expected receive(const Packet& packet) {
  net::Message message = unpack(packet);
  // `as` gives null for another type of message. The match lies inside the local message, so it is
  // moved out before that is destroyed.
  if (auto* expected = message.as<Expected>()) return std::move(*expected);
  throw std::runtime_error{"unexpected message " + std::to_string(message.opcode())};
}

/// Stands in for the game server.
Packet askServer(const Packet& packet) {
  const net::Message request = unpack(packet);
  if (const auto* login = request.as<net::PlayerLoginReq>()) {
    return pack(net::PlayerLoginRes{.roleId = login->roleId,
                                    .playerData = {.jueSeMing = "Ada", .dengJi = 62},
                                    .buildData = {{.id = 1, .lv = 30}, {.id = 2, .lv = 28}}});
  }
  // Any request other than a login gets the role list.
  return pack(net::FetchRoleListRes{.roleList = {{.roleId = 7000000123, .roleName = "Ada"}}});
}

net::PlayerData logIn() {
  // The role list must come first: its first role, 7000000123, is the one that the login asks for,
  // and the reply repeats it. An empty list would make `at` throw.
  const auto roles = receive<net::FetchRoleListRes>(askServer(pack(net::FetchRoleListReq{.account = "ada"})));
  const auto login =
      receive<net::PlayerLoginRes>(askServer(pack(net::PlayerLoginReq{.roleId = roles.roleList.at(0).roleId})));
  std::cout << "Logged in as " << login.playerData.jueSeMing << " (role " << login.roleId << "), level "
            << login.playerData.dengJi << ", with " << login.buildData.size() << " buildings.\n";
  return login.playerData;
}

void takeAttributeChange(const config::Tables& tables, const Packet& pushed) {
  const auto change = receive<net::PlayerAttrNotify>(pushed);
  const auto reason = rules::reasonName(tables.get<config::AttrChangeReasonCfg>(), change.reason);
  for (const auto& [attribute, value] : change.attrList) {
    // The notice made in main prints as attribute 136 with the value 5200. A reason without a name
    // shows as "?".
    std::cout << "Attribute " << attribute << " is now " << value << ", for the reason " << reason.value_or("?")
              << ".\n";
  }
}

void priceShopItem(const config::Tables& tables, std::int64_t level) {
  const config::ShopCfg& goods = tables.get<config::ShopCfg>().at(22000030);
  std::cout << "Item " << goods.key << " is listed at " << goods.price << " gold, and costs "
            << rules::unitPrice(goods, level) << " at level " << level << ".\n";
}

void listMilestones(const config::Tables& tables, text::Locale& locale) {
  const text::Texts texts{tables, locale};
  const auto& activity = tables.get<config::ActivityCommonCfg>().at(12090);
  const auto& variant = tables.get<config::Act_12090Cfg>().at(1);

  for (const text::Language language : {text::Language::English, text::Language::Russian}) {
    // Writes to the caller's locale, which is still Russian after the return, so cleanChatLine
    // builds its lexicon with that language.
    locale.LANGUAGE = language;
    std::cout << '\n' << texts.of(activity.name, activity.name_hw).at(0) << '\n';
    for (const rules::Milestone& step : rules::milestones(variant)) {
      std::cout << "  " << texts.of(*variant.name_N().find(step.number), *variant.name_N_hw().find(step.number)) << ':';
      for (const auto& [item, count] : step.reward) std::cout << "  " << count << " x " << item;
      std::cout << '\n';
    }
  }
}

void cleanChatLine(const config::Tables& tables, const text::Locale& locale) {
  const text::Lexicon lexicon{tables, locale};
  // Without the '#' signs, the end of this line reads `<t>1tap here23`.
  const std::string typed = "Free gold! <#t>1#tap here#2#3#";
  // The forbidden characters go first: without its '#', <#t> is a tag, which the filter must still see.
  std::cout << "\nTyped: " << typed << "\nShown: " << lexicon.filter(lexicon.delErrorChar(typed)).value() << "\n\n";
}

/// A connection that drops halfway delivers half a message: the decoder must refuse it, and this refusal is the
/// tour's last line on purpose.
void refuseCutMessage(Packet packet) {
  // The packet is this function's own copy, so the caller's stays whole. The opcode is kept, so
  // the decoder is found and it is the missing bytes that fail.
  packet.bytes.resize(packet.bytes.size() / 2);
  try {
    unpack(packet);
  } catch (const WireError& error) {
    std::cout << "Half of the attribute notice, as a dropped connection would deliver it, is refused as it should be: "
              << error.what() << ".\n";
    return;
  }
  // Reached only if unpack returned normally. Main then reports it and exits with 1.
  throw std::logic_error{"half a message passed for a whole one"};
}

}  // namespace

// The try block spans the whole body, so a failure to load the tables is reported too. The body's
// variables are already destroyed when the handler runs.
int main(int argc, char** argv) try {
  const config::Tables tables{config::directory(argc > 1 ? argv[1] : KORVATH_DATA_DIR)};
  text::Locale locale{.ABROAD = true, .LANGUAGE = text::Language::English};
  const Packet pushed = pack(net::PlayerAttrNotify{.reason = 217, .attrList = {{.key = 136, .value = 5200}}});

  // The login comes before the pricing, which needs the player's level, 62.
  const net::PlayerData player = logIn();
  takeAttributeChange(tables, pushed);
  priceShopItem(tables, player.dengJi);
  listMilestones(tables, locale);
  cleanChatLine(tables, locale);
  refuseCutMessage(pushed);
} catch (const std::exception& error) {
  std::cerr << error.what() << '\n';
  return 1;
}
