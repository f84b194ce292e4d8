#include "Engine/World/SceneReadAhead.h"

#include <chrono>
#include <cstring>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "Engine/Core/FrameSpans.h"
#include "Engine/World/Document.h"
#include "Engine/World/Resources.h"
#include "Engine/World/Template.h"

namespace Engine::SceneReadAhead {
namespace {

struct Entry {
    int token;
    // Empty for a finder of every value that could name a resource.
    std::string component, field;
    Finder find;
};

struct Finders {
    std::vector<Entry> list;
    int nextToken = 1;
};

Finders& F()
{
    static Finders finders;
    return finders;
}

bool SwitchedOff(pugi::xml_node node, const char* attribute)
{
    pugi::xml_attribute on = node.attribute(attribute);
    return on && !on.as_bool(true);
}

bool CouldName(std::string_view value)
{
    return value.find('/') != std::string_view::npos && value.find(' ') == std::string_view::npos;
}

void Hand(pugi::xml_node component)
{
    for (pugi::xml_attribute attribute : component.attributes()) {
        const bool path = CouldName(attribute.value());
        for (const Entry& entry : F().list) {
            if (entry.component.empty() ? path : entry.component == component.name() && entry.field == attribute.name())
                entry.find(attribute.value());
        }
    }
}

// A walk of a document's tree, depth first, one element a step: the same order as walking it
// whole, so a walk spread over frames finds what one done at once finds, in the same order.
class Walker {
public:
    Walker(const detail::Document& document, std::shared_ptr<const detail::Document> owner)
    {
        Push(document.xml.child("scene").first_child(), std::move(owner));
    }

    bool Done() const { return stack_.empty() && tasks_.empty(); }

    void Later(Task task) { tasks_.push_back(std::move(task)); }

    // One element or, once the tree is walked, the first task left for later that can finish;
    // false when none could, and the tasks wait for work still going on elsewhere.
    bool Step(bool now)
    {
        if (StepTree()) return true;
        for (auto it = tasks_.begin(); it != tasks_.end(); ++it)
            if ((*it)(now)) {
                tasks_.erase(it);
                return true;
            }
        return false;
    }

private:
    // False once the tree is walked.
    bool StepTree()
    {
        // The cursor of the innermost list of siblings not yet walked.
        while (!stack_.empty() && !stack_.back().next) stack_.pop_back();
        if (stack_.empty()) return false;
        pugi::xml_node node = stack_.back().next;
        stack_.back().next = node.next_sibling();
        if (node.type() != pugi::node_element) return true;
        if (std::strcmp(node.name(), "object") == 0) {
            // An object kept switched off for a script to copy or show at the start (a street
            // chosen by the patient) says so with readAhead="true".
            if (SwitchedOff(node, "active") && !node.attribute("readAhead").as_bool(false)) return true;
            // Its own children after its template's, which are walked first.
            Push(node.first_child(), nullptr);
            if (pugi::xml_attribute name = node.attribute("template"); name && templates_.insert(name.value()).second)
                if (auto source = Resources::TryLoad<Template>(name.value())) {
                    pugi::xml_node root = source->Document().xml.child("template").first_child();
                    Push(root, std::move(source));
                }
            return true;
        }
        if (!SwitchedOff(node, "enabled")) {
            Hand(node);
            Push(node.first_child(), nullptr);
        }
        return true;
    }

    struct Level {
        pugi::xml_node next;
        // What holds the nodes of this level while they are walked: a template, or the document.
        std::shared_ptr<const void> owner;
    };

    void Push(pugi::xml_node first, std::shared_ptr<const void> owner)
    {
        if (first) stack_.push_back({first, std::move(owner)});
    }

    std::vector<Level> stack_;
    std::set<std::string> templates_;
    std::vector<Task> tasks_;
};

std::optional<Walker>& Current()
{
    static std::optional<Walker> walker;
    return walker;
}

// The walker that finders leave tasks with: the one walking now.
Walker* walking = nullptr;

struct WalkingNow {
    explicit WalkingNow(Walker& walker) : before(walking) { walking = &walker; }
    ~WalkingNow() { walking = before; }
    WalkingNow(const WalkingNow&) = delete;
    WalkingNow& operator=(const WalkingNow&) = delete;
    Walker* before;
};
}  // namespace

int AddFinder(Finder finder)
{
    return AddFinder({}, {}, std::move(finder));
}

int AddFinder(std::string component, std::string field, Finder finder)
{
    int token = F().nextToken++;
    F().list.push_back({token, std::move(component), std::move(field), std::move(finder)});
    return token;
}

void RemoveFinder(int token)
{
    std::erase_if(F().list, [token](const Entry& entry) { return entry.token == token; });
}

void Later(Task task)
{
    if (walking)
        walking->Later(std::move(task));
    else
        task(true);
}

void Walk(const detail::Document& document)
{
    Walker walker(document, nullptr);
    WalkingNow scope(walker);
    while (!walker.Done()) walker.Step(true);
}

void Begin(std::shared_ptr<const detail::Document> document)
{
    Current().reset();
    if (document) Current().emplace(*document, document);
}

bool Continue(double ms)
{
    auto& walker = Current();
    if (!walker || walker->Done()) return false;
    FrameSpans::Scope span("read-ahead walk");
    using Clock = std::chrono::steady_clock;
    const auto until = Clock::now() + std::chrono::duration<double, std::milli>(ms);
    WalkingNow scope(*walker);
    while (walker->Step(false) && !walker->Done() && Clock::now() < until) {}
    return !walker->Done();
}

void Finish()
{
    auto& walker = Current();
    if (!walker) return;
    FrameSpans::Scope span("read-ahead walk");
    WalkingNow scope(*walker);
    while (!walker->Done()) walker->Step(true);
}

void Drop()
{
    Current().reset();
}

bool Walking()
{
    return Current() && !Current()->Done();
}

}  // namespace Engine::SceneReadAhead
