// The clock, timers and scripts; the clipboard; process and platform facts;
// cursors; the command-line text of the program entry.
#include <atomic>
#include <string>
#include <thread>

#include "host/system/clipboard.h"
#include "host/system/clock.h"
#include "host/system/system.h"
#include "host/tests/window_fixture.h"
#include "tests/support/row_names.h"

namespace Qv_Host_Testing {
namespace {

using quarvel_tests::PrintTo;

// The callback writes this while the test reads it. In the real-clock test the two are on
// different threads, so both members are atomic.
struct Fired {
  std::atomic<int> count{0};
  std::atomic<std::uint32_t> last_id{0};
};

// The data pointer must name a Fired that outlives the timer; it is dereferenced without a null
// check.
void count_firing(std::uint32_t id, void* data) {
  Fired& fired = *static_cast<Fired*>(data);
  fired.last_id = id;
  ++fired.count;
  // The wake is posted last, so a test that waits for it finds the count and the id already
  // stored.
  Qv_Host_Post_Wake(Qv_Host_Message_Thread());
}

TEST_F(Window_Test, VirtualClockMovesOnlyWhenTold) {
  // Reading the clock twice gives 1000 both times, because the default configuration adds nothing
  // per read. Only the sleep below moves it, by exactly 25.
  EXPECT_EQ(Qv_Host_Clock(), 1000u);
  EXPECT_EQ(Qv_Host_Clock(), 1000u);
  Qv_Host_Sleep(25);
  EXPECT_EQ(Qv_Host_Clock(), 1025u);

  // Actions and timers run in time order as the clock passes them; actions
  // due together run in the order they were added.
  std::vector<std::string> order;
  Fired fired;
  Qv_Host_Test::At(1100, [&] { order.push_back("b"); });
  Qv_Host_Test::At(1050, [&] { order.push_back("a " + std::to_string(Qv_Host_Clock())); });
  Qv_Host_Test::At(1100, [&] { order.push_back("c"); });
  const std::uint32_t timer = Qv_Host_Start_One_Shot(50, &count_firing, &fired);  // due 1075
  // This one would be due at 1035, inside the advance below, so the final count of 1 shows that
  // cancelling removed it.
  const std::uint32_t cancelled = Qv_Host_Start_One_Shot(10, &count_firing, &fired);
  Qv_Host_Cancel_One_Shot(cancelled);
  // The clock goes from 1025 to 1125 and passes 1050, 1075 and 1100 on the way. It stands at each
  // due time while that entry runs, which is why the first action records 1050 and not 1125.
  Qv_Host_Test::Advance_Clock(100);
  EXPECT_EQ(order, (std::vector<std::string>{"a 1050", "b", "c"}));
  EXPECT_EQ(fired.count, 1);
  EXPECT_EQ(fired.last_id, timer);
  EXPECT_NE(timer, cancelled);
  EXPECT_EQ(Qv_Host_Clock(), 1125u);
  Qv_Host_Cancel_One_Shot(timer);  // already fired: ignored

  // An action due in the past runs at the next look at the queue.
  Qv_Host_Test::At(5, [&] { order.push_back("late"); });
  // The clock is at 1125, long past 5. The peek is made only for its side effect of running due
  // actions; its answer does not matter.
  Qv_Host_Message message;
  Qv_Host_Peek(message, 0, false);
  EXPECT_EQ(order.back(), "late");
}

TEST_F(Window_Test, VirtualClockWrapsAround) {
  Qv_Host_Test::Config config;
  // This start is 16 ms before the 32-bit wrap, and 0x10 is 16 ms after it. A plain comparison
  // would take 0x10 for a time long past and run the action at once.
  config.clock_start = 0xFFFFFFF0u;
  Start(config);
  bool ran = false;
  Qv_Host_Test::At(0x10, [&] { ran = true; });  // 32 ms ahead, past the wrap
  Qv_Host_Test::Advance_Clock(31);
  EXPECT_FALSE(ran);
  // 0xFFFFFFF0 plus 31 wraps to 0x0F, one millisecond short of the due time.
  EXPECT_EQ(Qv_Host_Clock(), 0x0Fu);
  Qv_Host_Test::Advance_Clock(1);
  EXPECT_TRUE(ran);
}

TEST_F(Window_Test, ClockStepPerReadLetsASpinningLoopReachItsDeadline) {
  Qv_Host_Test::Config config;
  config.clock_step_per_read = 5;
  Start(config);
  Qv_Host_Test::Fail_Next(Qv_Host_Test::Fault::Timer_Start);
  // The failed start answers 0 and its callback never runs, so a null data pointer does no harm
  // here.
  EXPECT_EQ(Qv_Host_Start_One_Shot(10, &count_firing, nullptr), 0u);
  const std::uint32_t deadline = Qv_Host_Clock() + 100;
  // If the deadline read gives t, the loop reads t + 5, t + 10 and so on. The reads up to t + 95
  // make 19 turns, and the next one, t + 100, ends the loop. The signed difference keeps the test
  // right across a wrap.
  int turns = 0;
  while (static_cast<std::int32_t>(Qv_Host_Clock() - deadline) < 0) ++turns;
  EXPECT_EQ(turns, 19);
}

TEST(Real_Clock, TimersFireOnTheirOwnThreadAndCancelWaits) {
  Qv_Host_Test::Config config;
  // With the real clock, time passes by itself, so this test waits for the timer instead of
  // advancing. It resets the host directly, since it needs none of the fixture's window classes.
  config.virtual_clock = false;
  Qv_Host_Test::Reset(config);
  const std::uint32_t before = Qv_Host_Clock();
  Fired fired;
  ASSERT_NE(Qv_Host_Start_One_Shot(5, &count_firing, &fired), 0u);
  Qv_Host_Message message;
  while (!Qv_Host_Peek(message, 0, true)) Qv_Host_Wait_Message();
  EXPECT_EQ(message.kind, Kind::Wake);
  EXPECT_EQ(fired.count, 1);
  // Unsigned subtraction gives the true elapsed time even if the clock wraps between the two
  // reads.
  EXPECT_GE(Qv_Host_Clock() - before, 5u);

  // A timer cancelled before it is due never fires, and one left pending
  // when the host is reset is stopped with it.
  const std::uint32_t cancelled = Qv_Host_Start_One_Shot(10000, &count_firing, &fired);
  Qv_Host_Cancel_One_Shot(cancelled);
  Qv_Host_Start_One_Shot(10000, &count_firing, &fired);
  // The pending timer holds a pointer to the local Fired, so the reset has to stop it before this
  // function returns.
  Qv_Host_Test::Reset();
  EXPECT_EQ(fired.count, 1);
}

TEST_F(Window_Test, ClipboardHoldsOneTextBlockForTheProcess) {
  const Qv_Host_Window window = Shown_Window();
  EXPECT_EQ(Qv_Host_Clipboard_Text(), nullptr);  // not open
  ASSERT_TRUE(Qv_Host_Clipboard_Open(window));
  EXPECT_FALSE(Qv_Host_Clipboard_Open(window + 1));  // held by another window
  EXPECT_EQ(Qv_Host_Clipboard_Text(), nullptr);      // no text yet
  Qv_Host_Clipboard_Put_Text({'h', 'i'});
  ASSERT_NE(Qv_Host_Clipboard_Text(), nullptr);
  // The text was put without a terminator and comes back with one added, three characters in all.
  EXPECT_EQ(*Qv_Host_Clipboard_Text(), (std::vector<char>{'h', 'i', '\0'}));
  Qv_Host_Clipboard_Close();
  EXPECT_EQ(Qv_Host_Test::Clipboard(), "hi");

  Qv_Host_Test::Set_Clipboard("from elsewhere");
  // Window 0 can open the clipboard too, so an owner window is not required.
  ASSERT_TRUE(Qv_Host_Clipboard_Open(0));
  EXPECT_EQ(std::string(Qv_Host_Clipboard_Text()->data()), "from elsewhere");
  // The death test runs its statement in a child process, so here the clipboard stays open and
  // keeps its text for the next lines.
  EXPECT_DEATH(Qv_Host_Test::Set_Clipboard("x"), "the clipboard is open");
  Qv_Host_Clipboard_Empty();
  EXPECT_EQ(Qv_Host_Clipboard_Text(), nullptr);
  Qv_Host_Clipboard_Close();
  Qv_Host_Clipboard_Put_Text({'x', '\0'});  // closed: ignored
  EXPECT_EQ(Qv_Host_Test::Clipboard(), "");

  // The fault is used up by one open; the second call with the same window succeeds.
  Qv_Host_Test::Fail_Next(Qv_Host_Test::Fault::Clipboard_Open);
  EXPECT_FALSE(Qv_Host_Clipboard_Open(window));
  EXPECT_TRUE(Qv_Host_Clipboard_Open(window));
  Qv_Host_Clipboard_Close();
}

struct Command_Line_Case {
  const char* name;
  std::vector<const char*> arguments;  // after the program name
  const char* text;
};

class Command_Line_Text : public ::testing::TestWithParam<Command_Line_Case> {};

TEST_P(Command_Line_Text, QuotesArgumentsThatWouldNotStayOneWord) {
  // The program name goes first, as in a real argument vector, and the expected texts show that it
  // is left out of the result.
  std::vector<const char*> argv{"/bin/program"};
  argv.insert(argv.end(), GetParam().arguments.begin(), GetParam().arguments.end());
  EXPECT_EQ(Qv_Host_Command_Line_Text(static_cast<int>(argv.size()), argv.data()), GetParam().text);
}

// Quotes are added for a blank, a tab or an empty argument. Within quotes an inner quote is
// escaped, and a trailing backslash is doubled so that it cannot escape the closing quote. Outside
// quotes a backslash stays single, as in the path row.
INSTANTIATE_TEST_SUITE_P(
    Cases, Command_Line_Text,
    ::testing::Values(Command_Line_Case{"none", {}, ""},
                      Command_Line_Case{"plain_words", {"a", "bc"}, "a bc"},
                      Command_Line_Case{"blank", {"two words", "x"}, "\"two words\" x"},
                      Command_Line_Case{"tab", {"a\tb"}, "\"a\tb\""},
                      Command_Line_Case{"empty", {"", "x"}, "\"\" x"},
                      Command_Line_Case{"quote", {"say \"hi\""}, "\"say \\\"hi\\\"\""},
                      Command_Line_Case{"backslash_before_closing_quote", {"dir\\ x\\"}, "\"dir\\\\ x\\\\\""},
                      Command_Line_Case{"plain_backslash", {"c:\\path"}, "c:\\path"}),
    quarvel_tests::Row_Name());

TEST_F(Window_Test, ProcessAndPlatformFacts) {
  ::setenv("QUARVEL_HOST_TEST_VARIABLE", "value", 1);
  EXPECT_STREQ(Qv_Host_Environment("QUARVEL_HOST_TEST_VARIABLE"), "value");
  ::unsetenv("QUARVEL_HOST_TEST_VARIABLE");
  EXPECT_EQ(Qv_Host_Environment("QUARVEL_HOST_TEST_VARIABLE"), nullptr);

  const std::string path = Qv_Host_Program_Path();
  // This must match the name of the test executable, so renaming that target means changing this
  // line.
  EXPECT_EQ(path.substr(path.rfind('/') + 1), "quarvel_host_tests");

  const std::uint32_t word = Qv_Host_Version_Word();
  EXPECT_EQ(word & 0x80000000u, 0u);  // NT class
  EXPECT_EQ(static_cast<int>(word & 0xFF), Qv_Host_Platform_Facts().major);
  EXPECT_TRUE(Qv_Host_Platform_Facts().nt_class);

  Qv_Host_Beep();
  Qv_Host_Beep();
  EXPECT_EQ(Qv_Host_Test::Beeps(), 2);
  EXPECT_NE(Qv_Host_Current_Thread(), 0u);
}

TEST_F(Window_Test, CursorsShowAndOutliveTheirUse) {
  const Qv_Host_Cursor* arrow = Qv_Host_Cursor_Of(Qv_Host_Standard_Cursor::Arrow);
  const Qv_Host_Cursor* wait = Qv_Host_Cursor_Of(Qv_Host_Standard_Cursor::Wait);
  EXPECT_NE(arrow, wait);
  EXPECT_EQ(Qv_Host_Test::Cursor_Shown(), arrow);
  // Showing a cursor answers the one shown before, which lets a caller put it back later.
  EXPECT_EQ(Qv_Host_Show_Cursor(wait), arrow);
  EXPECT_EQ(Qv_Host_Shown_Cursor(), wait);

  // A 16 by 2 cursor at one bit per pixel takes 2 bytes per row, so each plane needs 4 bytes; a
  // length of 3 is refused.
  const std::uint8_t planes[4] = {0x0F, 0xF0, 0x00, 0xFF};
  EXPECT_EQ(Qv_Host_Make_Cursor({0, 0}, {16, 2}, planes, planes, 3), nullptr);  // planes too short
  // The planes are long enough here; the zero width alone causes the refusal.
  EXPECT_EQ(Qv_Host_Make_Cursor({0, 0}, {0, 2}, planes, planes, 4), nullptr);
  std::unique_ptr<Qv_Host_Cursor> made = Qv_Host_Make_Cursor({3, 1}, {16, 2}, planes, planes, 4);
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->Hot_Spot(), (Qv_Host_Point{3, 1}));
  EXPECT_EQ(made->And_Plane(), (std::vector<std::uint8_t>{0x0F, 0xF0, 0x00, 0xFF}));
  Qv_Host_Show_Cursor(made.get());
  made.reset();  // the shown cursor goes: the arrow shows instead
  EXPECT_EQ(Qv_Host_Shown_Cursor(), arrow);
}

}  // namespace
}  // namespace Qv_Host_Testing
