#pragma once
// The wrapper in which the framework logs every failure it catches and swallows: one line naming
// the place, the failure's type without its namespace and its message ("NextFrameCall
// invalid_argument - no such scene"). The wrapped failure stays reachable for whoever rethrows.

#include <exception>
#include <string>
#include <string_view>

namespace Qel {

class CatchedException : public std::exception {
public:
    CatchedException(std::string_view prefix, std::exception_ptr e);
    const char* what() const noexcept override { return message_.c_str(); }
    const std::exception_ptr& Inner() const { return inner_; }

    // Writes the wrapped failure at the log's exception level.
    static void Log(std::string_view prefix, std::exception_ptr e);
    // The same for the failure being handled; call it from a catch block.
    static void LogCurrent(std::string_view prefix) { Log(prefix, std::current_exception()); }
    static std::string Describe(const std::exception_ptr& e);

private:
    std::string message_;
    std::exception_ptr inner_;
};

}  // namespace Qel
