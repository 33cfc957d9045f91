#include "Canvas/KivView.h"
