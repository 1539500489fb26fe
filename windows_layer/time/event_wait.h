// The one place where the toolkit blocks: waiting for the next window
// message or the next timer deadline, then dispatching messages up to and
// including one input message, with the window notifications delivered
// before and after.
#pragma once

#include <cstdint>


struct Qv_Host_Message;
class Qv_Time;

// The thread that runs the message loop, recorded at start-up.
extern const std::uint64_t Qv_Message_Thread_Id;

// Key-downs, characters (with their system variants) and the mouse
// messages: each turn of the main loop handles at most one of them.
bool Qv_Is_Input_Message(const Qv_Host_Message& message);

// Delivers the queued notifications; when none were delivered and no
// message is waiting, sleeps until a message arrives or the deadline (a
// time holding 0: none) is reached, or, with the deadline already passed,
// takes in what the window system has queued without sleeping (so that a
// program always behind its timers still reads its input); then dispatches waiting messages up to
// and including the first input message, and those after it up to the next
// input message, which stays queued; then delivers the notifications again.
// Returns at once, without that last delivery, when the deadline passes
// during dispatching or the quit message is next (the quit message stays
// queued and the main loop's running flag is cleared).
void Qv_Wait_And_Process_Events(const Qv_Time& deadline);
// The same without sleeping and without a deadline, for the messages
// already taken in.
void Qv_Process_Pending_Events();
// Sleeps until a message arrives or the milliseconds have passed; returns
// at once when the wake-up timer cannot be started.
void Qv_Timed_Wait(std::uint32_t milliseconds);
// Posts the wake-up message to the message thread, so that a wait in
// progress returns. The main loop's stop uses it: a stop made while the wait
// itself delivers a message (a close request from the window system, which
// comes without any queued input) would otherwise leave the loop waiting
// for a message that may never come.
void Qv_Wake_Message_Thread();
// The wake-up timer's callback (on the timer's thread): posts the wake-up
// message to the message thread and forgets the timer.
void Qv_Wake_Timer_Callback(std::uint32_t timer_id, void* unused);
