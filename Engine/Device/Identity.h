#pragma once
// Identifiers a device hands out: MD5 digests, fresh random identifiers for an installation,
// and a stable identifier of the machine itself that does not reveal what it was made from.

#include <string>
#include <string_view>

namespace Engine::Identity {

// The MD5 digest of the bytes (UTF-8 text as it is) in 32 lower-case hexadecimal digits.
std::string Md5Hex(std::string_view bytes);
// 128 random bits as 8-4-4-4-12 lower-case hexadecimal digits, version 4. Drawn from the
// system's entropy, not from the game's seeded randomness: two installations must differ.
std::string NewGuid();
// The digest of the machine's identifier (systemd's machine id, else the host name) with a
// salt of the game's own.
std::string DesktopMachineId();

}  // namespace Engine::Identity
