// The program's icon.
#pragma once

#include <QIcon>

// The desktop's "kvadrelon" icon when one is installed (the Debian package
// installs it), else the drawing built into the program, so that the window
// has its icon on every system.
QIcon IkonaPrograma();
