#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "Measure.h"
#include "korvath/net/Proto/ProtoJit/Login.h"
#include "korvath/net/Proto/ProtoJit/Player.h"
#include "korvath/net/Proto/ProtoJit/WorldMap.h"

#ifdef KORVATH_HAVE_PROTOBUF
#include "Wire.pb.h"
#endif

// Encoding and decoding of a small, a wide and a long message, each as a multiple of a plain copy of the same object,
// and, where Protocol Buffers is at hand, as a multiple of its time for the same values.

namespace korvath::net {
namespace {

PlayerAttrNotify attributeChange() {
  PlayerAttrNotify message{.reason = 217, .attrStrList = {{1, "Commander Ada"}, {4, "Iron Wolves of the North"}}};
  for (std::int32_t key = 0; key < 8; ++key) message.attrList.push_back({key, 1'000'003LL * key});
  return message;
}

PlayerLoginRes login() {
  PlayerLoginRes message{.roleId = 7'000'000'123, .powerTopIds = {11, 12, 13}, .serverVersion = "1.8.3"};
  message.playerData = {.jueSeMing = "Commander Ada", .qianMing = "Hold the line.", .junTuan = "Iron Wolves"};
  for (std::uint16_t id = 0; id < 40; ++id) message.buildData.push_back({.id = id, .type = id % 20U, .lv = 30});
  for (std::uint32_t id = 0; id < 30; ++id) message.weaponData.push_back({11010001 + id, 500 + id});
  for (std::int32_t guide = 0; guide < 10; ++guide) message.guidList.push_back({guide, 3});
  return message;
}

MapViewPlayerNotify mapView() {
  MapViewPlayerNotify message{.mapId = 1, .crsIds = {9001}};
  for (std::uint32_t cell = 0; cell < 200; ++cell) {
    message.mapViewDataList.push_back({.playerName = "Commander " + std::to_string(cell),
                                       .pos = 300'300 + cell,
                                       .lv = 30,
                                       .playerId = 7'000'000'000 + cell,
                                       .power = 1'250'000,
                                       .junTuan = "Iron Wolves",
                                       .sign = "We hold the line until dawn.",
                                       .officeIdList = {3},
                                       .srvName = "S12"});
  }
  return message;
}

/// The size of each encoder's output buffer: 4 MB, far above what the allocator serves from its heap, so that it maps
/// the buffer by itself.
constexpr std::size_t kMappedBytes = std::size_t{1} << 22;

template <class T>
void add(bench::Measurements& measurements, const std::string& name, const T& message) {
  measurements.add(name + "/copy", [message] {
    T copy = message;
    bench::keep(&copy);
  });
  // The encoder writes into a buffer so large that the allocator maps it by itself, so that its bytes start at the same
  // place in a page in every run, just after the allocator's header. A small buffer lands where earlier benchmarks left
  // room, which changes with their order; a message written across the end of a page took up to 16 ns longer.
  measurements.add(name + "/encode", [message, out = ByteBuffer{std::vector<std::uint8_t>(kMappedBytes)}]() mutable {
    out.clear();
    message.encode(out);
    bench::keep(out.bytes().data());
  });

  ByteBuffer encoded;
  message.encode(encoded);
  // The read position cannot move back, so each decode needs a new buffer, which is also timed by itself.
  measurements.add(name + "/buffer", [encoded] {
    ByteBuffer in{encoded.bytes()};
    bench::keep(&in);
  });
  measurements.add(name + "/buffer+decode", [encoded] {
    ByteBuffer in{encoded.bytes()};
    T decoded;
    decoded.decode(in);
    bench::keep(&decoded);
  });
}

#ifdef KORVATH_HAVE_PROTOBUF

// The same values as above, in the messages of Wire.proto.

bench::PlayerAttrNotify attributeChangeInProtobuf() {
  bench::PlayerAttrNotify message;
  message.set_reason(217);
  for (const auto& [key, text] : {std::pair{1, "Commander Ada"}, std::pair{4, "Iron Wolves of the North"}}) {
    auto& entry = *message.add_attrstrlist();
    entry.set_key(key);
    entry.set_value(text);
  }
  for (std::int32_t key = 0; key < 8; ++key) {
    auto& entry = *message.add_attrlist();
    entry.set_key(key);
    entry.set_value(1'000'003LL * key);
  }
  return message;
}

bench::PlayerLoginRes loginInProtobuf() {
  bench::PlayerLoginRes message;
  message.set_roleid(7'000'000'123);
  for (const std::int64_t id : {11, 12, 13}) message.add_powertopids(id);
  message.set_serverversion("1.8.3");
  message.mutable_playerdata()->set_jueseming("Commander Ada");
  message.mutable_playerdata()->set_qianming("Hold the line.");
  message.mutable_playerdata()->set_juntuan("Iron Wolves");
  for (std::uint32_t id = 0; id < 40; ++id) {
    auto& building = *message.add_builddata();
    building.set_id(id);
    building.set_type(id % 20U);
    building.set_lv(30);
  }
  for (std::uint32_t id = 0; id < 30; ++id) {
    auto& weapon = *message.add_weapondata();
    weapon.set_id(11010001 + id);
    weapon.set_amount(500 + id);
  }
  for (std::int32_t guide = 0; guide < 10; ++guide) {
    auto& step = *message.add_guidlist();
    step.set_key(guide);
    step.set_value(3);
  }
  return message;
}

bench::MapViewPlayerNotify mapViewInProtobuf() {
  bench::MapViewPlayerNotify message;
  message.set_mapid(1);
  message.add_crsids(9001);
  for (std::uint32_t cell = 0; cell < 200; ++cell) {
    auto& view = *message.add_mapviewdatalist();
    view.set_playername("Commander " + std::to_string(cell));
    view.set_pos(300'300 + cell);
    view.set_lv(30);
    view.set_playerid(7'000'000'000 + cell);
    view.set_power(1'250'000);
    view.set_juntuan("Iron Wolves");
    view.set_sign("We hold the line until dawn.");
    view.add_officeidlist(3);
    view.set_srvname("S12");
  }
  return message;
}

template <class T>
void addProtobuf(bench::Measurements& measurements, const std::string& name, const T& message) {
  measurements.add(name + "/protobuf encode", [message, out = std::string{}]() mutable {
    message.SerializeToString(&out);
    bench::keep(out.data());
  });
  measurements.add(name + "/protobuf decode", [encoded = message.SerializeAsString()] {
    T decoded;
    decoded.ParseFromString(encoded);
    bench::keep(&decoded);
  });
}

#endif

}  // namespace
}  // namespace korvath::net

int main(int argc, char** argv) {
  using namespace korvath::net;

  korvath::bench::Measurements measurements;
  add(measurements, "PlayerAttrNotify", attributeChange());
  add(measurements, "PlayerLoginRes", login());
  add(measurements, "MapViewPlayerNotify", mapView());
#ifdef KORVATH_HAVE_PROTOBUF
  addProtobuf(measurements, "PlayerAttrNotify", attributeChangeInProtobuf());
  addProtobuf(measurements, "PlayerLoginRes", loginInProtobuf());
  addProtobuf(measurements, "MapViewPlayerNotify", mapViewInProtobuf());
#endif
  measurements.run(argc, argv);

  std::printf("%-24s %8s %8s %18s\n", "as multiples of a copy", "encode", "decode", "buffer + decode");
  for (const std::string name : {"PlayerAttrNotify", "PlayerLoginRes", "MapViewPlayerNotify"}) {
    const auto ratio = [&](const char* step) { return measurements.ratio(name + step, name + "/copy"); };
    std::printf("%-24s %8.2f %8.2f %18.2f\n", name.c_str(), ratio("/encode"),
                ratio("/buffer+decode") - ratio("/buffer"), ratio("/buffer+decode"));
  }

#ifdef KORVATH_HAVE_PROTOBUF
  // A decode starts from bytes that are already a buffer: a received vector is taken over, not copied.
  std::printf("\n%-24s %8s %8s\n", "as multiples of protobuf", "encode", "decode");
  for (const std::string name : {"PlayerAttrNotify", "PlayerLoginRes", "MapViewPlayerNotify"}) {
    const auto nanoseconds = [&](const char* step) { return measurements.nanoseconds(name + step); };
    std::printf("%-24s %8.2f %8.2f\n", name.c_str(), nanoseconds("/encode") / nanoseconds("/protobuf encode"),
                (nanoseconds("/buffer+decode") - nanoseconds("/buffer")) / nanoseconds("/protobuf decode"));
  }
#endif
}
