// The application's side of the toolkit's process entry, for the source
// files of an application: the application writes `int main(int argc,
// char** argv)` as usual, and this header renames it to Qv_Application_Main.
// The process then starts in the C main of Quarvel::main (the quarvel_main
// library), which runs the toolkit's start-up and then the application's
// main. Any number of an application's files may include it.
#pragma once

int Qv_Application_Main(int argument_count, char** arguments);

#undef main
#define main Qv_Application_Main
