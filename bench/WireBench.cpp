#include <cstdio>
#include <string>

#include "Measure.h"
#include "korvath/net/Proto/ProtoJit/Login.h"
#include "korvath/net/Proto/ProtoJit/Player.h"
#include "korvath/net/Proto/ProtoJit/WorldMap.h"

// Encoding and decoding of a small, a wide and a long message, each as a multiple of a plain copy of the same object.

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

template <class T>
void add(bench::Measurements& measurements, const std::string& name, const T& message) {
  measurements.add(name + "/copy", [message] {
    T copy = message;
    benchmark::DoNotOptimize(&copy);
  });
  measurements.add(name + "/encode", [message, out = ByteBuffer{}]() mutable {
    out.clear();
    message.encode(out);
    benchmark::DoNotOptimize(out.bytes().data());
  });

  ByteBuffer encoded;
  message.encode(encoded);
  // The read position cannot move back, so each decode needs a new buffer, which is also timed by itself.
  measurements.add(name + "/buffer", [encoded] {
    ByteBuffer in{encoded.bytes()};
    benchmark::DoNotOptimize(&in);
  });
  measurements.add(name + "/buffer+decode", [encoded] {
    ByteBuffer in{encoded.bytes()};
    T decoded;
    decoded.decode(in);
    benchmark::DoNotOptimize(&decoded);
  });
}

}  // namespace
}  // namespace korvath::net

int main(int argc, char** argv) {
  using namespace korvath::net;

  korvath::bench::Measurements measurements;
  add(measurements, "PlayerAttrNotify", attributeChange());
  add(measurements, "PlayerLoginRes", login());
  add(measurements, "MapViewPlayerNotify", mapView());
  measurements.run(argc, argv);

  std::printf("%-24s %8s %8s %18s\n", "as multiples of a copy", "encode", "decode", "buffer + decode");
  for (const std::string name : {"PlayerAttrNotify", "PlayerLoginRes", "MapViewPlayerNotify"}) {
    const auto ratio = [&](const char* step) { return measurements.ratio(name + step, name + "/copy"); };
    std::printf("%-24s %8.2f %8.2f %18.2f\n", name.c_str(), ratio("/encode"),
                ratio("/buffer+decode") - ratio("/buffer"), ratio("/buffer+decode"));
  }
}
