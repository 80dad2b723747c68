/*
 * Pins the wire form of selected messages to hex strings, in both directions. Each test builds a
 * message and hands it to one helper with its opcode and expected bytes. The strings show the
 * layout: numbers lie low byte first, strings and lists of plain values follow a four-byte count,
 * lists of records follow a two-byte count, and an embedded record has nothing in front. A field
 * that a test leaves unset still takes its place as zeros, so it must be spelled out too.
 */
#include <gtest/gtest.h>

#include "korvath/net/Proto/ProtoJit/Chat.h"
#include "korvath/net/Proto/ProtoJit/CommanderEquipment.h"
#include "korvath/net/Proto/ProtoJit/Connection.h"
#include "korvath/net/Proto/ProtoJit/Conquest.h"
#include "korvath/net/Proto/ProtoJit/CorpsWar.h"
#include "korvath/net/Proto/ProtoJit/CrossCorpsWar.h"
#include "korvath/net/Proto/ProtoJit/Fights.h"
#include "korvath/net/Proto/ProtoJit/Login.h"
#include "korvath/net/Proto/ProtoJit/Mail.h"
#include "korvath/net/Proto/ProtoJit/Player.h"
#include "korvath/net/Proto/ProtoJit/Troops.h"
#include "korvath/net/Proto/ProtoJit/WorldBoss.h"
#include "support/Hex.h"

// Bytes written out by hand: unlike a round trip, they notice a field that has moved or changed its width.

namespace korvath::net {
namespace {

// `bytes` may be grouped with spaces, as the expected text passes through `hex` and the input
// through `fromHex`. `T` needs `encode`, `decode`, `opcode` and `==`.
template <class T>
void expectBytes(const T& message, int opcode, const std::string& bytes) {
  EXPECT_EQ(message.opcode(), opcode);
  ByteBuffer out;
  message.encode(out);
  EXPECT_EQ(toHex(out.bytes()), hex(bytes));

  // Decoding starts from the expected text and not from `out`, so an encoder and a decoder that
  // are wrong in the same way cannot cover for each other.
  ByteBuffer in{fromHex(bytes)};
  T decoded;
  decoded.decode(in);
  EXPECT_TRUE(decoded == message);
}

TEST(ExactBytes, FlatMessages) {
  expectBytes(HeartbeatReq{}, 65000, "");
  // Both values end in the same low bytes, so the width is what tells them apart: four bytes for
  // `code`, eight for `crsId`.
  expectBytes(InterErrCodeNotify{.code = 0xFFFFFFFE, .crsId = -2}, 10002, "feffffff feffffffffffffff");
  // The count 2 takes four bytes, then each opcode four: 10117 is 0x2785 and is written 85 27 00
  // 00.
  expectBytes(MessageMergeReq{.opcodeList = {10117, 65000}}, 10163, "02000000 85270000 e8fd0000");
  // The list's count comes first, then each string with its own length. The last four zeros belong
  // to a field that is not set here.
  expectBytes(SendMailReq{.receiver = {"Ada"}, .title = "Hi"}, 11102,
              "01000000 03000000 416461  02000000 4869  00000000");
  expectBytes(GarrisonListReq{.type = -1, .pos = 2, .crsId = 3, .mapId = 4}, 11032,
              "ff 02000000 0300000000000000 04000000");
}

// Most of the device's fields are strings: only their bytes tell one from its neighbour.
TEST(ExactBytes, TheLoginExchange) {
  // Each string has a different letter or digit, so two exchanged fields change the bytes. The
  // four zeros between "c" and "v" in the expected text are a field left unset. The numbers at the
  // end take 4, 1, 2 and 2 bytes, so the age of -4 ends as fc ff.
  const DeviceInfo device{.platformId = "p",
                          .channelId = "c",
                          .osVersion = "v",
                          .deviceId = "d",
                          .deviceModel = "m",
                          .imei = "i",
                          .clientVersion = "1",
                          .gameId = 2,
                          .isRealName = 1,
                          .antiAddTime = 3,
                          .age = -4};
  const std::string deviceBytes =
      "01000000 70  01000000 63  00000000  01000000 76  01000000 64  01000000 6d  01000000 69  01000000 31"
      "02000000 01 0300 fcff";

  // The device stands between the account and the server without a length of its own, which is why
  // its bytes can simply be joined in.
  expectBytes(FetchRoleListReq{.account = "ada", .deviceInfo = device, .serverId = 5}, 10100,
              "03000000 616461" + deviceBytes + "05000000");
  // 7000000123 does not fit in 32 bits, so the upper half of `roleId` is tested as well. The
  // second role is empty and still takes 13 bytes: eight for the id, four for the length of the
  // name and one for the flag.
  expectBytes(FetchRoleListRes{.roleList = {{.roleId = 7000000123, .roleName = "Ada", .newCreate = 1}, {}}}, 10101,
              "0200  7b863ba101000000 03000000 416461 01  0000000000000000 00000000 00");
  expectBytes(PlayerLoginReq{.roleId = -2, .deviceInfo = device}, 10102, "feffffffffffffff" + deviceBytes);
  expectBytes(NamingReq{.name = "Ada", .gender = 2, .head = 3, .guajian = 4, .cap = 5, .glass = -6}, 10124,
              "03000000 416461 02 03000000 04000000 05000000 faffffff");
}

TEST(ExactBytes, ListsOfRecords) {
  // Each attribute is a four-byte key and an eight-byte value. The final 0000 is the place of a
  // field left unset.
  expectBytes(PlayerAttrNotify{.reason = 217, .attrList = {{1, 256}, {2, -1}}}, 10106,
              "d9000000  0200  01000000 0001000000000000  02000000 ffffffffffffffff  0000");
  // Both lists have a two-byte count, even with one record, while `ammoInfo` is a single embedded
  // record and follows `shipIndex` directly.
  expectBytes(FightReq{.type = 3,
                       .id = 4,
                       .fightUnit = {{.location = 5, .id = 6, .hp = 7, .amount = 8}},
                       .generalUnitList = {{.location = 9, .id = 10, .qual = 11, .lv = 12}},
                       .shipIndex = -1,
                       .ammoInfo = {.key = 13, .value = 14}},
              10200,
              "0300 0400000000000000  0100 05 06000000 0700000000000000 08000000  0100 09 0a000000 0b 0c00  ff"
              "0d000000 0e00000000000000");
}

// 40 records of 12 bytes do not fit in the room that a new buffer starts with, so the list is written after it grows.
TEST(ExactBytes, AListOfRecordsLongerThanTheFirstRoom) {
  PlayerAttrNotify message{.reason = 217};
  std::string bytes = "d9000000  2800";
  // The types of `key` and `value` decide how many bytes `littleEndian` yields, 4 and 8, so they
  // must match the record's fields. Values differ from record to record, so one written to the
  // wrong place shows: key 1 gives -1000003, or bd bd f0 followed by five ff.
  for (std::int32_t key = 0; key < 40; ++key) {
    const std::int64_t value = -1'000'003LL * key;
    message.attrList.push_back({key, value});
    bytes += " " + toHex(littleEndian(key)) + toHex(littleEndian(value));
  }
  expectBytes(message, 10106, bytes + "  0000");
}

TEST(ExactBytes, FourLevelsOfRecords) {
  // The records are built from the inside out, as each is copied into the next: corps, sender,
  // line, conversation. The numbers 1 to 22 and the letters A to F are each used once, so any two
  // fields that change places alter the bytes.
  const ChatGroupInfo corps{.groupId = 6, .groupName = "B", .groupPosition = 7};
  const ChatPlayerInfo sender{.playerId = 3,
                              .level = 4,
                              .vipLevel = 5,
                              .name = "A",
                              .groupInfo = corps,
                              .junxian = 8,
                              .headerId = 9,
                              .guajianId = 10,
                              .maoziId = 11,
                              .yanjingId = 12,
                              .biankuangId = 13,
                              .isInstructor = 14,
                              .isLeader = 15,
                              .isBackPlayer = 16,
                              .gjName = "C"};
  const ChatContentInfo content{
      .msg = "D", .sendTime = 17, .floatText = 18, .atName = "E", .transId = 19, .type = 20, .transAuto = 21};
  const OfflineChatMessage line{.noticeType = 2, .senderInfo = sender, .contentInfo = content, .type = 22};

  expectBytes(PrivateChatDataNotify{.chatDataList = {{.toId = 1, .messageList = {line}, .toName = "F"}}}, 10314,
              "0100 0100000000000000"                                           // one conversation
              "0100 02"                                                         // one line
              "0300000000000000 04000000 05000000 01000000 41"                  // its sender
              "0600000000000000 01000000 42 07"                                 // the sender's corps
              "0800 09000000 0a000000 0b000000 0c000000 0d000000 0e00 0f00 10"  // the sender's looks and flags
              "01000000 43"                                                     // and office
              "01000000 44 11000000 1200 01000000 45 13000000 14 15"            // the content
              "16"                                                              // the line's type
              "0000 01000000 46");                                              // no voice lines; the partner
}

// Widths and places that look like slips, but that the servers write so.
TEST(ExactBytes, OddWidthsAndPlacesStay) {
  // 200 is above 127, so the page needs the whole range of an unsigned byte to come back equal.
  expectBytes(ConquestRankRsp{.rankType = 1, .page = 200, .selfRank = {.id = 3, .rank = 4}}, 14043,
              "01 c8"  // the page in one byte, where the request has four
              "0300000000000000 00000000 0000000000000000 0000000000000000 04000000"
              "0000000000000000 00000000 00000000"
              "0000");  // the list after the player's own row
  // `myRank` also has one byte here, and `myHurt` right after it has eight.
  expectBytes(WorldBossInfoRsp{.myRank = 200, .myHurt = 5}, 12901,
              "0000 c8 0500000000000000 00 00 0000000000000000 0000 00 0000000000000000");
  // This `pos` is a single byte, while the one in `GarrisonListReq` takes four.
  expectBytes(CmderEquipUpQualityReq{.pos = -1}, 13833, "ff");

  // The page has two bytes and stands before the closing 0000 here; in the next message it has
  // four and comes after the 0000.
  expectBytes(corpsReportRsp{.reportType = 1, .page = 2}, 12717, "0100 0200 0000");
  expectBytes(CorpsWarMemberRankRsp{.page = 3}, 12721, "0000 03000000");
  expectBytes(CropsWarSignUpRsp{.state = -1}, 12703, "ffff");

  // The one cross-server twin that is not its sister's copy.
  expectBytes(CorpsWarStateNotify{.state = -2}, 12727, "feff");
  // The state is written as in 12727, but two eight-byte times follow it.
  expectBytes(KfCorpsWarStateNotify{.state = -2, .startTime = 3, .endTime = 4}, 12777,
              "feff 0300000000000000 0400000000000000");
}

TEST(ExactBytes, AFight) {
  // Apart from `star` and `isDead`, the numbers run from 1 to 49 in size, each used once, so a
  // byte in the expected text can be traced back to its field.
  FightResV2 fight{.id = 1, .type = 2, .result = -3, .atkId = 4, .beAtkId = 5};
  // Both sides have the same layout. The attacker fills the first three fields and the defender
  // later ones, so each side also shows the zeros of what the other sets.
  fight.atkerInfo = {.level = 6, .name = "A", .generals = {{.location = 7, .id = 8, .qual = 9, .lv = 10}}};
  fight.beatkerInfo = {.commanderScore = 11, .xianshou = 12, .avatarId = 13, .skills = {14}, .nameId = 15};
  fight.fightUnit = {{.location = 16, .id = 17, .hp = 18, .amount = 19}};
  // The round mixes both kinds of list: `hpChgdList` holds plain numbers and has a four-byte
  // count, while `beAtkArray` and `addBuffs` hold records and have two-byte counts.
  fight.fightRound = {{.round = 20,
                       .atkerValue = 21,
                       .beAtkArray = {{.beAtkLoc = 22, .atkType = 23, .hpChanged = -24, .isDead = 1, .amount = 25}},
                       .atkerType = 26,
                       .amount = 27,
                       .hpChgdList = {-43},
                       .addBuffs = {{.id = 28, .effectIdx = 29, .effectType = 30}},
                       .ammoCnt = 31}};
  // `oldLvExp` is embedded, so its level follows the item's one-byte status with no count between
  // them.
  fight.fightReward = {.star = 3,
                       .itemList = {{.id = 44, .amount = 45, .status = 46}},
                       .oldLvExp = {.level = 32, .exp = 33, .totalExp = 34},
                       .addExp = 35};
  // The 0000 before this list in the expected text is a field left unset. The same holds for the
  // twelve zero bytes before `defAmmoLose` and the 0000 before `beAtkHurtInfo`, so a value written
  // one field too early is noticed.
  fight.beatkerLoseUnit = {{.id = 36, .num = 37}};
  // A list of plain numbers again, with a four-byte count but elements of only two bytes: 38 is
  // written 26 00.
  fight.powerUpgradeList = {38};
  fight.defAmmoLose = {.key = 39, .value = 40};
  fight.fairScore = 41;
  fight.changeScore = -42;
  fight.beAtkHurtInfo = {{.output = 47, .input = 48, .weaponId = 49}};

  expectBytes(fight, 10202,
              "0100000000000000 0200 fd 0400000000000000 0500000000000000"
              // the attacker, then the defender
              "0600 01000000 41 0100 07 08000000 09 0a00"
              "00000000 0000000000000000 00000000 00000000 0000000000000000 00000000 0000000000000000"
              "0000 00000000 0000"
              "0b000000 0c00000000000000 0d000000 01000000 0e000000 0f00000000000000 00000000 0000000000000000"
              // one unit
              "0100 10 11000000 1200000000000000 13000000"
              // one round with one hit
              "0100 14 15000000 0100 16 17 e8ffffffffffffff 01 19000000 0000000000000000"
              "1a00 0000 0000000000000000 00 1b000000 01000000 d5ffffffffffffff"
              "0100 1c000000 1d00 1e00 1f00000000000000"
              // the reward
              "03 0100 2c000000 2d000000 2e 20000000 2100000000000000 2200000000000000 2300000000000000"
              // losses, power upgrades, ammunition, scores and damage
              "0000 0100 24000000 25000000 01000000 2600"
              "00000000 0000000000000000 27000000 2800000000000000 29000000 d6ffffff"
              "0000 0100 2f00000000000000 3000000000000000 3100000000000000");
}

}  // namespace
}  // namespace korvath::net
