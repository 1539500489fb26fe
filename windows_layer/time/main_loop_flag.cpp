// The main loop's running flag, set while the program is loaded.
#include "windows_layer/time/main_loop_flag.h"

bool Qv_Main_Loop_Running = true;
