// The Vorlane application.

#include "app/run_vorlane.h"

int main(int argc, char** argv) { return vorlane::runVorlane(argc, argv); }
