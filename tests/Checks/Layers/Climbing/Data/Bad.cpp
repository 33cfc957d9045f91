#include "Screens/IScreenRenderer.h"
