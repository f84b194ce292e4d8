/*
 * Checks how a skeleton gets from local bone values, motions, skins and attachments to the world
 * transforms and quads that are drawn. Most cases build a fresh Figure, change it or step a
 * motion, and compare the result with positions worked out by hand from the fixture's numbers. The
 * curve case needs no figure and samples curves and a bone timeline directly. World values and
 * quads are snapshots, so they are computed anew after each change before they are compared.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "Engine/Animation/SkeletonMotion.h"
#include "Engine/Core/Log.h"
#include "SkeletonFixture.h"

namespace Engine::Testing {
namespace {

// The tolerance absorbs the rounding that sines and cosines bring into a chain of bones.
void ExpectNear(Vec2 actual, Vec2 expected)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}

TEST(SkeletonPose, ChildrenFollowTheirParentsTurnScaleAndMirror)
{
    Figure f;
    // No motion has run yet, so this derives the world pose from the setup pose alone.
    f.skeleton.UpdateWorldTransform();
    ExpectNear(f.BoneNamed("arm").WorldPosition(), {10, 50});
    ExpectNear(f.BoneNamed("hand").WorldPosition(), {10, 70});  // the arm points up
    EXPECT_NEAR(f.BoneNamed("hand").WorldRotation(), 90, 1e-3f);

    // A stretched hip stretches the upright arm along y only.
    f.BoneNamed("hip").scaleY = 2;
    // The hip's y scale doubles the arm's 20 units of height: 50 + 2 * 20 = 90. The arm's own
    // offset lies along x and keeps its 10.
    f.skeleton.UpdateWorldTransform();
    ExpectNear(f.BoneNamed("hand").WorldPosition(), {10, 90});

    f.BoneNamed("hip").scaleY = 1;
    f.BoneNamed("hip").rotation = 90;
    // The hip's turn carries the arm's offset (10, 0) to (0, 10), which gives (0, 60). The arm now
    // points at 90 + 90 = 180 degrees, so the hand lies 20 to its left.
    f.skeleton.UpdateWorldTransform();
    ExpectNear(f.BoneNamed("arm").WorldPosition(), {0, 60});
    ExpectNear(f.BoneNamed("hand").WorldPosition(), {-20, 60});

    // Mirroring the figure mirrors every bone, and a mirrored bone is not read as turned.
    f.BoneNamed("hip").rotation = 0;
    // The flip is set on the skeleton, not on a bone. It appears in the bones' world values as a
    // negative y scale, which the last check reads from the hip.
    f.skeleton.scaleX = -1;
    f.skeleton.UpdateWorldTransform();
    ExpectNear(f.BoneNamed("hand").WorldPosition(), {-10, 70});
    EXPECT_NEAR(f.skeleton.BoneWorldPosition("arm").x, -10, 1e-3f);
    EXPECT_LT(f.BoneNamed("hip").WorldScale().y, 0);
}

TEST(SkeletonPose, CurvesShapeTheWayBetweenKeys)
{
    SkeletonCurve linear, stepped{SkeletonCurve::Kind::Stepped};
    SkeletonCurve easeOut = SkeletonCurve::Bezier(0.25f, 0.46f, 0.45f, 0.94f);
    SkeletonCurve easeIn = SkeletonCurve::Bezier(0.55f, 0.085f, 0.68f, 0.53f);
    EXPECT_FLOAT_EQ(linear.Apply(0.3f), 0.3f);
    // A stepped curve holds the earlier key right up to the next one and jumps only when the
    // fraction reaches 1.
    EXPECT_EQ(stepped.Apply(0.99f), 0.f);
    EXPECT_EQ(stepped.Apply(1.f), 1.f);
    for (const SkeletonCurve& curve : {easeOut, easeIn}) {
        EXPECT_NEAR(curve.Apply(0), 0, 1e-4f);
        EXPECT_NEAR(curve.Apply(1), 1, 1e-4f);
        float last = 0;
        // Adding 0.05 repeatedly gathers rounding error and may miss 1 exactly, so the ends have
        // their own checks above. The loop itself checks that the curve never runs backwards.
        for (float t = 0.05f; t <= 1; t += 0.05f) {
            EXPECT_GE(curve.Apply(t), last);
            last = curve.Apply(t);
        }
    }
    // Against the curve itself, traced finely by its parameter; flat ends and overshoot included.
    for (const SkeletonCurve& curve :
         {easeOut, SkeletonCurve::Bezier(0, 0, 1, 1), SkeletonCurve::Bezier(0.175f, 0.885f, 0.32f, 1.275f)}) {
        for (int i = 0; i <= 200; ++i) {
            // Both coordinates come from the same parameter s, with the end points fixed at (0, 0)
            // and (1, 1). Apply has to find y from x alone. For control points (0, 0) and (1, 1),
            // s = 0.5 gives x = 0.375 + 0.125 = 0.5 and y = 0.5. That curve has no slope in x at
            // either end, which is hard on a solver that divides by the slope.
            float s = i / 200.f, u = 1 - s;
            float x = 3 * u * u * s * curve.cx1 + 3 * u * s * s * curve.cx2 + s * s * s;
            float y = 3 * u * u * s * curve.cy1 + 3 * u * s * s * curve.cy2 + s * s * s;
            EXPECT_NEAR(curve.Apply(x), y, 2e-3f) << "at x " << x;
        }
    }
    EXPECT_GT(easeOut.Apply(0.5f), 0.6f);
    EXPECT_LT(easeIn.Apply(0.5f), 0.4f);

    BoneTimeline timeline;
    timeline.times = {1, 2, 3};
    timeline.values = {{10, 0}, {20, 0}, {40, 0}};
    // Each curve shapes the stretch from its own key to the next, so the first holds 10 until time
    // 2 and the last has no stretch to shape.
    timeline.curves = {stepped, linear, linear};
    struct Case {
        float time, value;
    };
    // Times before the first key take the first value and times after the last key take the last.
    // Between them, 2.5 is half way from 20 to 40 and gives 30.
    for (Case c : {Case{0, 10}, {1, 10}, {1.9f, 10}, {2, 20}, {2.5f, 30}, {3, 40}, {9, 40}})
        EXPECT_FLOAT_EQ(timeline.Sample(c.time).x, c.value) << "at " << c.time;
}

TEST(SkeletonPose, MotionsKeyOnTopOfTheSetupPose)
{
    Figure f;
    f.state.SetAnimation(0, "wave", true);
    f.Step(0.5f);
    // Half way through the motion the key angle is 45, added to the setup rotation of 90. The hand
    // then lies 20 * cos(135°) = -14.1421 across and 14.1421 up from the arm.
    EXPECT_FLOAT_EQ(f.BoneNamed("arm").rotation, 135);
    ExpectNear(f.BoneNamed("hand").WorldPosition(), {10 - 14.1421f, 50 + 14.1421f});

    // The eased translation is past half way at half time.
    Figure g;
    g.state.SetAnimation(0, "joy", false);
    g.Step(0.25f);
    // A linear way would give exactly 50 + 5 = 55 here, so a larger value shows that the key's
    // curve is applied.
    EXPECT_GT(g.BoneNamed("hip").y, 55);
    EXPECT_LT(g.BoneNamed("hip").y, 60);
}

TEST(SkeletonPose, SkinsFallBackToTheDefaultSkin)
{
    Figure f;
    std::vector<SkeletonQuad> quads;
    f.skeleton.CollectQuads(quads);
    ASSERT_EQ(quads.size(), 3u);  // the hand holds nothing yet
    EXPECT_EQ(*quads[0].sprite, "Tester/body");

    // This skin has a picture for the body alone. The arm must still be found, in the default
    // skin.
    ASSERT_TRUE(f.skeleton.SetSkin("Telega_1"));
    quads.clear();
    f.skeleton.CollectQuads(quads);
    EXPECT_EQ(*quads[0].sprite, "Tester/body_cart");
    EXPECT_EQ(*quads[1].sprite, "Tester/arm");
    EXPECT_TRUE(f.skeleton.SetAttachment("held", "lollipop_1"));

    // The count starts again here so that the three refused calls below account for exactly three
    // problems. A refused call also leaves the earlier skin and attachment in place.
    Log::ResetProblemCount();
    EXPECT_FALSE(f.skeleton.SetSkin("Telega_9"));
    EXPECT_FALSE(f.skeleton.SetAttachment("held", "no_such_thing"));
    EXPECT_FALSE(f.skeleton.SetAttachment("no_such_slot", "lollipop_1"));
    EXPECT_EQ(Log::ProblemCount(), 3);
    EXPECT_EQ(f.skeleton.SkinName(), "Telega_1");
    EXPECT_EQ(f.skeleton.FindSlot("held")->attachmentName, "lollipop_1");
}

TEST(SkeletonPose, QuadsCarryWorldCornersInDrawOrder)
{
    Figure f;
    f.skeleton.SetAttachment("held", "lollipop_1");
    // The skeleton's colour reaches every part: the arm's quad is expected to come out with the
    // same alpha of 0.5.
    f.skeleton.color = {1, 1, 1, 0.5f};
    f.skeleton.UpdateWorldTransform();
    std::vector<SkeletonQuad> quads;
    f.skeleton.CollectQuads(quads);
    ASSERT_EQ(quads.size(), 4u);
    // The body is 40 by 60 and centred on the hip at (0, 50), so it spans -20 to 20 and 20 to 80.
    // Corner 0 is the lower left in the bone's own space and corner 2 lies opposite.
    ExpectNear(quads[0].corners[0], {-20, 20});
    ExpectNear(quads[0].corners[2], {20, 80});
    // The arm's picture lies along the upright arm bone.
    ExpectNear(quads[1].corners[0], {12, 50});
    // In the arm's space the picture spans x 0 to 20 and y -2 to 2. Corner 1 is (20, -2), which a
    // turn of 90 degrees makes (2, 20), and the arm's position brings it to (12, 70).
    ExpectNear(quads[1].corners[1], {12, 70});
    EXPECT_FLOAT_EQ(quads[1].color.a, 0.5f);

    // "hold" moves the arm in front of everything and puts a syringe in the hand.
    f.state.SetAnimation(0, "hold", false);
    f.Step(0.1f);
    quads.clear();
    f.skeleton.CollectQuads(quads);
    std::vector<std::string> order;
    order.reserve(quads.size());
    // A quad's slot is an index into the setup list, not its place in the draw order, so it still
    // finds the right name after the reordering.
    for (const auto& quad : quads) order.push_back(f.data->slots[quad.slot].name);
    // An offset of 2 takes the arm from place 1 to place 3, and the slots it passes close up.
    EXPECT_EQ(order, (std::vector<std::string>{"body", "held", "mouth", "arm"}));
    EXPECT_EQ(f.skeleton.FindSlot("held")->attachmentName, "syringe_1");
}

TEST(SkeletonPose, AttachmentSetByCodeLastsUntilTheSlotsAreReset)
{
    Figure f;
    f.state.SetAnimation(0, "hold", false);
    f.Step(0.1f);
    ASSERT_EQ(f.skeleton.FindSlot("held")->attachmentName, "syringe_1");

    // Set after the motion's own key: the key is not shown again.
    f.skeleton.SetAttachment("held", "lollipop_1");
    f.Step(0.1f);
    EXPECT_EQ(f.skeleton.FindSlot("held")->attachmentName, "lollipop_1");

    // None of these motions keys the held slot, so changing to them must not clear it.
    for (const char* next : {"wave", "joy", "talk"}) {
        f.state.SetAnimation(0, next, true);
        f.Step(0.3f);
        EXPECT_EQ(f.skeleton.FindSlot("held")->attachmentName, "lollipop_1") << "after " << next;
    }
    f.skeleton.SetSlotsToSetupPose();
    f.Step(0.1f);
    // The held slot has no attachment in its setup pose, so a reset empties it, while the body
    // gets its setup picture back.
    EXPECT_EQ(f.skeleton.FindSlot("held")->attachment, nullptr);
    EXPECT_EQ(f.skeleton.FindSlot("body")->attachmentName, "body");
}

}  // namespace
}  // namespace Engine::Testing
