/*
 * Tests the way from XML files to living objects. Tests write their scenes and templates with
 * Write, ask SceneManager to load one and run frames until the objects exist, then look them up by
 * name and check their Marker components. Marker's schema connects attribute names in the files
 * with members, and its Awake and Start write to the shared log, which shows what was ready at
 * each moment. Later tests cover error messages, the progress and activation of a load, and
 * SceneReadAhead, which hands attribute values to registered finders before the scene is built.
 */
#include <chrono>
#include <thread>

#include "Engine/World/Document.h"
#include "Engine/World/GameObject.h"
#include "Engine/World/Scene.h"
#include "Engine/World/SceneEvent.h"
#include "Engine/World/SceneManager.h"
#include "Engine/World/SceneReadAhead.h"
#include "Engine/World/Schema.h"
#include "Engine/World/Template.h"
#include "WorldFixture.h"

using namespace Engine;

namespace {
enum class Kind { Small, Large };

// Has fields of many kinds, from numbers to lists of references and events. Their defaults differ
// from the values in the first scene, so a field that was not read is noticed.
struct Marker : Component {
    ENGINE_COMPONENT(Marker, Component)
public:
    int count = 0;
    float weight = 1;
    std::string label;
    Vec3 spot;
    Color tint;
    Kind kind = Kind::Small;
    Ref<GameObject> buddy;
    Ref<Marker> other;
    std::vector<Ref<Marker>> group;
    SceneEvent<> onPoke;
    SceneEvent<float> onValue;
    float received = 0;
    int pokes = 0;

    void Poke() { ++pokes; }
    void Receive(float v) { received = v; }

    // Gives each member the name it has in the file. Attributes are matched against the fields,
    // and the targets of events against the methods, so an attribute not listed here is reported
    // as an unknown field.
    static void Reflect(Schema<Marker>& s)
    {
        s.Field("count", &Self::count)
            .Field("weight", &Self::weight)
            .Field("label", &Self::label)
            .Field("spot", &Self::spot)
            .Field("tint", &Self::tint)
            .Field("kind", &Self::kind)
            .Field("buddy", &Self::buddy)
            .Field("other", &Self::other)
            .Field("group", &Self::group)
            .Field("onPoke", &Self::onPoke)
            .Field("onValue", &Self::onValue)
            .Method("Poke", &Self::Poke)
            .Method("Receive", &Self::Receive);
    }

protected:
    // Logs the label of the marker that other points to, or a dash if it is empty, and so shows
    // whether references were resolved before this step.
    void Awake() override
    {
        WorldTest::log.push_back("awake " + gameObject().Name() + " sees " + (other ? other->label : "-"));
    }
    void Start() override { WorldTest::log.push_back("start " + gameObject().Name()); }
};
ENGINE_REGISTER_COMPONENT(Marker);

// A derived component finds its base's fields through the base's entry.
struct SpecialMarker : Marker {
    ENGINE_COMPONENT(SpecialMarker, Marker)
public:
    bool special = false;
    // Lists the new field alone; count and label, which the scene sets on a SpecialMarker too,
    // come from Marker's entry.
    static void Reflect(Schema<SpecialMarker>& s) { s.Field("special", &Self::special); }
};
ENGINE_REGISTER_COMPONENT(SpecialMarker);

// A namespace-level constant, so the names are registered during static initialisation, before a
// test runs. The comma expression drops the result of the call and gives the constant its value.
const bool kindNames = (RegisterEnum<Kind>({{"Small", Kind::Small}, {"Large", Kind::Large}}), true);
}  // namespace

TEST_F(WorldTest, SceneFileSetsFieldsAndResolvesReferencesBeforeAwake)
{
    // References are written as #id, as a path from the object itself such as ./Child, or as a dot
    // for the object itself; events add a component and a method after a colon. B stands after A
    // in the file, so the references to it point forward.
    Write("Scenes/Room.xml", R"(<scene>
  <object name="A" id="a" position="1 2" rotation="0 180 0">
    <Marker count="3" weight="2.5" label="first" spot="1 2 3" tint="#ff000080" kind="Large"
            buddy="#b" other="#b" group="#b ./Child ." onPoke="#b:Marker.Poke" onValue="#b:Marker.Receive"/>
    <object name="Child"><SpecialMarker label="child" special="true" count="9"/></object>
  </object>
  <object name="B" id="b" active="false"><Marker label="second"/></object>
</scene>)");
    auto op = SceneManager::LoadSceneAsync("Room");
    ASSERT_TRUE(op);
    Frames(3);
    ASSERT_TRUE(op->IsDone());
    EXPECT_TRUE(problems.empty()) << problems[0];
    GameObject* a = GameObject::FindByName("A");
    ASSERT_TRUE(a);
    auto* m = a->GetComponent<Marker>();
    EXPECT_EQ(m->count, 3);
    EXPECT_FLOAT_EQ(m->weight, 2.5f);
    EXPECT_EQ(m->spot, (Vec3{1, 2, 3}));
    EXPECT_NEAR(m->tint.a, 128 / 255.f, 1e-4);
    EXPECT_EQ(m->kind, Kind::Large);
    EXPECT_EQ(a->EulerAngles().y, 180);
    EXPECT_EQ(m->buddy->Name(), "B");
    EXPECT_FALSE(m->buddy->ActiveSelf());
    // The list keeps the order of the file: B's marker, the child's and A's own. The child's is a
    // SpecialMarker, which is accepted where a Marker is asked for.
    ASSERT_EQ(m->group.size(), 3u);
    EXPECT_EQ(m->group[1]->label, "child");
    EXPECT_EQ(m->group[2].Get(), m);
    auto* special = a->Find("Child")->GetComponent<SpecialMarker>();
    EXPECT_TRUE(special->special);
    EXPECT_EQ(special->count, 9);
    // References were resolved before Awake; B is inactive, so only A and Child woke.
    EXPECT_EQ(log[0], "awake A sees second");
    m->onPoke.Invoke();
    m->onValue.Invoke(0.75f);
    EXPECT_EQ(m->other->pokes, 1);
    EXPECT_FLOAT_EQ(m->other->received, 0.75f);
}

TEST_F(WorldTest, TemplatesNestAndInstancesOverride)
{
    // The id inside a template belongs to each instance, so the two panels made from it do not get
    // in each other's way: #button leads to the instance's own button.
    Write("Templates/Panel.xml", R"(<template><object name="Panel">
  <Marker label="panel" other="#button"/>
  <object name="Button" id="button"><Marker label="button" count="1"/></object>
</object></template>)");
    // Left shows the ways to change an instance: attributes on the object element, a component
    // element that changes the existing component, at for an object inside, and a nested object to
    // add a child. Watcher reaches into the instance with the id followed by a path.
    Write("Scenes/Menu.xml", R"(<scene>
  <object template="Panel" name="Left" id="left" position="-3 0">
    <Marker count="5"/>
    <at path="Button"><Marker label="left button"/></at>
    <object name="Extra"/>
  </object>
  <object template="Panel" name="Right"/>
  <object name="Watcher"><Marker other="#left/Button"/></object>
</scene>)");
    SceneManager::LoadScene("Menu");
    Frames(3);
    ASSERT_TRUE(problems.empty()) << problems[0];
    GameObject* left = GameObject::FindByName("Left");
    ASSERT_TRUE(left);
    EXPECT_EQ(left->GetComponents<Marker>().size(), 1u);  // changed in place, not added
    EXPECT_EQ(left->GetComponent<Marker>()->count, 5);
    EXPECT_EQ(left->GetComponent<Marker>()->other->label, "left button");
    EXPECT_TRUE(left->Find("Extra"));
    // Right has no changes of its own and still shows the template's label, so the override in
    // Left did not alter the template.
    EXPECT_EQ(GameObject::FindByName("Right")->GetComponent<Marker>()->other->label, "button");
    EXPECT_EQ(GameObject::FindByName("Watcher")->GetComponent<Marker>()->other->label, "left button");

    auto panel = Resources::Load<Template>("Panel");
    ASSERT_TRUE(panel);
    GameObject& copy = Instantiate(*panel, {4, 4, 0});
    EXPECT_EQ(copy.Position(), (Vec3{4, 4, 0}));
    GameObject& clone = Instantiate(copy);
    // A reference inside the cloned tree points into the clone.
    EXPECT_TRUE(clone.GetComponent<Marker>()->other->gameObject().IsChildOf(clone));
}

TEST_F(WorldTest, BadSceneFilesReportFileAndLineAndDoNotCrash)
{
    struct Case {
        const char* text;
        const char* expect;
    };
    const Case cases[] = {
        {"<scene>\n<object name=\"A\">\n<Nope/>\n</object></scene>", "Scenes/Bad.xml:3: unknown component \"Nope\""},
        {"<scene>\n\n<object><Marker colour=\"1\"/></object></scene>",
         "Scenes/Bad.xml:3: unknown field \"colour\" of Marker"},
        {"<scene>\n<object><Marker other=\"#ghost\"/></object></scene>",
         "Scenes/Bad.xml:2: \"#ghost\" names no object"},
        {"<scene>\n<object><Marker count=\"many\"/></object></scene>",
         "Scenes/Bad.xml:2: \"many\" is not a whole number"},
        {"<scene>\n<object template=\"Missing\"/></scene>", "Scenes/Bad.xml:2: missing template \"Missing\""},
        {"<scene>\n<object>\n<Marker></object></scene>", "Scenes/Bad.xml:3:"},
    };
    for (const Case& c : cases) {
        problems.clear();
        Write("Scenes/Bad.xml", c.text);
        SceneManager::LoadScene("Bad");
        Frames(3);
        bool found = false;
        for (auto& p : problems) found |= p.find(c.expect) != std::string::npos;
        EXPECT_TRUE(found) << "expected: " << c.expect << "\ngot: " << (problems.empty() ? "nothing" : problems[0]);
    }
}

TEST_F(WorldTest, TemplateThatContainsItselfIsRefused)
{
    // Building L would need Loop again, and so on without end, unless the nesting is noticed.
    Write("Templates/Loop.xml", R"(<template><object name="L"><object template="Loop"/></object></template>)");
    Write("Scenes/S.xml", "<scene><object template=\"Loop\"/></scene>");
    SceneManager::LoadScene("S");
    Frames(3);
    ASSERT_FALSE(problems.empty());
    EXPECT_NE(problems[0].find("contains itself"), std::string::npos);
}

TEST_F(WorldTest, SceneLoadReportsNineTenthsForAFrameAndWaitsForActivation)
{
    Write("Scenes/One.xml", "<scene><object name=\"First\"><Marker/></object></scene>");
    Write("Scenes/Two.xml", "<scene><object name=\"Second\"><Marker/></object></scene>");
    SceneManager::LoadScene("One");
    Frames(3);
    GameObject* first = GameObject::FindByName("First");
    ASSERT_TRUE(first);
    GameObject& keeper = GameObject::Create("Keeper");
    // A load that is not additive destroys the objects of the old scene, First among them; Keeper
    // is exempted and must survive.
    SceneManager::DontDestroyOnLoad(keeper);

    std::vector<std::string> seen;
    SceneManager::sceneLoaded.Add(nullptr, [&](Scene& s, LoadSceneMode) {
        seen.push_back("loaded " + s.Name() + " after " + (log.empty() ? "" : log.back()));
    });
    auto op = SceneManager::LoadSceneAsync("Two");
    op->SetAllowSceneActivation(false);
    Frames(1);
    EXPECT_FLOAT_EQ(op->Progress(), 0.9f);
    Frames(5);
    EXPECT_FLOAT_EQ(op->Progress(), 0.9f);
    EXPECT_EQ(GameObject::FindByName("Second"), nullptr);
    // Cleared so that what the listener finds last in the log can come only from the activation
    // that follows.
    log.clear();
    op->SetAllowSceneActivation(true);
    Frames(1);
    EXPECT_TRUE(op->IsDone());
    EXPECT_EQ(SceneManager::GetActiveScene().Name(), "Two");
    EXPECT_EQ(GameObject::FindByName("First"), nullptr);
    EXPECT_TRUE(GameObject::FindByName("Keeper"));
    // The new scene's objects woke before the event; their starts come after it.
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0], "loaded Two after awake Second sees -");
    EXPECT_EQ(log.back(), "start Second");
}

// Read ahead, a scene hands the finders the values of what it shows at once, its templates'
// included, and none of what starts switched off but what says readAhead (it is still built
// switched off); its load still reports 0.9 for a frame before its objects exist.
TEST_F(WorldTest, ReadAheadSeesWhatStartsSwitchedOnAndTheLoadStillWaitsAFrame)
{
    Write("Templates/Shelf.xml", R"(<template><object name="Shelf"><Marker label="Art/shelf"/></object></template>)");
    Write("Scenes/Shop.xml", R"(<scene>
  <object name="Sign"><Marker label="Art/sign"/><Marker label="two words/not a path"/></object>
  <object template="Shelf"/>
  <object name="Later" active="false"><Marker label="Art/later"/></object>
  <object name="Off"><Marker label="Art/off" enabled="false"/></object>
  <object name="Copied" active="false" readAhead="true"><Marker label="Art/copied"/></object>
</scene>)");
    std::vector<std::string> seen, labels;
    int finder = SceneReadAhead::AddFinder([&](std::string_view value) { seen.emplace_back(value); });
    // A finder of one field gets its every value, a list too.
    int field =
        SceneReadAhead::AddFinder("Marker", "label", [&](std::string_view value) { labels.emplace_back(value); });
    SceneManager::ReadAhead("Shop");
    auto op = SceneManager::LoadSceneAsync("Shop");
    Frames(1);
    EXPECT_FLOAT_EQ(op->Progress(), 0.9f);
    EXPECT_EQ(GameObject::FindByName("Sign"), nullptr);
    Frames(1);
    // The finders refer to local variables, so they must be removed before the test ends.
    SceneReadAhead::RemoveFinder(finder);
    SceneReadAhead::RemoveFinder(field);
    // Later is an inactive object and Off's marker is disabled, so both are skipped. The label
    // with spaces goes to the finder of the field but not to the general one.
    EXPECT_EQ(seen, (std::vector<std::string>{"Art/sign", "Art/shelf", "Art/copied"}));
    EXPECT_EQ(labels, (std::vector<std::string>{"Art/sign", "two words/not a path", "Art/shelf", "Art/copied"}));
    EXPECT_TRUE(op->IsDone());
    EXPECT_TRUE(GameObject::FindByName("Sign"));
    EXPECT_TRUE(GameObject::FindByName("Shelf"));
    EXPECT_EQ(GameObject::FindByName("Copied"), nullptr) << "read ahead, yet built switched off";
    EXPECT_TRUE(problems.empty());
}

// The walk goes on a little each frame: spread over many steps it finds what a walk at once finds,
// in the same order; a load that comes before it is done walks the rest before it builds; reading
// ahead another scene, or one that is not there, drops the walk that was going on.
TEST_F(WorldTest, ReadAheadSpreadOverFramesFindsAllBeforeTheBuilding)
{
    Write(
        "Templates/Shelf.xml",
        R"(<template><object name="Shelf"><Marker label="Art/shelf"/><object name="Jar"><Marker label="Art/jar"/></object></object></template>)");
    const char* shop = R"(<scene>
  <object name="Sign"><Marker label="Art/sign"/><object template="Shelf"><Marker label="Art/on-shelf"/></object></object>
  <object template="Shelf"/>
  <object name="Later" active="false"><Marker label="Art/later"/></object>
  <object name="Till"><Marker label="Art/till"/><Marker label="Art/bell"/></object>
</scene>)";
    Write("Scenes/Shop.xml", shop);
    // Sign's marker comes first, then the shelf inside it: the template's own two values, then the
    // one laid over it. The second Shelf adds nothing, as its template has been walked already,
    // and Later is inactive.
    const std::vector<std::string> all{"Art/sign", "Art/shelf", "Art/jar", "Art/on-shelf", "Art/till", "Art/bell"};
    std::vector<std::string> seen;
    bool built = false;
    int finder = SceneReadAhead::AddFinder([&](std::string_view value) {
        seen.emplace_back(value);
        built = built || GameObject::FindByName("Sign");
    });

    std::string error;
    auto document = detail::Document::Parse(shop, "Shop.xml", error);
    ASSERT_TRUE(document) << error;
    SceneReadAhead::Walk(*document);
    EXPECT_EQ(seen, all) << "a template is walked where it is first used, before the object's own children";
    seen.clear();
    SceneReadAhead::Begin(document);
    // With a share of 0 each call still goes forward a little, otherwise the loop would never end.
    // The count starts at 1 to include the last call, the one that returns false.
    int steps = 1;
    while (SceneReadAhead::Continue(0)) ++steps;
    EXPECT_EQ(seen, all);
    EXPECT_GT(steps, static_cast<int>(all.size()));

    // A finder slower than a frame's share: each frame hands it at most one value.
    seen.clear();
    SceneReadAhead::RemoveFinder(finder);
    finder = SceneReadAhead::AddFinder([&](std::string_view value) {
        seen.emplace_back(value);
        built = built || GameObject::FindByName("Sign");
        std::this_thread::sleep_for(std::chrono::milliseconds(3));
    });
    SceneManager::ReadAhead("Shop");
    auto op = SceneManager::LoadSceneAsync("Shop");
    Frames(1);
    EXPECT_TRUE(SceneReadAhead::Walking());
    EXPECT_LT(seen.size(), all.size());
    // In the second frame the load is due, so it finishes the walk in one go, however slow the
    // finder, and then builds.
    Frames(1);
    EXPECT_TRUE(op->IsDone());
    EXPECT_EQ(seen, all);
    EXPECT_FALSE(built) << "every value was found before the scene was built";

    seen.clear();
    SceneManager::ReadAhead("Shop");
    Frames(1);
    // No such scene exists. The running walk is dropped even so, and unlike a load of a missing
    // scene this adds no problem.
    SceneManager::ReadAhead("Nowhere");
    EXPECT_FALSE(SceneReadAhead::Walking());
    Frames(5);
    EXPECT_LE(seen.size(), 1u);
    SceneReadAhead::RemoveFinder(finder);
    EXPECT_TRUE(problems.empty());
}

TEST_F(WorldTest, UnknownSceneFailsAtOnce)
{
    // Failure is known without a frame being run: the result is null at once, with one problem for
    // each call. A name that climbs out of the folder is refused like an unknown one.
    EXPECT_EQ(SceneManager::LoadSceneAsync("Nowhere"), nullptr);
    EXPECT_EQ(SceneManager::LoadSceneAsync("../escape"), nullptr);
    EXPECT_EQ(problems.size(), 2u);
}

TEST_F(WorldTest, AdditiveLoadAndUnload)
{
    Write("Scenes/Base.xml", "<scene><object name=\"Base\"/></scene>");
    Write("Scenes/Extra.xml", "<scene><object name=\"Extra\"><Marker/></object></scene>");
    // The position in this list, counted from 0, is the scene's build index: Base is 0 and Extra
    // is 1.
    Write("Scenes/BuildList.txt", "Base\nExtra\n");
    SceneManager::LoadScene("Base");
    Frames(3);
    SceneManager::LoadSceneAsync("Extra", LoadSceneMode::Additive);
    Frames(3);
    EXPECT_EQ(SceneManager::SceneCount(), 2u);
    EXPECT_EQ(SceneManager::GetActiveScene().Name(), "Base");
    EXPECT_EQ(SceneManager::GetSceneByName("Extra")->BuildIndex(), 1);
    // The Ref is taken while the object lives, because it can be asked afterwards whether the
    // object is gone; a plain pointer could not.
    Ref<GameObject> extra(GameObject::FindByName("Extra"));
    SceneManager::UnloadSceneAsync("Extra");
    Frames(2);
    EXPECT_FALSE(extra);
    EXPECT_EQ(SceneManager::SceneCount(), 1u);
}
