#pragma once
// The child process of the kill tests (see DigitaCampo.cpp).

namespace vextest
{

// argv: program, "--vex-digita-campo", data folder, outline line, field, text.
int DigitaCampo(int argc, char** argv);

} // namespace vextest
