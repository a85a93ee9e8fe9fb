// Message queues: quit, dispatch, the close box and the system menu,
// keyboard translation, paint after exposure and the simulated user.
#include <thread>

#include "platform/detail/objects.h"
#include "tests/platform/window/window_fixture.h"

namespace velmor::win::testing {
namespace {

using WinQueueTest = WinLayerTest;

// Quit waits its turn: the button press posted before it comes out first with result 1, and only
// then does the call return 0, with the exit code 7 in wParam.
TEST_F(WinQueueTest, GetMessageReturnsZeroOnQuitAfterTheMessagesBeforeIt) {
  HWND hwnd = make_window(40, 40);
  PostMessageA(hwnd, WM_LBUTTONDOWN, 0, MAKELPARAM(1, 2));
  PostQuitMessage(7);
  MSG msg;
  ASSERT_EQ(GetMessageA(&msg, nullptr, 0, 0), 1);
  EXPECT_EQ(msg.message, WM_LBUTTONDOWN);
  DispatchMessageA(&msg);
  ASSERT_EQ(GetMessageA(&msg, nullptr, 0, 0), 0);
  EXPECT_EQ(msg.message, WM_QUIT);
  EXPECT_EQ(msg.wParam, 7u);
  // The fixture's procedure logs what it receives, so a count of 0 shows that quit stays in the
  // message loop and never reaches a window.
  EXPECT_EQ(count_of(WM_QUIT), 0);
  // Dispatching the quit message by hand reaches no procedure either.
  EXPECT_EQ(DispatchMessageA(&msg), 0);
  EXPECT_EQ(count_of(WM_QUIT), 0);
}

TEST_F(WinQueueTest, PeekMessageRemovesOnlyWhenAsked) {
  PostMessageA(nullptr, WM_CHAR, 'x', 0);  // a message of the thread itself
  MSG msg;
  // Looking without removing leaves the message queued, so the next call finds it again; the one
  // after that finds the queue empty.
  EXPECT_TRUE(PeekMessageA(&msg, nullptr, 0, 0, PM_NOREMOVE));
  EXPECT_TRUE(PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE));
  EXPECT_EQ(msg.message, WM_CHAR);
  EXPECT_EQ(msg.hwnd, nullptr);
  EXPECT_FALSE(PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE));
}

// The result holds two sets of flags: the high word tells which kinds are queued now, the low word
// which kinds arrived since the last call. Reading the status therefore changes the next answer,
// which is why one result is kept in a variable and checked twice.
TEST_F(WinQueueTest, QueueStatusReportsTheKindsQueued) {
  HWND hwnd = make_window(40, 40);
  EXPECT_EQ(GetQueueStatus(QS_ALLINPUT) >> 16, 0u);
  desktop::inject_mouse(hwnd, WM_RBUTTONUP, 3, 4);
  desktop::inject_key(hwnd, VK_ESCAPE);
  DWORD status = GetQueueStatus(QS_ALLINPUT);
  EXPECT_EQ(status >> 16, QS_MOUSEBUTTON | QS_KEY);
  EXPECT_EQ(status & 0xFFFF, QS_MOUSEBUTTON | QS_KEY);
  EXPECT_EQ(GetQueueStatus(QS_ALLINPUT) & 0xFFFF, 0u);  // nothing new since
  // The mask limits the answer: the mouse button message is still queued but is not reported here.
  EXPECT_EQ(GetQueueStatus(QS_KEY) >> 16, QS_KEY);
}

using WinDispatchTest = WinLayerTest;

TEST_F(WinDispatchTest, DispatchRunsTheProcedureOnTheCallingThread) {
  HWND hwnd = make_window(40, 40);
  PostMessageA(hwnd, WM_MOUSEMOVE, 0, MAKELPARAM(5, 6));
  MSG msg;
  ASSERT_EQ(GetMessageA(&msg, nullptr, 0, 0), 1);
  // Creating the window has already logged WM_CREATE; clearing the log makes the count of 1 below
  // mean the dispatch alone.
  received().clear();
  DispatchMessageA(&msg);
  ASSERT_EQ(received().size(), 1u);
  EXPECT_EQ(received()[0].message, WM_MOUSEMOVE);
  EXPECT_EQ(received()[0].thread, GetCurrentThreadId());
  EXPECT_EQ(GET_X_LPARAM(received()[0].lparam), 5);
  EXPECT_EQ(GET_Y_LPARAM(received()[0].lparam), 6);
}

TEST_F(WinDispatchTest, MessagesGoToTheQueueOfTheThreadThatMadeTheWindow) {
  HWND hwnd = make_window(40, 40);
  // Starts as true, so the check after the join passes only if the other thread really looked and
  // found nothing.
  bool other_saw_it = true;
  std::thread other([&] {
    PostMessageA(hwnd, WM_LBUTTONUP, 0, 0);
    MSG msg;
    other_saw_it = PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE);
    EXPECT_FALSE(DestroyWindow(hwnd));  // not its window
  });
  // The join orders the two threads: afterwards the post has happened and the flag can be read
  // without a lock.
  other.join();
  EXPECT_FALSE(other_saw_it);
  MSG msg;
  ASSERT_TRUE(PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE));
  EXPECT_EQ(msg.message, WM_LBUTTONUP);
  EXPECT_EQ(msg.hwnd, hwnd);
}

// The queue holds a key for a, a button for b and a quit. Each call below picks by its filter, not
// by arrival, so b's message comes out although a's was posted earlier.
TEST_F(WinDispatchTest, FiltersSelectByWindowAndRange) {
  HWND a = make_window(40, 40);
  HWND b = make_window(40, 40);
  PostMessageA(a, WM_KEYDOWN, VK_LEFT, 0);
  PostMessageA(b, WM_RBUTTONUP, 0, 0);
  PostQuitMessage(0);
  MSG msg;
  ASSERT_TRUE(PeekMessageA(&msg, b, 0, 0, PM_REMOVE));
  EXPECT_EQ(msg.hwnd, b);
  // The only message left for a is a key press, which lies outside this range of mouse messages,
  // so nothing is found.
  ASSERT_TRUE(PeekMessageA(&msg, a, WM_MOUSEMOVE, WM_MBUTTONUP, PM_NOREMOVE) == FALSE);
  // A window filter never takes the quit message; no filter does.
  ASSERT_TRUE(PeekMessageA(&msg, a, 0, 0, PM_REMOVE));
  EXPECT_EQ(msg.message, WM_KEYDOWN);
  EXPECT_FALSE(PeekMessageA(&msg, a, 0, 0, PM_REMOVE));
  // The range names only WM_KEYDOWN, yet quit comes out: a range does not hold quit back, only a
  // window filter does.
  ASSERT_TRUE(PeekMessageA(&msg, nullptr, WM_KEYDOWN, WM_KEYDOWN, PM_REMOVE));
  EXPECT_EQ(msg.message, WM_QUIT);
}

using WinCloseBoxTest = WinLayerTest;

TEST_F(WinCloseBoxTest, GreyedCloseIgnoresTheCloseBoxAndEnabledCloseSendsClose) {
  HWND hwnd = make_window(40, 40);
  HMENU menu = GetSystemMenu(hwnd, FALSE);
  ASSERT_NE(menu, nullptr);
  EXPECT_TRUE(desktop::close_enabled(hwnd));
  // The return value is the state before the change, so this call reports enabled and the later
  // one that undoes it reports greyed.
  EXPECT_EQ(EnableMenuItem(menu, SC_CLOSE, MF_BYCOMMAND | MF_GRAYED), static_cast<BOOL>(MF_ENABLED));
  EXPECT_FALSE(desktop::close_enabled(hwnd));
  desktop::inject_close_box(hwnd);
  MSG msg;
  // With Close greyed, a click on the close box queues nothing at all, rather than a message the
  // program would have to ignore.
  EXPECT_FALSE(PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE));

  EXPECT_EQ(EnableMenuItem(menu, SC_CLOSE, MF_ENABLED), static_cast<BOOL>(MF_GRAYED));
  EXPECT_TRUE(desktop::close_enabled(hwnd));
  desktop::inject_close_box(hwnd);
  ASSERT_TRUE(PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE));
  EXPECT_EQ(msg.message, WM_CLOSE);
  // The default handling of close destroys the window.
  DispatchMessageA(&msg);
  EXPECT_EQ(count_of(WM_DESTROY), 1);
  EXPECT_FALSE(IsWindow(hwnd));
}

TEST_F(WinCloseBoxTest, RevertingTheSystemMenuEnablesCloseAgain) {
  HWND hwnd = make_window(40, 40);
  EnableMenuItem(GetSystemMenu(hwnd, FALSE), SC_CLOSE, MF_GRAYED);
  // Passing TRUE resets the menu and returns null, so the handle has to be fetched again with
  // FALSE before the next change.
  EXPECT_EQ(GetSystemMenu(hwnd, TRUE), nullptr);
  EXPECT_TRUE(desktop::close_enabled(hwnd));
  // An unknown item gives -1, which differs from both earlier states and so cannot be mistaken for
  // one.
  EXPECT_EQ(EnableMenuItem(GetSystemMenu(hwnd, FALSE), 0xF020, MF_GRAYED), -1);  // no such item
}

using WinInputTest = WinLayerTest;

TEST_F(WinInputTest, MouseMessagesCarryClientCoordinates) {
  HWND hwnd = make_window(40, 40);
  struct Case {
    UINT message;
    int x, y;
  };
  // The first two points are the opposite corners of the 40 x 40 client area: 0,0 and 39,39.
  const Case cases[] = {{WM_LBUTTONDOWN, 0, 0},  {WM_LBUTTONUP, 39, 39}, {WM_RBUTTONDOWN, 7, 9},
                        {WM_RBUTTONUP, 12, 30},  {WM_MBUTTONDOWN, 1, 2}, {WM_MBUTTONUP, 3, 4},
                        {WM_MOUSEMOVE, 20, 21}};
  // The seven messages are injected before one is read, so the second loop also checks that they
  // keep their order and that none is merged or lost.
  for (const Case& c : cases) desktop::inject_mouse(hwnd, c.message, c.x, c.y);
  for (const Case& c : cases) {
    MSG msg;
    ASSERT_TRUE(PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(msg.message, c.message);
    EXPECT_EQ(GET_X_LPARAM(msg.lParam), c.x);
    EXPECT_EQ(GET_Y_LPARAM(msg.lParam), c.y);
  }
}

TEST_F(WinInputTest, TranslateMakesCharactersOfCharacterKeysOnly) {
  HWND hwnd = make_window(40, 40);
  struct Case {
    int key;
    int character;  // 0: no WM_CHAR
  };
  // Letter keys are named by their capital, yet the character expected is the small letter. Return
  // and Escape count as character keys, with codes 13 and 27; the arrows do not.
  const Case cases[] = {{'A', 'a'}, {'7', '7'}, {VK_RETURN, 13}, {VK_ESCAPE, 27},
                        {VK_LEFT, 0}, {VK_UP, 0}, {VK_RIGHT, 0}, {VK_DOWN, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    desktop::inject_key(hwnd, c.key);
    MSG msg;
    ASSERT_TRUE(PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(msg.message, WM_KEYDOWN);
    EXPECT_EQ(msg.wParam, static_cast<WPARAM>(c.key));
    EXPECT_EQ(TranslateMessage(&msg), c.character ? TRUE : FALSE);
    if (c.character) {
      // TranslateMessage leaves the key message as it is and queues a separate WM_CHAR, which this
      // second call fetches into the same msg.
      ASSERT_TRUE(PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE));
      EXPECT_EQ(msg.message, WM_CHAR);
      EXPECT_EQ(msg.wParam, static_cast<WPARAM>(c.character));
    }
    // Proves that an arrow key produced no character, and that the next case starts with an empty
    // queue.
    EXPECT_FALSE(PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE));
  }
}

using WinPaintTest = WinLayerTest;

TEST_F(WinPaintTest, ExposureErasesToTheBackgroundAndPaintsUntilValidated) {
  HWND hwnd = make_window(20, 10);
  detail::SurfacePtr surface = detail::window_surface(hwnd);
  // A colour that is neither the background nor black, so erased pixels can be told from untouched
  // ones.
  std::fill(surface->pixels.begin(), surface->pixels.end(), 0x123456u);
  desktop::inject_expose(hwnd, RECT{2, 3, 6, 5});
  for (int y = 0; y < 10; ++y)
    for (int x = 0; x < 20; ++x) {
      // Right and bottom are exclusive: the rectangle 2,3,6,5 covers columns 2 to 5 and rows 3 to
      // 4, 8 pixels in all.
      bool exposed = x >= 2 && x < 6 && y >= 3 && y < 5;
      ASSERT_EQ(surface->at(x, y), exposed ? 0xFFFFFFu : 0x123456u) << x << "," << y;
    }
  MSG msg;
  ASSERT_TRUE(PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE));
  EXPECT_EQ(msg.message, WM_PAINT);
  // The paint message stays until BeginPaint validates the window.
  ASSERT_TRUE(PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE));
  EXPECT_EQ(msg.message, WM_PAINT);
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(hwnd, &ps);
  EXPECT_NE(dc, nullptr);
  // The area to paint is the exposed rectangle itself, not the whole client area.
  EXPECT_EQ(ps.rcPaint.left, 2);
  EXPECT_EQ(ps.rcPaint.top, 3);
  EXPECT_EQ(ps.rcPaint.right, 6);
  EXPECT_EQ(ps.rcPaint.bottom, 5);
  EXPECT_TRUE(EndPaint(hwnd, &ps));
  EXPECT_FALSE(PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE));
}

TEST_F(WinPaintTest, ShowingAWindowMakesItPaintWithoutErasingWhatWasDrawn) {
  HWND hwnd = make_window(8, 8);
  detail::window_surface(hwnd)->at(4, 4) = 0xFF0000u;
  // The result tells whether the window was visible before the call: not the first time, but
  // visible the second.
  EXPECT_FALSE(ShowWindow(hwnd, SW_SHOWNORMAL));
  EXPECT_TRUE(ShowWindow(hwnd, SW_SHOWNORMAL));
  MSG msg;
  ASSERT_TRUE(PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE));
  EXPECT_EQ(msg.message, WM_PAINT);
  DispatchMessageA(&msg);  // the default procedure validates
  EXPECT_FALSE(PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE));
  // The pixel was drawn before the window was shown. Programs may draw first and show later, so
  // showing asks for a paint but must leave the surface alone.
  EXPECT_EQ(detail::window_surface(hwnd)->at(4, 4), 0xFF0000u);
}

using WinSimulatedUserTest = WinLayerTest;

TEST_F(WinSimulatedUserTest, BlockingWaitEndsWithRightButtonUpAtTheCentre) {
  HWND hwnd = make_window(799, 599);
  MSG msg;
  // Nothing is queued, so this call would block for ever with nobody at the desktop; the simulated
  // user supplies the right click that ends it.
  ASSERT_EQ(GetMessageA(&msg, nullptr, 0, 0), 1);
  EXPECT_EQ(msg.hwnd, hwnd);
  EXPECT_EQ(msg.message, WM_RBUTTONUP);
  // The centre is found by whole division: 799 / 2 = 399 and 599 / 2 = 299.
  EXPECT_EQ(GET_X_LPARAM(msg.lParam), 399);
  EXPECT_EQ(GET_Y_LPARAM(msg.lParam), 299);
}

TEST_F(WinSimulatedUserTest, WithNoWindowLeftTheWaitEndsAsIfQuitCame) {
  HWND hwnd = make_window(40, 40);
  DestroyWindow(hwnd);
  MSG msg;
  // There is no window to click on, so the wait reports quit although nobody posted one.
  EXPECT_EQ(GetMessageA(&msg, nullptr, 0, 0), 0);
  EXPECT_EQ(msg.message, WM_QUIT);
}

TEST_F(WinSimulatedUserTest, AProgramIgnoringTheUserStillNeverWaitsForEver) {
  // The window ignores right clicks and has Close greyed: the simulated user
  // gives up and the wait ends as if quit came.
  HWND hwnd = make_window(40, 40);
  EnableMenuItem(GetSystemMenu(hwnd, FALSE), SC_CLOSE, MF_GRAYED);
  MSG msg;
  int delivered = 0;
  while (GetMessageA(&msg, nullptr, 0, 0) == 1) {
    ++delivered;
    DispatchMessageA(&msg);
    // Stops the test after a few rounds if the wait keeps producing messages, instead of looping
    // without end.
    ASSERT_LT(delivered, 10);
  }
  // One right click is tried; it changes nothing, and the next wait returns 0 with the window
  // still open.
  EXPECT_EQ(delivered, 1);
  EXPECT_TRUE(IsWindow(hwnd));
}

TEST_F(WinSimulatedUserTest, TheFinishWaitOfAWindowThatClosesOnRightClickEnds) {
  // The usual loop: the right button destroys the window, destroy posts quit.
  static HWND target = nullptr;
  WNDCLASSA wc{};
  // A lambda converts to a window procedure only if it captures nothing, so the window is reached
  // through the static variable.
  wc.lpfnWndProc = [](HWND hwnd, UINT message, WPARAM w, LPARAM l) -> LRESULT {
    if (message == WM_RBUTTONUP) DestroyWindow(hwnd);
    if (message == WM_DESTROY && hwnd == target) PostQuitMessage(0);
    return DefWindowProcA(hwnd, message, w, l);
  };
  wc.lpszClassName = "closer";
  ASSERT_NE(RegisterClassA(&wc), 0);
  target = CreateWindowExA(0, "closer", "c", 0, 0, 0, 200, 200, nullptr, nullptr, nullptr, nullptr);
  MSG msg;
  int rounds = 0;
  while (GetMessageA(&msg, nullptr, 0, 0) > 0 && rounds++ < 10) {
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
  }
  EXPECT_EQ(msg.message, WM_QUIT);
  // The right click is the one message delivered. Quit makes GetMessageA return 0, which ends the
  // condition before rounds is raised again.
  EXPECT_EQ(rounds, 1);
  EXPECT_FALSE(IsWindow(target));
}

TEST_F(WinSimulatedUserTest, EachWaitThatEndsWithQuitGetsItsOwnRightClick) {
  // A window that stays open and answers the right button with quit, waited
  // on twice: both waits end the same way.
  WNDCLASSA wc{};
  wc.lpfnWndProc = [](HWND hwnd, UINT message, WPARAM w, LPARAM l) -> LRESULT {
    if (message == WM_RBUTTONUP) PostQuitMessage(0);
    return DefWindowProcA(hwnd, message, w, l);
  };
  wc.lpszClassName = "keeper";
  ASSERT_NE(RegisterClassA(&wc), 0);
  HWND hwnd = CreateWindowExA(0, "keeper", "k", 0, 0, 0, 200, 200, nullptr, nullptr, nullptr, nullptr);
  for (int wait = 0; wait < 2; ++wait) {
    SCOPED_TRACE(wait);
    MSG msg;
    ASSERT_EQ(GetMessageA(&msg, nullptr, 0, 0), 1);
    EXPECT_EQ(msg.message, WM_RBUTTONUP);
    DispatchMessageA(&msg);
    // Fetches the quit that the procedure posted during the dispatch above. The queue is then
    // empty again, so the second round needs a new click from the simulated user.
    EXPECT_EQ(GetMessageA(&msg, nullptr, 0, 0), 0);
    EXPECT_TRUE(IsWindow(hwnd));
  }
}

}  // namespace
}  // namespace velmor::win::testing
