/*
 * Hands out sorting orders to groups of renderers by their height in the scene. Elements record
 * the orders of the renderers below them and list themselves with the controller; its Start picks
 * up active ones that woke before it. A refresh drops dead entries, sorts by height, rebuilds the
 * links between nested elements and then hands out steps. A temporary order is the step plus the
 * recorded order, not the current one, so repeated refreshes do not add up.
 */
#include <algorithm>

#include "Engine/Core/Log.h"
#include "Engine/Graphics/Renderer2D.h"
#include "Engine/Graphics/SpriteRenderer.h"
#include "Engine/World/RunStatic.h"
#include "Engine/World/Scene.h"
#include "Game/Scripts/Sorting/LayerController.h"
#include "Game/Scripts/Sorting/LayerElement.h"

namespace Dravik {

namespace {
Engine::RunStatic<Engine::Ref<LayerController>> controller;
}

// Element.

void LayerElement::Awake()
{
    // Must come before the element is listed: listing refreshes at once and changes the renderers'
    // orders, which would then be recorded as the defaults.
    Record(false);
    if (isNeedZeroResort) RebuildDefaultOrder();
    if (auto* c = LayerController::Instance()) c->AddNewJustInstWorker(*this);
}

void LayerElement::OnEnable()
{
    // A second chance for an element that found no controller in Awake; one already listed is left
    // alone.
    if (auto* c = LayerController::Instance()) c->AddNewJustInstWorker(*this);
}

void LayerElement::Record(bool onlyNew)
{
    // With onlyNew false nothing is compared, so a second full recording would list every renderer
    // twice. The search also reaches renderers that belong to elements nested below this one.
    for (auto* renderer : gameObject().GetComponentsInChildren<Engine::Renderer2D>(true)) {
        if (onlyNew && std::any_of(list_defaultOrderParams.begin(), list_defaultOrderParams.end(),
                                   [renderer](const OrdersLayerParams& p) { return p.currentRenderer == renderer; }))
            continue;
        list_defaultOrderParams.push_back({renderer->sortingOrder, renderer, renderer->sortingLayerName});
    }
}

void LayerElement::SetTempOrderInLayer(int layerStep)
{
    if (!isAllowedChangeLayer) return;
    for (auto& p : list_defaultOrderParams)
        if (auto* r = p.currentRenderer.Get()) {
            r->sortingLayerName = sortLayerName;
            // A recorded 3 with a step of 200 becomes 203. Recorded orders should span less than
            // the controller's step: with a step of 100, a recorded 120 in the group at 0 is drawn
            // above a recorded 10 in the group at 100.
            r->sortingOrder = layerStep + p.defaultOrderInLayer;
        }
}

void LayerElement::ReturnDefaultOrderInLayer()
{
    for (auto& p : list_defaultOrderParams)
        if (auto* r = p.currentRenderer.Get()) r->sortingOrder = p.defaultOrderInLayer;
}

void LayerElement::CheckForNewItems()
{
    Record(true);
    if (isNeedZeroResort) RebuildDefaultOrder();
}

void LayerElement::RebuildDefaultOrder()
{
    auto& records = list_defaultOrderParams;
    // Brings equal orders together, which the loop below needs because it compares neighbours
    // only. The records change places, so an index into the list does not survive this call.
    std::stable_sort(records.begin(), records.end(), [](const OrdersLayerParams& a, const OrdersLayerParams& b) {
        return a.defaultOrderInLayer < b.defaultOrderInLayer;
    });
    int rank = 0;
    int previous = 0;
    for (std::size_t i = 0; i < records.size(); ++i) {
        int old = records[i].defaultOrderInLayer;
        // The test on i keeps the first record at rank 0, whatever its order is.
        if (i > 0 && old != previous) ++rank;
        previous = old;
        records[i].defaultOrderInLayer = rank;
    }
}

int LayerElement::GetDefaultOrderOf(const std::string& name) const
{
    for (auto& p : list_defaultOrderParams)
        if (auto* r = p.currentRenderer.Get(); r && r->gameObject().Name() == name) return p.defaultOrderInLayer;
    // The 0 returned here can also be a real recorded order; only the log tells the two apart.
    // With several objects of the same name the first record wins.
    Engine::Log::Info("LayerWorker-->> Элемент по имени не найден");
    return 0;
}

int LayerElement::GetDefaultOrderOf(const Engine::GameObject& object) const
{
    for (auto& p : list_defaultOrderParams)
        if (auto* r = p.currentRenderer.Get(); r && &r->gameObject() == &object) return p.defaultOrderInLayer;
    Engine::Log::Info("LayerWorker-->> Элемент по имени не найден");
    return 0;
}

void LayerElement::SetSpriteMaskInteraction(Engine::MaskInteraction mode)
{
    // The cast gives null for other kinds of renderer and for ones that are gone, so both are
    // passed over.
    for (auto& p : list_defaultOrderParams)
        if (auto* sprite = dynamic_cast<Engine::SpriteRenderer*>(p.currentRenderer.Get()))
            sprite->maskInteraction = mode;
}

// Controller.

LayerController* LayerController::Instance()
{
    return controller->Get();
}

void LayerController::Awake()
{
    *controller = Engine::Ref<LayerController>(this);
}

void LayerController::Start()
{
    // Elements that woke after the controller have already listed themselves, hence the check for
    // duplicates.
    if (auto* scene = gameObject().GetScene())
        for (auto* root : scene->RootObjects())
            for (auto* element : root->GetComponentsInChildren<LayerElement>(false))
                if (!Lists(*element)) list_LayerElements.emplace_back(element);
    StartRoutine(Refreshing());
}

Engine::Routine LayerController::Refreshing()
{
    co_await Engine::EndOfFrame();
    ManualLayerRefresh();
    ManualLayerRefresh();
    while (true) {
        // The period is read again on every turn, so a changed updateIntencity counts from the
        // next wait on.
        co_await Engine::Seconds(updateIntencity);
        ManualLayerRefresh();
    }
}

bool LayerController::Lists(const LayerElement& element) const
{
    return std::any_of(list_LayerElements.begin(), list_LayerElements.end(),
                       [&](const Engine::Ref<LayerElement>& e) { return e.Get() == &element; });
}

void LayerController::AddNewJustInstWorker(LayerElement& element)
{
    if (Lists(element)) return;
    list_LayerElements.emplace_back(&element);
    ManualLayerRefresh();
}

void LayerController::AddNewJustInstWorker(Engine::GameObject& object)
{
    auto* element = object.GetComponent<LayerElement>();
    if (!element) {
        Engine::Log::Info("НЕТ ВОРКЕРА");
        return;
    }
    if (!Lists(*element)) list_LayerElements.emplace_back(element);
    ManualLayerRefresh();
}

int LayerController::GetMaxOrder() const
{
    int top = 0;
    for (auto& e : list_LayerElements)
        if (auto* element = e.Get()) top = std::max(top, element->sortLayer);
    return top;
}

void LayerController::RemoveNulls()
{
    std::vector<Engine::Ref<LayerElement>> alive;
    for (auto& e : list_LayerElements)
        if (e) alive.push_back(e);
    list_LayerElements = std::move(alive);
}

void LayerController::RefreshAllLists_AddNewItems()
{
    // Needed first, because the loop below uses the references unchecked.
    RemoveNulls();
    for (auto& e : list_LayerElements) e->CheckForNewItems();
    ManualLayerRefresh();
}

void LayerController::ManualLayerRefresh()
{
    // The comparison and the loops that follow use the entries without a null check, so dead ones
    // must be gone by then.
    RemoveNulls();
    int groups = GetMaxOrder();
    // Stable, as an exchange sort that swaps only strictly lower fronts: ties keep last order.
    std::stable_sort(list_LayerElements.begin(), list_LayerElements.end(),
                     [](const Engine::Ref<LayerElement>& a, const Engine::Ref<LayerElement>& b) {
                         return a->gameObject().Position().y > b->gameObject().Position().y;
                     });

    // Cleared for the whole list before any link is made. Doing it inside the next loop would wipe
    // links that an earlier parent had just set on a later child.
    for (auto& e : list_LayerElements) {
        e->iAmChild = false;
        e->list_MyParents.clear();
        e->list_MyChilds.clear();
    }
    for (auto& e : list_LayerElements) {
        // The search goes to any depth, so an element two levels down gets both elements above it
        // as parents. It also finds the element itself, which is skipped.
        for (auto* child : e->gameObject().GetComponentsInChildren<LayerElement>(false)) {
            if (child == e.Get()) continue;
            e->list_MyChilds.emplace_back(child);
            child->iAmChild = true;
            auto& parents = child->list_MyParents;
            if (std::find(parents.begin(), parents.end(), e) == parents.end()) parents.push_back(e);
        }
    }

    std::vector<LayerElement*> lowerBand, upperBand;
    // The groups share one counter, so the steps of group 1 continue after those of group 0,
    // whatever the heights. GetMaxOrder starts from 0, and an element with a negative sortLayer is
    // matched by no pass.
    for (int g = 0; g <= groups; ++g) {
        for (auto& ref : list_LayerElements) {
            auto* e = ref.Get();
            if (!e || e->sortLayer != g) continue;
            if (!e->ignore && !e->lower && !e->upper && !e->iAmChild) {
                e->SetTempOrderInLayer(curDeltaCounter);
                // The counter runs on through the children: with a step of 100, an element at 0
                // that has two children leaves it at 300 for the next element.
                curDeltaCounter += layerStep;
                for (auto& child : e->list_MyChilds) {
                    if (auto* c = child.Get()) c->SetTempOrderInLayer(curDeltaCounter);
                    curDeltaCounter += layerStep;
                }
            } else if (e->lower && !e->ignore && !e->upper) {
                lowerBand.push_back(e);
            } else if (e->upper && !e->ignore && !e->lower) {
                upperBand.push_back(e);
            } else {
                // An element marked both lower and upper fits neither band and ends here, as an
                // ignored one does.
                e->ReturnDefaultOrderInLayer();
            }
        }
    }
    auto byPosition = [](const LayerElement* a, const LayerElement* b) {
        return a->lowerUpperPosition < b->lowerUpperPosition;
    };
    // Elements with the same lowerUpperPosition stay in the order they were collected in: by
    // group, then by height.
    std::stable_sort(lowerBand.begin(), lowerBand.end(), byPosition);
    std::stable_sort(upperBand.begin(), upperBand.end(), byPosition);
    // Lower elements are one order apart, not one step: with a step of 100 they get -100, -99,
    // -98.
    for (std::size_t k = 0; k < lowerBand.size(); ++k)
        lowerBand[k]->SetTempOrderInLayer(static_cast<int>(k) - layerStep);
    int n = static_cast<int>(list_LayerElements.size());
    // Counting all listed elements puts the band high up: with 5 listed and a step of 100 it
    // starts at 600 and goes on with 700.
    for (std::size_t k = 0; k < upperBand.size(); ++k)
        upperBand[k]->SetTempOrderInLayer(layerStep * (static_cast<int>(k) + n + 1));
    // The counter is a member, so without this reset the next refresh would start where this one
    // ended and the orders would keep climbing.
    curDeltaCounter = 0;
}

ENGINE_REGISTER_COMPONENT(LayerElement);
ENGINE_REGISTER_COMPONENT(LayerController);

}  // namespace Dravik
