// A small program on the host window system alone: it opens two windows,
// draws every primitive into them when they are painted, injects a double
// click and typed text, prints each message its window procedure receives,
// and saves the desktop as a PNG (the path given as its argument, or
// host_demo.png), and closes the windows.
#include <cstdio>
#include <string>

#include "host/fonts/font.h"
#include "host/messages/messages.h"
#include "host/painting/painting.h"
#include "host/testing/host_test.h"
#include "host/windows/windows.h"

namespace {

// The switch has no default case, so a kind it does not list falls out of it and prints as "?".
const char* kind_name(Qv_Host_Message_Kind kind) {
  switch (kind) {
    case Qv_Host_Message_Kind::None: return "None";
    case Qv_Host_Message_Kind::Created: return "Created";
    case Qv_Host_Message_Kind::Destroyed: return "Destroyed";
    case Qv_Host_Message_Kind::Moved: return "Moved";
    case Qv_Host_Message_Kind::Sized: return "Sized";
    case Qv_Host_Message_Kind::Paint: return "Paint";
    case Qv_Host_Message_Kind::Close: return "Close";
    case Qv_Host_Message_Kind::Quit: return "Quit";
    case Qv_Host_Message_Kind::Erase_Background: return "Erase_Background";
    case Qv_Host_Message_Kind::Shown: return "Shown";
    case Qv_Host_Message_Kind::Set_Cursor: return "Set_Cursor";
    case Qv_Host_Message_Kind::Size_Limits: return "Size_Limits";
    case Qv_Host_Message_Kind::Key_Down: return "Key_Down";
    case Qv_Host_Message_Kind::Key_Up: return "Key_Up";
    case Qv_Host_Message_Kind::Character: return "Character";
    case Qv_Host_Message_Kind::System_Command: return "System_Command";
    case Qv_Host_Message_Kind::Pointer_Moved: return "Pointer_Moved";
    case Qv_Host_Message_Kind::Button_Down: return "Button_Down";
    case Qv_Host_Message_Kind::Button_Up: return "Button_Up";
    case Qv_Host_Message_Kind::Button_Double: return "Button_Double";
    case Qv_Host_Message_Kind::Wake: return "Wake";
  }
  return "?";
}

// The fields of a message that matter for its kind.
std::string details(const Qv_Host_Message& message) {
  // The buffer starts empty, so a kind that reaches the default case adds nothing to its line.
  // snprintf cuts longer text to 95 characters and a terminator, and the return copies it into a
  // string before the array goes away.
  char text[96] = "";
  switch (message.kind) {
    case Qv_Host_Message_Kind::Moved:
      std::snprintf(text, sizeof text, " client origin (%d, %d)", message.x, message.y);
      break;
    case Qv_Host_Message_Kind::Sized:
      std::snprintf(text, sizeof text, " type %d, %d x %d", message.size_type, message.width, message.height);
      break;
    case Qv_Host_Message_Kind::Shown: std::snprintf(text, sizeof text, " %s", message.shown ? "shown" : "hidden"); break;
    case Qv_Host_Message_Kind::Pointer_Moved:
    case Qv_Host_Message_Kind::Button_Down:
    case Qv_Host_Message_Kind::Button_Up:
    case Qv_Host_Message_Kind::Button_Double:
      std::snprintf(text, sizeof text, " at (%d, %d)", message.x, message.y);
      break;
    case Qv_Host_Message_Kind::Key_Down:
    case Qv_Host_Message_Kind::Key_Up: std::snprintf(text, sizeof text, " key %d", message.key); break;
    case Qv_Host_Message_Kind::Character:
      // Codes below 32 are control characters and would disturb the output, so '?' stands in for
      // them while the number stays exact: code 8 prints as '?' (8).
      std::snprintf(text, sizeof text, " '%c' (%d)", message.character >= 32 ? message.character : '?',
                    message.character);
      break;
    case Qv_Host_Message_Kind::System_Command: std::snprintf(text, sizeof text, " 0x%X", message.command); break;
    default: break;
  }
  return text;
}

// When no solid brush can be made, for instance because a brush failure was injected, drawing goes
// on with the white one.
Qv_Host_Brush solid(Qv_Host_Colour colour) { return Qv_Host_Brush::Make_Solid(colour).value_or(Qv_Host_Brush::White()); }

Qv_Host_Pen pen(int width, Qv_Host_Colour colour) { return Qv_Host_Pen::Make(width, colour).value_or(Qv_Host_Pen::Black()); }

// Every primitive once, laid out in a grid of 60-pixel cells.
void draw_primitives(Qv_Host_Context& context) {
  // Selected pens and brushes stay in force until replaced, so the order of the groups below
  // decides how each shape looks.
  context.Select_Pen(pen(1, Qv_Host_Rgb(0, 0, 160)));
  context.Move_To(5, 5);
  context.Line_To(55, 45);
  const Qv_Host_Point zigzag[] = {{65, 5}, {85, 45}, {95, 10}, {115, 45}};
  context.Polyline(zigzag, 4);

  context.Select_Pen(pen(3, Qv_Host_Rgb(160, 0, 0)));
  context.Select_Brush(solid(Qv_Host_Rgb(255, 220, 120)));
  context.Rectangle(125, 5, 175, 45);
  context.Round_Rectangle(5, 55, 55, 95, 16, 16);
  context.Ellipse(65, 55, 115, 95);

  context.Select_Pen(pen(1, Qv_Host_Black));
  context.Select_Brush(solid(Qv_Host_Rgb(120, 200, 255)));
  // The first four numbers are the box, 125 to 175 by 55 to 95. The two points after it, (175, 75)
  // and (150, 55), are the middles of its right and top edges.
  context.Arc(125, 55, 175, 95, 175, 75, 150, 55);
  context.Chord(5, 105, 55, 145, 55, 125, 5, 125);
  context.Pie(65, 105, 115, 145, 115, 125, 90, 105);
  const Qv_Host_Point star[] = {{150, 105}, {160, 145}, {125, 120}, {175, 120}, {140, 145}};
  // The star's outline crosses itself, as its points visit every second tip. Winding fill colours
  // the pentagon in the middle too, which alternate fill would leave empty.
  context.Set_Fill_Winding(true);
  context.Polygon(star, 5);

  Qv_Host_Font_Request request;
  // Negative asks for an em of 13 pixels, not for a cell of 13.
  request.height = -13;
  // The low bits are 2, not the 1 of fixed pitch, and the high nibble is 0x20, so the font code
  // picks from its sans families.
  request.pitch_and_family = 0x22;
  const std::unique_ptr<Qv_Host_Font> font = Qv_Host_Font::Make(request);
  // The context gets a bare pointer while this function keeps ownership. If Make gave null, this
  // selects no font and the context uses its default one.
  context.Select_Font(font.get());
  context.Set_Text_Colour(Qv_Host_Rgb(0, 100, 0));
  // The last argument is the number of bytes to draw, so it must change together with the text.
  context.Text_Out(5, 152, "Text, opaque", 12);
  context.Set_Back_Opaque(false);
  context.Text_Out(100, 152, "clear", 5);
  // The font is destroyed when this function returns, so the context must let go of it first.
  context.Select_Font(nullptr);

  // A blit of a piece of the first cell.
  context.Blit(5, 175, 50, 20, context, 5, 5);

  // This step comes last because the mix stays set and would change any shape drawn after it. Xor
  // with white flips every colour bit: the blue 160 of the first line becomes 95.
  context.Set_Mix(Qv_Host_Mix::Xor);
  // With a pen selected, the outline would be mixed into the picture as well.
  context.Select_Pen(Qv_Host_Pen::None());
  context.Select_Brush(solid(Qv_Host_White));
  context.Rectangle(0, 0, 90, 30);  // inverts the top-left corner
}

// Each message is printed before it is handled, so messages sent while handling it appear below
// it. Paint is answered here in full; the other kinds go on to the host's default handling.
long demo_procedure(Qv_Host_Window window, Qv_Host_Message& message) {
  std::printf("window %u: %s%s\n", window, kind_name(message.kind), details(message).c_str());
  if (message.kind == Qv_Host_Message_Kind::Paint) {
    Qv_Host_Paint paint = Qv_Host_Begin_Paint(window);
    draw_primitives(paint.context);
    Qv_Host_End_Paint(window, paint);
    return 0;
  }
  return Qv_Host_Default_Handling(window, message);
}

// Takes, translates and dispatches every queued message.
void run_queue() {
  Qv_Host_Message message;
  // The loop ends as soon as Peek finds nothing, so control returns to main for the next step.
  // Messages queued by a handler during dispatch are still taken in the same run.
  while (Qv_Host_Peek(message, 0, true)) {
    Qv_Host_Translate(message);
    Qv_Host_Dispatch(message);
  }
}

}  // namespace

// Each step injects its input and then drains the queue, so the messages appear under that step's
// heading. The exit code is 1 when the class, a window or the picture fails.
int main(int argc, char** argv) {
  const std::string picture = argc > 1 ? argv[1] : "host_demo.png";
  Qv_Host_Test::Reset();
  if (!Qv_Host_Register_Class("demo", {true, false}, &demo_procedure)) return 1;

  std::printf("-- opening two windows\n");
  // The first window spans x from 40 to 228 and the second starts at 260, so neither covers the
  // other in the picture.
  const Qv_Host_Window first = Qv_Host_Create_Window("demo", "First", Qv_Host_Style_Overlapped_Window, 0, {40, 40},
                                                     {188, 230}, 0, nullptr);
  const Qv_Host_Window second = Qv_Host_Create_Window("demo", "Second", Qv_Host_Style_Overlapped_Window, 0, {260, 120},
                                                      {188, 230}, 0, nullptr);
  if (first == 0 || second == 0) return 1;
  Qv_Host_Show_Window(first, Qv_Host_Show::Show);
  Qv_Host_Show_Window(second, Qv_Host_Show::Show);
  run_queue();

  std::printf("-- a double click in the second window\n");
  Qv_Host_Test::Double_Click(second, 30, 30);
  run_queue();

  std::printf("-- typing into it\n");
  // Type names no window, so this step relies on the second window having been shown last and
  // clicked just before.
  Qv_Host_Test::Type("Hi!");
  run_queue();

  // The queue has been drained, so pending paints are handled, and the windows must still be open
  // for the picture to show them.
  if (!Qv_Host_Test::Save_PNG(Qv_Host_Test::Desktop_Image(true), picture)) return 1;
  std::printf("-- saved the desktop as %s\n", picture.c_str());

  std::printf("-- closing both windows\n");
  Qv_Host_Test::Request_Close(first);
  Qv_Host_Test::Request_Close(second);
  run_queue();
  return 0;
}
