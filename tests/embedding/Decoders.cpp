/*
 * Decodes an empty buffer as message 65000 and exits with 0 if the opcode matches.
 */
#include <korvath/net/Proto/ProtoFactory.h>

int main() {
  korvath::ByteBuffer nothing;
  return korvath::net::ProtoFactory::find(65000)(nothing).opcode() == 65000 ? 0 : 1;
}
