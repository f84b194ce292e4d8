#include "Engine/World/SceneReadAhead.h"

#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "Engine/World/Document.h"
#include "Engine/World/Resources.h"
#include "Engine/World/Template.h"

namespace Engine::SceneReadAhead {
namespace {

struct Finders {
    std::vector<std::pair<int, Finder>> list;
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

void WalkChildren(pugi::xml_node node, std::set<std::string>& templates)
{
    for (pugi::xml_node child : node.children()) {
        if (child.type() != pugi::node_element) continue;
        if (std::strcmp(child.name(), "object") == 0) {
            // An object kept switched off for a script to copy or show at the start (a street
            // chosen by the patient) says so with readAhead="true".
            if (SwitchedOff(child, "active") && !child.attribute("readAhead").as_bool(false)) continue;
            if (pugi::xml_attribute name = child.attribute("template"); name && templates.insert(name.value()).second) {
                if (auto source = Resources::TryLoad<Template>(name.value()))
                    WalkChildren(source->Document().xml.child("template"), templates);
            }
        } else {
            if (SwitchedOff(child, "enabled")) continue;
            for (pugi::xml_attribute attribute : child.attributes())
                if (CouldName(attribute.value()))
                    for (const auto& [token, find] : F().list) find(attribute.value());
        }
        WalkChildren(child, templates);
    }
}

}  // namespace

int AddFinder(Finder finder)
{
    int token = F().nextToken++;
    F().list.emplace_back(token, std::move(finder));
    return token;
}

void RemoveFinder(int token)
{
    std::erase_if(F().list, [token](const auto& entry) { return entry.first == token; });
}

void Walk(const detail::Document& document)
{
    std::set<std::string> templates;
    WalkChildren(document.xml.child("scene"), templates);
}

}  // namespace Engine::SceneReadAhead
