/*
 * Gives each object a unique id and a shared anchor that is marked dead when the object is
 * destroyed, and turns dead references and caught exceptions into readable text.
 */
#include "Engine/World/Object.h"

#include <cxxabi.h>
#include <atomic>
#include <typeinfo>

#include "Engine/Core/Log.h"
#include "Engine/World/Guard.h"
#include "Engine/World/Ref.h"

namespace Engine {
namespace {
std::atomic<std::uint64_t> nextId{1};

std::string Demangle(const char* name)
{
    int status = 0;
    char* text = abi::__cxa_demangle(name, nullptr, nullptr, &status);
    std::string out = status == 0 && text ? text : name;
    std::free(text);
    return out;
}
}  // namespace

Object::Object() : anchor_(std::make_shared<detail::Anchor>()), id_(nextId++)
{
    anchor_->object = this;
}

Object::~Object()
{
    anchor_->alive = false;
    anchor_->object = nullptr;
}

void ThrowDeadReference(const char* typeName)
{
    throw DeadReference("use of a destroyed " + Demangle(typeName));
}

// Call it only while an exception is being handled: the bare throw picks that exception up again,
// and with none active it ends the program.
void LogCurrentException(std::string_view context)
{
    try {
        throw;
    } catch (const std::exception& e) {
        Log::Exception("{}: {} - {}", context, Demangle(typeid(e).name()), e.what());
    } catch (...) {
        Log::Exception("{}: unknown exception", context);
    }
}

}  // namespace Engine
