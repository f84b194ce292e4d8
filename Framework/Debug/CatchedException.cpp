#include "Framework/Debug/CatchedException.h"

#include <typeinfo>

#include "Engine/Core/Log.h"
#include "Framework/Utils/TypeName.h"

namespace Qel {

std::string CatchedException::Describe(const std::exception_ptr& e)
{
    if (!e) return "null - no failure";
    try {
        std::rethrow_exception(e);
    } catch (const std::exception& x) {
        return Utility::WithoutNamespace(Utility::Demangle(typeid(x).name())) + " - " + x.what();
    } catch (...) {
        return "unknown - a failure that is no std::exception";
    }
}

CatchedException::CatchedException(std::string_view prefix, std::exception_ptr e)
    // NOLINTNEXTLINE(bugprone-throw-keyword-missing): the failure is kept to be told, not thrown
    : message_(std::string(prefix) + " " + Describe(e)), inner_(std::move(e))
{
}

void CatchedException::Log(std::string_view prefix, std::exception_ptr e)
{
    CatchedException wrapped(prefix, std::move(e));
    Engine::Log::Exception("{}", wrapped.what());
}

}  // namespace Qel
