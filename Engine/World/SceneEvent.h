#pragma once
// An event that a scene file can wire up: a button's click, a slider's change. It holds the
// bindings read from the file (an operation of a component, maybe with a fixed argument) and the
// listeners added by code; RemoveAllListeners removes only the latter.
//
// In a scene file: onClick="#ruler:RulerController.BtnDown; #panel:GameObject.SetActive(false)".

#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "Engine/World/Component.h"
#include "Engine/World/FieldCodec.h"
#include "Engine/World/Guard.h"

namespace Engine {

template <class... Args>
class SceneEvent {
public:
    using Function = std::function<void(Args...)>;

    void AddListener(Function f) { listeners_.push_back(std::make_shared<Function>(std::move(f))); }
    void RemoveAllListeners() { listeners_.clear(); }
    std::size_t ListenerCount() const { return listeners_.size() + bindings_.size(); }

    void Invoke(Args... args)
    {
        auto bindings = bindings_;
        for (auto& b : bindings)
            if (auto* target = b.target.Get()) Guarded("SceneEvent", [&] { b.call(*target, args...); });
        auto listeners = listeners_;
        for (auto& l : listeners) Guarded("SceneEvent", [&] { (*l)(args...); });
    }

    // A binding made by the scene loader (or by code that wants the same rules).
    void Bind(Ref<Object> target, std::function<void(Object&, Args...)> call)
    {
        bindings_.push_back({std::move(target), std::move(call)});
    }
    void ClearBindings() { bindings_.clear(); }

private:
    template <class, class>
    friend struct FieldCodec;
    struct Binding {
        Ref<Object> target;
        std::function<void(Object&, Args...)> call;
    };
    std::vector<Binding> bindings_;
    std::vector<std::shared_ptr<Function>> listeners_;
};

namespace detail {
struct ParsedBinding {
    Object* target = nullptr;
    std::type_index argument = typeid(void);  // void: no argument, or a fixed one already bound
    std::function<void(Object&, const void*)> call;
};
// Resolves "target:Type.Method(literal)" (during the deferred phase) or reports why not.
bool ResolveBinding(std::string_view text, GameObject& from, LoadContext& ctx, ParsedBinding& out);
}  // namespace detail

template <class... Args>
struct FieldCodec<SceneEvent<Args...>> {
    static void Parse(std::string_view t, SceneEvent<Args...>& out, LoadContext& ctx)
    {
        out.ClearBindings();
        GameObject* from = &ctx.Self();
        std::string text(t);
        ctx.Defer([&out, from, text, &ctx] {
            std::size_t start = 0;
            while (start < text.size()) {
                auto semi = text.find(';', start);
                std::string one = text.substr(start, semi == std::string::npos ? std::string::npos : semi - start);
                start = semi == std::string::npos ? text.size() : semi + 1;
                if (one.find_first_not_of(' ') == std::string::npos) continue;
                detail::ParsedBinding b;
                if (detail::ResolveBinding(one, *from, ctx, b)) Add(out, b, ctx, one);
            }
        });
    }
    static void Copy(SceneEvent<Args...>& to, const SceneEvent<Args...>& from, const CloneMap& map)
    {
        to.bindings_.clear();
        for (auto& b : from.bindings_) {
            Object* mapped = map.Find(b.target.Get());
            to.bindings_.push_back({mapped ? Ref<Object>(mapped) : b.target, b.call});
        }
    }

private:
    static void Add(SceneEvent<Args...>& out, detail::ParsedBinding& b, LoadContext& ctx, const std::string& text)
    {
        auto call = b.call;
        if (b.argument == typeid(void)) {
            out.Bind(Ref<Object>(b.target), [call](Object& o, Args...) { call(o, nullptr); });
            return;
        }
        if constexpr (sizeof...(Args) == 1) {
            using A = std::remove_cvref_t<std::tuple_element_t<0, std::tuple<Args...>>>;
            if (b.argument == typeid(A)) {
                out.Bind(Ref<Object>(b.target), [call](Object& o, Args... a) {
                    A value(a...);
                    call(o, &value);
                });
                return;
            }
        }
        ctx.Error("\"" + text + "\" takes an argument that this event does not give");
    }
};

}  // namespace Engine
