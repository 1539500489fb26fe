// Windows get, change and lose their drawonables at display updates.
#include <gtest/gtest.h>

#include "graphics/core/core_prototypes.h"
#include "graphics/groups/aggregates.h"
#include "graphics/window/window_update.h"
#include "scene.h"
#include "values_objects/values/shared_string.h"
#include "windows_layer/drawonable/drawonable.h"

namespace {

using Qv_Windows_Test::Info;

TEST(Window_Lifecycle, AWindowAndItsSubWindowGetDrawonablesParentFirst) {
  Qv_Object top = Qv_Window.Create("top");
  Qv_Object child = scene::Window("child", 5, 5, 30, 30, top);
  Qv_Screen.Add_Part(top);
  // Adding a window to the screen creates nothing by itself; the drawonables of the whole tree are
  // made in the display update.
  EXPECT_EQ(Qv_Window_Drawonable(top), nullptr);
  Qv_Update_Display();
  ASSERT_NE(Qv_Window_Drawonable(top), nullptr);
  ASSERT_NE(Qv_Window_Drawonable(child), nullptr);
  // The child's drawonable refers to its parent's, so the parent's must exist first.
  EXPECT_EQ(Qv_Window_Drawonable(child)->parent, Qv_Window_Drawonable(top));
  EXPECT_EQ(Qv_Window_Of_Drawonable(Qv_Window_Drawonable(child)), child);
  // Only the window placed directly on the screen gets a title bar; a window inside another has
  // none.
  EXPECT_TRUE(Qv_Window_Drawonable(top)->title_bar);
  EXPECT_FALSE(Qv_Window_Drawonable(child)->title_bar);
  top.Destroy();
}

TEST(Window_Lifecycle, SlotChangesReachTheDrawonableAtTheNextUpdate) {
  Qv_Object window = scene::Window("changing", 10, 10, 80, 60);
  scene::Settle();
  window.Set(WIDTH, 90).Set(LEFT, 30).Set(TITLE, Qv_String("Renamed"));
  const Qv_Host_Window host = scene::Host_Window_Of(window);
  // The slots already hold the new values, but the host window keeps its old width of 80 until the
  // update.
  EXPECT_EQ(Info(host).client.width, 80);
  Qv_Update_Display();
  EXPECT_EQ(Info(host).client.width, 90);
  EXPECT_EQ(Qv_Window_Drawonable(window)->left, 30);
  EXPECT_EQ(Info(host).text, "Renamed");
  window.Set(VISIBLE, false);
  Qv_Update_Display();
  // Hiding keeps the host window, which can still be queried through the same handle.
  EXPECT_FALSE(Info(host).visible);
  window.Destroy();
}

TEST(Window_Lifecycle, RemovingAWindowFromTheScreenDeletesItsDrawonablesChildrenFirst) {
  Qv_Object top = scene::Window("leaving", 0, 0, 60, 60);
  Qv_Object child = scene::Window("leaving_child", 5, 5, 20, 20, top);
  scene::Settle();
  // Taken while both windows exist. Removing the top one takes its child's host window too, so the
  // count must fall by two.
  const std::size_t windows_before = Qv_Windows_Test::Windows().size();
  Qv_Screen.Remove_Part(top);
  Qv_Update_Display();
  EXPECT_EQ(Qv_Window_Drawonable(top), nullptr);
  EXPECT_EQ(Qv_Window_Drawonable(child), nullptr);
  EXPECT_EQ(Qv_Windows_Test::Windows().size(), windows_before - 2);
  // Removal from the screen took away the drawonables but not the object, which must still be
  // destroyed.
  top.Destroy();
}

// A window given another owner within one turn is made again under it.
TEST(Window_Lifecycle, AWindowMovedToAnotherOwnerInOneTurnGetsANewDrawonable) {
  Qv_Object moving = scene::Window("moving", 0, 0, 40, 40);
  Qv_Object host = scene::Window("new_home", 100, 100, 80, 80);
  scene::Settle();
  // No update runs between leaving the screen and joining the new owner, so the update has to
  // notice the change of parent from the final state alone.
  Qv_Screen.Remove_Part(moving);
  host.Add_Part(moving);
  Qv_Update_Display();
  ASSERT_NE(Qv_Window_Drawonable(moving), nullptr);
  EXPECT_EQ(Qv_Window_Drawonable(moving)->parent, Qv_Window_Drawonable(host));
  host.Destroy();
}

TEST(Window_Lifecycle, ShutDownLeavesNoDrawonablesOfDestroyedWindows) {
  Qv_Object window = scene::Window("destroyed", 0, 0, 40, 40);
  scene::Settle();
  // Fetched before the window is destroyed, because afterwards there is no window left to ask for
  // it.
  const Qv_Host_Window host = scene::Host_Window_Of(window);
  window.Destroy();
  // Destroying a window removes its host window at once, without waiting for a display update.
  for (const auto& info : Qv_Windows_Test::Windows()) EXPECT_NE(info.id, host);
  // The update must also cope with a window that was destroyed since the last one.
  Qv_Update_Display();
}

// A window inside a group takes its parent surface from the group's window.
// While the group is in no window the update passes it by: it is not queued
// again and again within one update.
TEST(Window_Lifecycle, AWindowInsideAGroupTakesTheGroupsWindowAsParent) {
  Qv_Object loose_group = Qv_Group.Create("loose_holder");
  Qv_Object stranded = Qv_Window.Create("stranded");
  Qv_Object stranded_child = scene::Window("stranded_child", 1, 1, 5, 5, stranded);
  loose_group.Add_Part(stranded);
  Qv_Update_Display();
  // The group is in no window, so there is no parent surface for stranded, and none for the child
  // inside it either.
  EXPECT_EQ(Qv_Window_Drawonable(stranded), nullptr);
  EXPECT_EQ(Qv_Window_Drawonable(stranded_child), nullptr);
  loose_group.Destroy();

  Qv_Object window = scene::Window("group_home", 10, 10, 80, 60);
  Qv_Object group = Qv_Group.Create("holder");
  window.Add_Part(group);
  Qv_Object inside = Qv_Window.Create("inside");
  inside.Set(LEFT, 4).Set(TOP, 6).Set(WIDTH, 20).Set(HEIGHT, 10);
  group.Add_Part(inside);
  scene::Settle();
  ASSERT_NE(Qv_Window_Drawonable(inside), nullptr);
  // A group has no surface of its own, so the parent is the drawonable of the window around the
  // group.
  EXPECT_EQ(Qv_Window_Drawonable(inside)->parent, Qv_Window_Drawonable(window));
  window.Destroy();
  Qv_Update_Display();
}

// A window inside a group is made once the group reaches a shown window,
// through nested groups and in the group's window placed as before, and
// taken down when the group leaves.
TEST(Window_Lifecycle, AWindowInsideAGroupAppearsWhenTheGroupReachesAWindowAndGoesWhenItLeaves) {
  Qv_Object window = scene::Window("later_home", 10, 10, 120, 80);
  scene::Settle();
  Qv_Object outer = Qv_Group.Create("outer_holder");
  outer.Set(WIDTH, 120).Set(HEIGHT, 80);
  Qv_Object inner = Qv_Group.Create("inner_holder");
  inner.Set(WIDTH, 120).Set(HEIGHT, 80);
  outer.Add_Part(inner);
  Qv_Object inside = scene::Window("later_inside", 20, 10, 40, 30, inner);
  inside.Add_Part(scene::Box("inside_box", 0, 0, 40, 30));
  scene::Settle();
  EXPECT_EQ(Qv_Window_Drawonable(inside), nullptr);
  // Counted while the inner window has no host window yet, as the base for the two counts below.
  const std::size_t windows_before = Qv_Windows_Test::Windows().size();

  window.Add_Part(outer);
  scene::Settle();
  ASSERT_NE(Qv_Window_Drawonable(inside), nullptr);
  EXPECT_EQ(Qv_Window_Drawonable(inside)->parent, Qv_Window_Drawonable(window));
  const Qv_Host_Window host = scene::Host_Window_Of(inside);
  EXPECT_TRUE(Info(host).visible);
  EXPECT_EQ(Info(host).parent, scene::Host_Window_Of(window));
  // The red box fills the inner window, so this pixel shows that the window was drawn as well as
  // created.
  EXPECT_EQ(scene::Pixel(inside, 5, 5), scene::Red);
  // Just one host window is added: the two nested groups get none.
  EXPECT_EQ(Qv_Windows_Test::Windows().size(), windows_before + 1);

  // Removing the outer group is enough; the window two levels down loses its drawonable and the
  // count returns to the base.
  window.Remove_Part(outer);
  scene::Settle();
  EXPECT_EQ(Qv_Window_Drawonable(inside), nullptr);
  EXPECT_EQ(Qv_Windows_Test::Windows().size(), windows_before);

  // A window holding the group, added to the screen later, brings it too.
  Qv_Object later = Qv_Window.Create("later_window");
  later.Set(WIDTH, 120).Set(HEIGHT, 80);
  // The group joins this window before the window is on the screen, so its inner window must be
  // found when the screen gains the outer one.
  later.Add_Part(outer);
  Qv_Screen.Add_Part(later);
  scene::Settle();
  ASSERT_NE(Qv_Window_Drawonable(inside), nullptr);
  EXPECT_EQ(Qv_Window_Drawonable(inside)->parent, Qv_Window_Drawonable(later));
  later.Destroy();
  window.Destroy();
  Qv_Update_Display();
}

TEST(Window_Lifecycle_Death, AWindowCannotBeAPartOfAPlainObject) {
  Qv_Object window = Qv_Window.Create("misplaced");
  Qv_Object plain = Qv_Root_Object.Create("plain_owner");
  EXPECT_DEATH(plain.Add_Part(window), "Must add a window to either a Screen, Group, or another Window.");
  Qv_Object outer = Qv_Window.Create("outer_window");
  Qv_Object inner = scene::Window("inner_window", 0, 0, 5, 5, outer);
  // The outer window already contains the inner one, so this would make a cycle; it is refused
  // with the same message as a plain owner.
  EXPECT_DEATH(inner.Add_Part(outer), "Must add a window to either a Screen, Group, or another Window.");
  // The refused calls ran in the death tests' child processes, so here the objects are still
  // unconnected and are destroyed one by one.
  outer.Destroy();
  plain.Destroy();
  window.Destroy();
}

}  // namespace
