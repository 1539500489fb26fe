// The effects demo: a window with a panel of three objects that keys make
// disappear and come back, and one that bounces for ever.
//   v  the red rectangle slides off the screen's right edge and back
//   f  the green rectangle (in a fade group) fades out and back in
//   p  the blue group of four squares flies apart out of the window and
//      back together
//   x  ends the demo, printing each object's visibility and whether the
//      orange rectangle still bounces ("final: slider=shown,...")
// A key typed while its object is on the way turns the movement round. The
// orange rectangle moves between the window's sides with a wind-up and
// wiggles, and a bounce command starts it back each time it arrives. Each
// end of a disappearance or reappearance prints "<object> hidden" or
// "<object> shown".
//
// With --script KEY@MS,KEY@MS,... the demo runs headless on the virtual
// clock and types each key that many milliseconds after the start; with
// --expect TEXT it exits with 1 unless the final line's text after
// "final: " is TEXT.
#include <iostream>
#include <string>
#include <vector>

#include "animation/animation_constraint.h"
#include "animation/animator.h"
#include "animation/animator_slot_keys.h"
#include "animation/demo/demo_keys.h"
#include "animation/demo/demo_options.h"
#include "animation/effects/exaggerated_animator.h"
#include "animation/effects/fly_apart_animator.h"
#include "animation/effects/visible_animator.h"
#include "animation/effects/wrap_bounce_commands.h"
#include "graphics/core/core_prototypes.h"
#include "graphics/core/graphics_slot_keys.h"
#include "graphics/core/standard_styles.h"
#include "graphics/groups/aggregates.h"
#include "graphics/groups/fade_group.h"
#include "graphics/loop/main_loop.h"
#include "graphics/shapes/standard_shapes.h"
#include "interactors/animation/animation_slot_keys.h"
#include "interactors/core/interactor_slot_keys.h"
#include "toolkit/start_up.h"
#include "windows_layer/styles/style.h"

namespace {

// An object of the panel that a key hides and shows, with its animator.
struct Vanishing {
  const char* name;
  Qv_Object object;
  Qv_Object animator;
};
std::vector<Vanishing> panel;
Qv_Object bouncer;

bool Is_Visible(const Qv_Object& object) { return static_cast<bool>(object.Get(VISIBLE)); }

void Toggle(std::size_t index) {
  const Qv_Object& object = panel[index].object;
  object.Set(VISIBLE, !Is_Visible(object));
}

// The end of a run, reported after the kind's own end method.
void reporting_do(Qv_Object animator) {
  if (animator.Derives_From(Qv_Fly_Apart_Animator)) {
    Qv_Fly_Apart_Animator_Do(animator);
  } else {
    Qv_Visible_Animator_Do(animator);
  }
  for (const Vanishing& item : panel) {
    if (item.animator == animator) {
      std::cout << item.name << (Is_Visible(item.object) ? " shown" : " hidden") << std::endl;
    }
  }
}

// The exaggerated animator's end, then its command chain, whose bounce
// command starts it back.
void bouncing_do(Qv_Object animator) {
  Qv_Exaggerated_Animator_Do(animator);
  Qv_Animator_Call_Command_Method(animator.Get(COMMAND), DO_METHOD, animator, false);
}

void toggle_slider(Qv_Object) { Toggle(0); }
void toggle_fader(Qv_Object) { Toggle(1); }
void toggle_flyer(Qv_Object) { Toggle(2); }
void quit(Qv_Object) { Qv_Stop_Main_Loop(); }

Qv_Registered_Method<Qv_Object_Method_Type> reporting_do_wrapper(reporting_do, "effects_demo_reporting_do");
Qv_Registered_Method<Qv_Object_Method_Type> bouncing_do_wrapper(bouncing_do, "effects_demo_bouncing_do");
Qv_Registered_Method<Qv_Object_Method_Type> toggle_slider_wrapper(toggle_slider, "effects_demo_slider");
Qv_Registered_Method<Qv_Object_Method_Type> toggle_fader_wrapper(toggle_fader, "effects_demo_fader");
Qv_Registered_Method<Qv_Object_Method_Type> toggle_flyer_wrapper(toggle_flyer, "effects_demo_flyer");
Qv_Registered_Method<Qv_Object_Method_Type> quit_wrapper(quit, "effects_demo_quit");

Qv_Object Rectangle_In(const Qv_Object& owner, int left, int top, int size, const Qv_Style& fill) {
  const Qv_Object rectangle = Qv_Rectangle.Create();
  rectangle.Set(LEFT, left).Set(TOP, top).Set(WIDTH, size).Set(HEIGHT, size).Set(FILL_STYLE, fill);
  owner.Add_Part(rectangle);
  return rectangle;
}

Vanishing Vanish(const char* name, const Qv_Object& object, const Qv_Object& kind) {
  const Qv_Object animator = kind.Create((std::string(name) + "_animator").c_str());
  animator.Set(DO_METHOD, &reporting_do_wrapper);
  object.Set(VISIBLE, Qv_Get_Animation_Constraint(animator));
  return Vanishing{name, object, animator};
}

void Make_Panel(const Qv_Object& window) {
  const Qv_Object slider = Rectangle_In(window, 20, 20, 40, Qv_Red);
  panel.push_back(Vanish("slider", slider, Qv_Visible_Animator));
  panel.back().animator.Set(LEFT, 100000);

  const Qv_Object fader = Qv_Fade_Group.Create("fader");
  fader.Set(LEFT, 100).Set(TOP, 20).Set(WIDTH, 40).Set(HEIGHT, 40).Set(VALUE, 0);
  Rectangle_In(fader, 0, 0, 40, Qv_Green);
  window.Add_Part(fader);
  panel.push_back(Vanish("fader", fader, Qv_Visible_Animator));
  panel.back().animator.Set(USE_FADING, true);

  const Qv_Object flyer = Qv_Group.Create("flyer");
  flyer.Set(LEFT, 180).Set(TOP, 20).Set(WIDTH, 50).Set(HEIGHT, 50);
  for (int corner = 0; corner < 4; ++corner) Rectangle_In(flyer, corner % 2 * 30, corner / 2 * 30, 20, Qv_Blue);
  window.Add_Part(flyer);
  panel.push_back(Vanish("flyer", flyer, Qv_Fly_Apart_Animator));
}

void Make_Bouncer(const Qv_Object& window) {
  const Qv_Object box = Rectangle_In(window, 20, 140, 30, Qv_Orange);
  bouncer = Qv_Exaggerated_Animator.Create("bouncer");
  bouncer.Set(OPERATES_ON, box).Set(SLOT_TO_ANIMATE, static_cast<int>(LEFT));
  bouncer.Set(WINDUP_AMOUNT, 15).Set(WIGGLE_AMOUNT, 8).Set(DURATION, Qv_Value(Qv_Time(800)));
  bouncer.Set(DO_METHOD, &bouncing_do_wrapper);
  bouncer.Set_Part(COMMAND, Qv_Animation_Bounce_Command.Create());
  Qv_Start_Animator(bouncer, 20, 330);
}

Qv_Object Make_Window() {
  const Qv_Object window = Qv_Window.Create("effects_demo");
  window.Set(TITLE, "Effects demo").Set(LEFT, 40).Set(TOP, 40).Set(WIDTH, 400).Set(HEIGHT, 200);
  Make_Panel(window);
  Make_Bouncer(window);
  Demo_Add_Key(window, "v", &toggle_slider_wrapper);
  Demo_Add_Key(window, "f", &toggle_fader_wrapper);
  Demo_Add_Key(window, "p", &toggle_flyer_wrapper);
  Demo_Add_Key(window, "x", &quit_wrapper);
  return window;
}

std::string Final_State() {
  std::string state;
  for (const Vanishing& item : panel) {
    state += std::string(item.name) + (Is_Visible(item.object) ? "=shown," : "=hidden,");
  }
  return state + "bouncer=" + (static_cast<bool>(bouncer.Get(INTERNAL_RUNNING)) ? "running" : "stopped");
}

}  // namespace

int main(int argument_count, char** arguments) {
  const char* script = Demo_Option(argument_count, arguments, "--script");
  const char* expected = Demo_Option(argument_count, arguments, "--expect");
  Qv_Object window = Demo_Run(script, Make_Window);

  const std::string state = Final_State();
  std::cout << "final: " << state << std::endl;
  for (const Vanishing& item : panel) Qv_Abort_Animator(item.animator);
  Qv_Abort_Animator(bouncer);
  panel.clear();
  bouncer.Destroy();
  if (window.Valid()) window.Destroy();
  Qv_Shut_Down();
  return Demo_Exit_Code(state, expected);
}
