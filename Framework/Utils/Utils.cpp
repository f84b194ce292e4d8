/*
 * Implements the shared helpers that need no template: text parsing, hashing, fading, time stamps
 * and the installation id. Time stamps pass through the preferences as decimal text:
 * SetCurrentTimeToPref writes what TimeStampText builds, and HasTimePassed splits the number into
 * its mark and ticks again, so both sides must agree on the bit layout defined at the top.
 * Whatever changes a preference here also asks NextFrameCall to save.
 */
#include "Framework/Utils/Utils.h"

#include <md5.h>

#include <charconv>
#include <cmath>
#include <ctime>
#include <random>

#include "Engine/Animation/Animator.h"
#include "Engine/Animation/AnimatorController.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Mathf.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Interface/CanvasGroup.h"
#include "Engine/Storage/Files.h"
#include "Engine/Storage/Preferences.h"
#include "Engine/World/Routine.h"
#include "Engine/World/Time.h"
#include "Framework/Debug/CatchedException.h"
#include "Framework/Timing/NextFrameCall.h"
#include "Framework/Utils/EditorBridge.h"

namespace Qel {
namespace {

// 100 ns ticks from 0001-01-01 to 1970-01-01, and the last tick of the year 9999.
constexpr std::int64_t unixEpochTicks = 621355968000000000LL;
constexpr std::int64_t maxTicks = 3155378975999999999LL;
// Bit 63 is the mark and bits 0 to 61 hold the ticks. Bit 62 belongs to neither mask, so
// HasTimePassed ignores it.
constexpr std::uint64_t localMark = 1ULL << 63;
constexpr std::uint64_t tickBits = (1ULL << 62) - 1;

std::int64_t TicksOf(std::chrono::system_clock::time_point time)
{
    // The cast drops anything finer than 100 ns. One second after the start of 1970 becomes
    // 10000000 ticks here and 621355968010000000 with the epoch added.
    auto since = std::chrono::duration_cast<std::chrono::duration<std::int64_t, std::ratio<1, 10000000>>>(
        time.time_since_epoch());
    return since.count() + unixEpochTicks;
}

std::int64_t LocalOffsetTicks(std::chrono::system_clock::time_point time)
{
    std::time_t t = std::chrono::system_clock::to_time_t(time);
    std::tm local{};
    localtime_r(&t, &local);
    // tm_gmtoff is in seconds east of UTC and includes daylight saving at that moment; a zone two
    // hours ahead gives 72000000000 ticks.
    return static_cast<std::int64_t>(local.tm_gmtoff) * 10000000LL;
}

std::string_view Trim(std::string_view s)
{
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (!s.empty() && blank(s.front())) s.remove_prefix(1);
    while (!s.empty() && blank(s.back())) s.remove_suffix(1);
    return s;
}

std::optional<std::int64_t> ParseInt64(std::string_view s)
{
    s = Trim(s);
    // std::from_chars does not accept a leading plus sign, so it is removed first.
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    std::int64_t value = 0;
    auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), value);
    // The end check refuses text with a tail, such as "12abc", and the error check refuses numbers
    // that do not fit 64 bits.
    if (error != std::errc() || end != s.data() + s.size() || s.empty()) return std::nullopt;
    return value;
}

}  // namespace

std::optional<std::int64_t> Utils::ParseEnumValue(std::string_view text,
                                                  std::optional<std::int64_t> (*byName)(std::string_view))
{
    text = Trim(text);
    if (text.empty()) return std::nullopt;
    // Numbers are tried before names, so "6" comes back as 6 without asking byName.
    if (auto number = ParseInt64(text)) return number;
    std::int64_t combined = 0;
    while (true) {
        auto comma = text.find(',');
        // Without another comma, find gives npos and substr takes the whole rest. Names worth 1
        // and 4 combine to 5, while a single name that byName does not know fails the entire text.
        auto name = Trim(text.substr(0, comma));
        auto value = byName(name);
        if (!value) return std::nullopt;
        combined |= *value;
        if (comma == std::string_view::npos) break;
        text.remove_prefix(comma + 1);
    }
    return combined;
}

std::string Utils::UnencodeHtml(std::string_view text)
{
    std::string out(text);
    std::size_t at = 0;
    while ((at = out.find("&#", at)) != std::string::npos) {
        auto end = out.find(';', at + 2);
        if (end == std::string::npos) break;
        // The search position stays where the text was cut, so a reference directly behind the
        // removed one is found next: "a&#39;&#40;b" becomes "ab".
        out.erase(at, end - at + 1);
    }
    return out;
}

std::string Utils::Md5Sum(std::string_view text)
{
    MD5_CTX context;
    MD5Init(&context);
    MD5Update(&context, reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
    std::uint8_t digest[MD5_DIGEST_LENGTH];
    MD5Final(digest, &context);
    std::string hex;
    hex.reserve(32);
    for (auto b : digest) hex += fmt::format("{:02x}", b);
    return hex;
}

float Utils::GetAspectDelta(float minAspect, float maxAspect)
{
    auto* camera = Engine::Camera::Main();
    float lower = std::min(minAspect, maxAspect), upper = std::max(minAspect, maxAspect);
    // Equal bounds must leave here, since the last line divides by their distance. With bounds 1
    // and 2, an aspect of 1.5 gives 0.5 and an aspect of 3 is held at 1.
    if (!camera || upper == lower) return 0.f;
    float aspect = std::clamp(camera->View().Aspect(), lower, upper);
    return (aspect - lower) / (upper - lower);
}

float Utils::GetClipLength(const Engine::Animator& animator, std::string_view clipName)
{
    if (animator.controller)
        for (const auto& state : animator.controller->states)
            if (state.name == clipName) return state.duration;
    Engine::Log::Error("Animator [{}] have no clip with name: {}", animator.gameObject().Name(), clipName);
    return 0.f;
}

Engine::Routine Utils::FadeAction(Engine::UI::CanvasGroup& group, float target, float duration, Action callback,
                                  bool toggleObject)
{
    // The group can disappear while the routine waits for a frame, so it is reached through this
    // reference and tested after each wait. If it is gone, the routine ends without the callback.
    Engine::Ref<Engine::UI::CanvasGroup> fading(group);
    if (target < 0)
        target = 0;
    else {
        target = std::min(target, 1.f);
        if (target > 0.99f && toggleObject) group.gameObject().SetActive(true);
    }
    if (duration <= 0) {
        group.alpha = target;
    } else {
        // The speed is fixed once from the starting distance: from 1 to 0 in half a second is 2
        // per second. MoveTowards stops exactly on the target, which lets the loop compare for
        // equality. A group already at its target skips the loop and finishes at once.
        float speed = CalcMultiplier(group.alpha, target, duration);
        while (fading && fading->alpha != target) {
            fading->alpha =
                Engine::Mathf::MoveTowards(fading->alpha, target, Engine::Time::UnscaledDeltaTime() * speed);
            co_await Engine::NextFrame();
        }
        if (!fading) co_return;
    }
    if (toggleObject && target < 0.01f) fading->gameObject().SetActive(false);
    if (callback) callback();
}

Engine::RuntimePlatform Utils::GetTargetPlatform()
{
    return Utility::EditorBridge::GetTargetPlatform();
}

std::string Utils::GetApplicationBundle(Engine::RuntimePlatform platform)
{
    return Utility::EditorBridge::GetApplicationBundle(platform);
}

bool Utils::ConfirmSettingsAssetCreation(std::string_view path)
{
    // With no file there is nothing to overwrite, so no question is asked.
    if (!Engine::Files::Exists(std::string(path))) return true;
    return Utility::EditorBridge::DisplayDialog(
        "Confirm creation of the settings asset",
        fmt::format("Failed to read current settings. You can create default settings or try again later. Path: {}",
                    path),
        "Create", "Cancel");
}

float Utils::CalcMultiplier(float current, float target, float duration)
{
    return duration == 0 ? 0.0f : std::abs(target - current) / duration;
}

float Utils::CalcMultiplier(Engine::Vec3 current, Engine::Vec3 target, float duration)
{
    if (duration == 0) return 0.0f;
    float dx = target.x - current.x, dy = target.y - current.y, dz = target.z - current.z;
    return std::sqrt(dx * dx + dy * dy + dz * dz) / duration;
}

std::string Utils::TimeStampText(std::chrono::system_clock::time_point time)
{
    auto bits = static_cast<std::uint64_t>(TicksOf(time)) | localMark;
    return std::to_string(static_cast<std::int64_t>(bits));
}

void Utils::SetCurrentTimeToPref(std::string_view prefKey)
{
    Engine::Preferences::SetString(prefKey, TimeStampText(std::chrono::system_clock::now()));
    NextFrameCall::SavePrefs();
}

bool Utils::HasTimePassed(std::string_view prefKey, int days, bool defVal)
{
    // The day count is widened before multiplying, because in a 32-bit int anything above 24855
    // days would overflow.
    return HasTimePassed(prefKey, std::chrono::seconds(std::int64_t{days} * 86400), defVal);
}

bool Utils::HasTimePassed(std::string_view prefKey, std::chrono::seconds delay, bool defVal)
{
    auto text = Engine::Preferences::GetString(prefKey);
    if (text.empty()) return defVal;
    auto value = ParseInt64(text);
    if (!value) return defVal;
    // The text is usually a negative number because of the mark; the unsigned cast brings back its
    // bit pattern so that the masks can be applied.
    auto bits = static_cast<std::uint64_t>(*value);
    auto ticks = static_cast<std::int64_t>(bits & tickBits);
    // Ticks beyond the year 9999 are no valid time and count as unreadable, like missing or
    // malformed text.
    if (ticks > maxTicks) return defVal;
    auto now = std::chrono::system_clock::now();
    std::int64_t nowTicks = TicksOf(now);
    // A stamp without the local mark was written in local time and is compared as it stands.
    if (!(bits & localMark)) nowTicks += LocalOffsetTicks(now);
    // The comparison is strict: a delay of 60 seconds adds 600000000 ticks, and the answer is
    // still false on exactly that tick.
    return nowTicks > ticks + delay.count() * 10000000LL;
}

std::string Utils::GetUID()
{
    auto uid = Engine::Preferences::GetString("UID");
    if (!uid.empty()) return uid;
    // An installation's id must differ between installations, so it does not come from the
    // game's seeded generator.
    std::random_device device;
    std::uint8_t b[16];
    for (auto& x : b) x = static_cast<std::uint8_t>(device());
    // These two lines set the version and variant marks of a random UUID: the high half of byte 6
    // becomes 4 and the top two bits of byte 8 become binary 10. A drawn 0xFF turns into 0x4F and
    // 0xBF respectively.
    b[6] = static_cast<std::uint8_t>((b[6] & 0x0F) | 0x40);
    b[8] = static_cast<std::uint8_t>((b[8] & 0x3F) | 0x80);
    uid = fmt::format(
        "{:02x}{:02x}{:02x}{:02x}-{:02x}{:02x}-{:02x}{:02x}-{:02x}{:02x}-{:02x}{:02x}{:02x}{:02x}{:02x}{:02x}", b[0],
        b[1], b[2], b[3], b[4], b[5], b[6], b[7], b[8], b[9], b[10], b[11], b[12], b[13], b[14], b[15]);
    // Stored before it is returned, so that the next call finds this id instead of drawing
    // another.
    Engine::Preferences::SetString("UID", uid);
    NextFrameCall::SavePrefs();
    return uid;
}

void Utils::LogException(std::exception_ptr e, std::string_view prefix)
{
    // Log takes the prefix first, so the two arguments change places here.
    CatchedException::Log(prefix, std::move(e));
}

}  // namespace Qel
