/*
 * Makes identifiers in hexadecimal text, either by hashing given bytes with MD5 or by drawing
 * random ones. The machine's identifier goes through the same hash, so it has the same shape as
 * any other digest.
 */
#include "Engine/Device/Identity.h"

#include <fmt/format.h>
#include <md5.h>
#include <unistd.h>

#include <array>
#include <fstream>
#include <random>

namespace Engine::Identity {

std::string Md5Hex(std::string_view bytes)
{
    MD5_CTX context;
    MD5Init(&context);
    MD5Update(&context, reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    std::array<std::uint8_t, MD5_DIGEST_LENGTH> digest{};
    MD5Final(digest.data(), &context);
    std::string out;
    out.reserve(2 * digest.size());
    // Two digits per byte keep leading zeros, so 0x0a gives "0a" and 16 bytes always give 32
    // digits.
    for (auto b : digest) out += fmt::format("{:02x}", b);
    return out;
}

std::string NewGuid()
{
    std::random_device entropy;
    std::array<std::uint8_t, 16> b{};
    for (std::size_t i = 0; i < b.size(); i += 4) {
        std::uint32_t r = entropy();
        // Each 32-bit draw fills four bytes, lowest first, so four draws fill all 16.
        for (std::size_t k = 0; k < 4; ++k) b[i + k] = static_cast<std::uint8_t>(r >> (8 * k));
    }
    // Keeps the low four bits and fixes the high ones: 0xb7 becomes 0x47. In the next step 0xff
    // becomes 0xbf.
    b[6] = static_cast<std::uint8_t>((b[6] & 0x0f) | 0x40);  // version 4
    b[8] = static_cast<std::uint8_t>((b[8] & 0x3f) | 0x80);  // the standard variant
    return fmt::format(
        "{:02x}{:02x}{:02x}{:02x}-{:02x}{:02x}-{:02x}{:02x}-{:02x}{:02x}-{:02x}{:02x}{:02x}{:02x}{:02x}{:02x}", b[0],
        b[1], b[2], b[3], b[4], b[5], b[6], b[7], b[8], b[9], b[10], b[11], b[12], b[13], b[14], b[15]);
}

std::string DesktopMachineId()
{
    std::string source;
    for (const char* file : {"/etc/machine-id", "/var/lib/dbus/machine-id"}) {
        std::ifstream in(file);
        if (in && std::getline(in, source) && !source.empty()) break;
        // Drops whatever a failed attempt left, so the check below sees empty text and turns to
        // the host name.
        source.clear();
    }
    if (source.empty()) {
        std::array<char, 256> host{};
        if (gethostname(host.data(), host.size() - 1) == 0) source = host.data();
    }
    // Changing this prefix or the order of the sources would change the identifier of existing
    // machines.
    return Md5Hex("acorn-clinic:" + source);
}

}  // namespace Engine::Identity
