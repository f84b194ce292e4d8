/*
 * Checks what polling Input answers after each Frame. Events are sent between frames; the down and
 * up answers hold for one frame, while the held answers last from the press until the release.
 * When a press and a release of the same button or key arrive together, the second waits for the
 * next frame, so the order of Send and Frame calls decides what each check sees.
 */
#include "InputFixture.h"

using namespace Engine;

TEST_F(InputTest, PressAndReleaseInOneFrameAreSeenOnTwoFrames)
{
    MouseDown(10, 20);
    MouseUp(10, 20);
    Frame();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
    EXPECT_EQ(Input::MousePosition(), (Vec2{10, 20}));
    // Nothing new is sent before this frame: the release queued behind the press is taken up only
    // now, so a quick tap still shows one full frame of being held.
    Frame();
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    Frame();
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
}

TEST_F(InputTest, FirstFingerStandsForMouseButtonZero)
{
    Finger(SDL_FINGERDOWN, 7, 640, 360);
    Frame();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::TouchCount(), 1);
    Touch t = Input::GetTouch(0);
    // The engine numbers touches from 0 itself; SDL's ids 7 and 9 become 0 and 1.
    EXPECT_EQ(t.fingerId, 0);
    EXPECT_EQ(t.phase, TouchPhase::Began);
    EXPECT_NEAR(Input::MousePosition().x, 640, 0.01);

    Finger(SDL_FINGERDOWN, 9, 100, 100);  // a second finger changes nothing for button 0
    Finger(SDL_FINGERMOTION, 7, 650, 360);
    Frame();
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    ASSERT_EQ(Input::TouchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    // From 640 to 650. The positions went through fractions of the screen, hence the tolerance.
    EXPECT_NEAR(Input::GetTouch(0).deltaPosition.x, 10, 0.01);
    EXPECT_EQ(Input::GetTouch(1).fingerId, 1);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Began);

    Finger(SDL_FINGERUP, 7, 650, 360);
    Frame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Stationary);
    // Button 0 is still held in the frame where finger 7 ends, as finger 9 is down; it comes up in
    // the frame where finger 9 ends.
    EXPECT_TRUE(Input::GetMouseButton(0));
    Finger(SDL_FINGERUP, 9, 100, 100);
    Frame();
    // A touch is still counted in the frame where it ends and is gone in the next.
    EXPECT_EQ(Input::TouchCount(), 1);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    Frame();
    EXPECT_EQ(Input::TouchCount(), 0);
}

TEST_F(InputTest, MouseEventsMadeFromTouchesAreIgnored)
{
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    // SDL puts this id on mouse events it makes from touches. The finger events report the same
    // contact, so taking both would count it twice.
    e.button.which = SDL_TOUCH_MOUSEID;
    Send(e);
    Frame();
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_TRUE(Input::Pointers().empty());
}

TEST_F(InputTest, KeysGoDownStayAndComeUp)
{
    Key(SDL_KEYDOWN, SDLK_ESCAPE);
    Key(SDL_KEYDOWN, SDLK_AC_BACK);  // the phone's back key is the same key, already down
    Frame();
    EXPECT_TRUE(Input::GetKeyDown(Engine::Key::Escape));
    EXPECT_TRUE(Input::AnyKeyDown());
    Frame();
    EXPECT_FALSE(Input::GetKeyDown(Engine::Key::Escape));
    EXPECT_TRUE(Input::GetKey(Engine::Key::Escape));
    EXPECT_FALSE(Input::AnyKeyDown());
    Key(SDL_KEYUP, SDLK_ESCAPE);
    Key(SDL_KEYDOWN, SDLK_ESCAPE);  // pressed again within the same frame: seen next frame
    Frame();
    EXPECT_TRUE(Input::GetKeyUp(Engine::Key::Escape));
    Frame();
    EXPECT_TRUE(Input::GetKeyDown(Engine::Key::Escape));

    Key(SDL_KEYDOWN, SDLK_q);
    Key(SDL_KEYDOWN, SDLK_RETURN);
    Frame();
    EXPECT_TRUE(Input::GetKeyDown(Engine::Key::Q));
    EXPECT_TRUE(Input::GetKeyDown(Engine::Key::Return));
}

TEST_F(InputTest, LosingFocusLiftsWhatWasHeld)
{
    Key(SDL_KEYDOWN, SDLK_SPACE);
    MouseDown(5, 5);
    Frame();
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    Send(e);
    // No key-up or button-up was sent; the loss of focus alone has to produce the ordinary
    // releases.
    Frame();
    EXPECT_TRUE(Input::GetKeyUp(Engine::Key::Space));
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::AnyKey());
}

TEST_F(InputTest, ANewRunStartsWithNothingHeld)
{
    Key(SDL_KEYDOWN, SDLK_SPACE);
    Finger(SDL_FINGERDOWN, 1, 10, 10);
    Frame();
    Key(SDL_KEYUP, SDLK_SPACE);  // still queued when the run ends
    World::Shutdown();
    // A queued key-up that outlived the shutdown would show here as GetKeyUp, and a held key or
    // finger as still down.
    Frame();
    EXPECT_FALSE(Input::GetKey(Engine::Key::Space));
    EXPECT_FALSE(Input::GetKeyUp(Engine::Key::Space));
    EXPECT_EQ(Input::TouchCount(), 0);
    EXPECT_TRUE(Input::Pointers().empty());
}
